// Тривены: the program start. The four windows are made once, in their order, and
// live until the menu window is closed.
#include <exception>

#include "platform/fonts.h"
#include "platform/translations.h"
#include "shell/application.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    trivens::TrivensApplication app(argc, argv);
    try {
        trivens::platform::InstallGameFonts();
        trivens::platform::InstallRussianTranslations();
        const trivens::ProgramWindows windows = trivens::CreateProgramWindows();
        windows.menu_triven->show();
        return app.exec();
    } catch (const std::exception& e) {
        trivens::ReportEscapedError(QString::fromUtf8(e.what()));
    } catch (...) {
        trivens::ReportEscapedError(QString());
    }
    return 0;
}
