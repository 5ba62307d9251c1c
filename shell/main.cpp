// Тривены: the program start. The four windows are made once, in their order, and
// live until the menu window is closed.
#include <exception>

#include "platform/fonts.h"
#include "platform/translations.h"
#include "shell/application.h"
#include "shell/kept_game_watch.h"
#include "shell/program.h"
#include "shell/scale.h"

int main(int argc, char** argv) {
    trivens::ApplyScaleBeforeApplication(argc, argv);
    trivens::TrivensApplication app(argc, argv);
    trivens::ForgetScaleAfterApplication();
    try {
        trivens::platform::InstallFontSubstitutions();
        trivens::platform::InstallRussianTranslations();
        const trivens::ProgramWindows windows = trivens::CreateProgramWindows();
        const trivens::KeptGameWatch keeper(windows);
        windows.menu_triven->show();
        return app.exec();
    } catch (const std::exception& e) {
        trivens::ReportEscapedError(QString::fromUtf8(e.what()));
    } catch (...) {
        trivens::ReportEscapedError(QString());
    }
    return 0;
}
