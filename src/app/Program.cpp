#include "app/Program.h"

#include "app/AboutLink.h"
#include "app/DialogLink.h"
#include "app/Recovery.h"
#include "app/ToolbarLink.h"
#include "advsettings/AdvSettingsForm.h"
#include "firstrun/AboutForm.h"
#include "i18n/Translator.h"
#include "toolbar/ErrorLog.h"
#include "toolbar/MainForm.h"

namespace zl {

namespace {

// The exception handling of the start until the toolbar installs its own: each failure goes into a
// fresh error log (the previous run's is removed first, as the toolbar's creation would).
class StartupFailureLog {
public:
    explicit StartupFailureLog(Program& prog) : prog_(prog) {
        if (!prog_.app.OnException) prog_.app.OnException = Handler{this};
    }
    ~StartupFailureLog() {
        if (prog_.app.OnException.target<Handler>()) prog_.app.OnException = nullptr;
    }
    StartupFailureLog(const StartupFailureLog&) = delete;
    StartupFailureLog& operator=(const StartupFailureLog&) = delete;

private:
    struct Handler {
        StartupFailureLog* log;
        void operator()(std::exception_ptr e) const { log->Write(e); }
    };
    void Write(std::exception_ptr e) noexcept {
        try {
            auto& files = prog_.os.files;
            if (!started_) files.Delete(ErrorLogPath(files));
            started_ = true;
            AppendToErrorLog(prog_.os, ErrorText(e, prog_.os.diagnostics, prog_.app.RaisedAt()));
        } catch (...) {
        }
    }

    Program& prog_;
    bool started_ = false;
};

}  // namespace

Program::Program(platform::Platform platformServices, ui::Application& application)
    : os(platformServices),
      app(application),
      elements(os, app, [this](unsigned changes) {
          if (journal)
              journal->Note(changes, elements.WallpaperAtStart, elements.WallpaperOrientationAtStart,
                            elements.DesktopBGcolorAtStart);
      }) {
    app.Images = &Pictures;
    // Failures of the standard library carry no stack: the platform's hook tells where they were raised.
    app.RaiseStack = [&d = os.diagnostics] { return d.RaiseStack(); };
}

Program::~Program() {
    // The about window and the dialog refer to the toolbar; take them down in reverse order.
    frmAbout.reset();
    frmAdvSettings.reset();
    frmMain.reset();
    errorLog.Finish(os);
    app.RaiseStack = nullptr;
    if (app.Images == &Pictures) app.Images = nullptr;
    if (app.Skin == &Skins) app.Skin = nullptr;
    if (!ended_) os.processes.ReleaseInstanceMutex();
}

ui::Voice Program::Voice() {
    return ui::Voice{
        [this](const std::string& text) { return Tr(text); },
        [this](platform::WindowId owner, const std::string& text, const std::string& caption, unsigned flags) {
            return Message(owner, text, caption, flags);
        },
    };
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

    // Until the toolbar installs the program's handler, a failure of the start goes straight into the
    // error log: without this it would end the process with no trace, at every start.
    StartupFailureLog startupLog(*this);

    // The three windows, each creation running to its end before the next begins. A step that fails
    // leaves the start without its windows or their settings: nothing half-made is run, and a half-read
    // dialog must never write its defaults over the user's settings.
    bool toolbarCreated = false;
    const bool created =
        CreationStep("toolbar window",
                     [&] {
                         toolbarLink_ = std::make_unique<ToolbarLink>(*this);
                         frmMain = std::make_unique<TfrmMain>(toolbarLink_->Services());
                         app.MainForm = frmMain.get();
                         frmMain->CreateView();
                     }) &&
        (toolbarCreated = CreationStep("toolbar creation", [&] { frmMain->FormCreate(); })) &&
        CreationStep("dialog window",
                     [&] {
                         dialogLink_ = std::make_unique<DialogLink>(*this);
                         frmAdvSettings = std::make_unique<TfrmAdvSettings>(dialogLink_->Services());
                         frmMain->ConnectDialog(*frmAdvSettings);
                         frmAdvSettings->CreateView();
                     }) &&
        CreationStep("dialog creation", [&] { frmAdvSettings->FormCreate(); }) &&
        // The about window's own window is made when it first shows: a normal start never shows it.
        CreationStep("about window",
                     [&] {
                         aboutLink_ = std::make_unique<AboutLink>(*this);
                         frmAbout = std::make_unique<TfrmAbout>(aboutLink_->Services());
                     }) &&
        CreationStep("about creation", [&] { frmAbout->FormCreate(); });
    if (created) return true;
    // A handler that relaunched the program has ended this copy already.
    if (app.Terminated()) return false;
    if (toolbarCreated) AbandonStart();
    app.MainForm = nullptr;
    frmAbout.reset();
    frmAdvSettings.reset();
    frmMain.reset();
    exitCode_ = 1;
    app.Terminate();
    return false;
}

bool Program::CreationStep(const std::string& name, const std::function<void()>& step) {
    try {
        if (CreationProbe) CreationProbe(name);
        step();
        return true;
    } catch (...) {
        app.HandleException(std::current_exception());
        return false;
    }
}

void Program::AbandonStart() noexcept {
    // The toolbar's snapshot is what the desktop looked like before the start changed it.
    try {
        frmMain->RestoreInitialSettings();
        // Given back: the journal of the changes has nothing left for the guard or the next start.
        if (journal) journal->Clear();
    } catch (...) {
        app.HandleException(std::current_exception());
    }
    try {
        frmMain->RemoveErrorHandler();
    } catch (...) {
    }
}

void Program::StartRecovery() {
    if (!processWatch) return;
    journal = std::make_unique<recovery::DesktopJournal>(os, *processWatch);
    journal->RecoverLeftBehind();
    // Without a guard the program still runs; the next start gives the desktop back then.
    journal->StartGuard();
}

int Program::Run() {
    if (!Start()) return exitCode_;
    app.Run();
    return 0;
}

}  // namespace zl
