#include "app/Program.h"

#include "app/Recovery.h"
#include "config/AdvSettingsForm.h"
#include "firstrun/AboutForm.h"
#include "i18n/Translator.h"
#include "toolbar/MainForm.h"

namespace zl {

Program::Program(platform::Platform platformServices, ui::Application& application)
    : os(platformServices), app(application) {
    app.Images = &Pictures;
}

Program::~Program() {
    // The about window and the dialog refer to the toolbar; take them down in reverse order.
    frmAbout.reset();
    frmAdvSettings.reset();
    frmMain.reset();
    if (app.Images == &Pictures) app.Images = nullptr;
    if (app.Skin == &Skins) app.Skin = nullptr;
    if (!ended_) os.processes.ReleaseInstanceMutex();
}

std::string Program::ExeDir() const {
    std::string exe = os.processes.ExecutablePath();
    auto pos = exe.find_last_of("\\/");
    return pos == std::string::npos ? std::string() : exe.substr(0, pos + 1);
}

platform::MsgResult Program::Message(platform::WindowId owner, const std::string& text, const std::string& caption,
                                     unsigned iconAndButtons) {
    return app.MessageBox(owner, text, caption, platform::kMbProgramFlags | iconAndButtons);
}

int Program::OsCode() { return os.system.Version().Code(); }

bool Program::Start() {
    StartTranslation();
    // One copy per session: a second one says so and ends before any window exists.
    if (os.processes.CreateInstanceMutex(kMutexName)) {
        Message(platform::kNoWindow,
                Tr("zephLoom is already running.\rClose another instance of zephLoom to run this Application.\r"
                   "Multiple start of zephLoom is not possible."),
                Tr("zephLoom"), platform::kMbIconInformation | platform::kMbOk);
        ended_ = true;
        os.processes.ExitProcess(0);
        return false;
    }

    app.Title = "zephLoom";
    app.ShowMainFormOnTaskBar = false;

    if (os.processes.IsGuestUser()) {
        Message(platform::kNoWindow,
                Tr("This application can not be run as a guest.\n\rRun the program with different user privileges."),
                Tr("zephLoom Error"), platform::kMbIconError | platform::kMbOk);
        os.processes.ReleaseInstanceMutex();
        ended_ = true;
        os.processes.ExitProcess(1);
        return false;
    }

    StartRecovery();

    // The three windows, each creation running to its end before the next begins.
    frmMain = std::make_unique<TfrmMain>(*this);
    app.MainForm = frmMain.get();
    frmMain->CreateView();
    frmMain->FormCreate();
    frmAdvSettings = std::make_unique<TfrmAdvSettings>(*this);
    frmAdvSettings->CreateView();
    frmAdvSettings->FormCreate();
    // The about window's own window is made when it first shows: a normal start never shows it.
    frmAbout = std::make_unique<TfrmAbout>(*this);
    frmAbout->FormCreate();
    return true;
}

void Program::StartRecovery() {
    if (!processWatch) return;
    journal = std::make_unique<recovery::DesktopJournal>(os, *processWatch);
    journal->RecoverLeftBehind();
    // Without a guard the program still runs; the next start gives the desktop back then.
    journal->StartGuard();
}

int Program::Run() {
    if (!Start()) return 0;
    app.Run();
    return 0;
}

}  // namespace zl
