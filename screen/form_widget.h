// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A widget built from a Designer form of its own: the game window's form keeps its panels
// in forms of their own and holds each as a promoted widget of this kind.
#pragma once

class QWidget;

namespace trivens {

// `Base` is the class of the form's top widget; the form's widgets are in `form`.
template <class Form, class Base> class FormWidget : public Base {
public:
    explicit FormWidget(QWidget* parent = nullptr) : Base(parent) { form.setupUi(this); }

    Form form;
};

} // namespace trivens
