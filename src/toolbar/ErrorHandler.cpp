// The application exception handler: every failure that escapes a handler comes here. It never shows
// the failure: it writes it into the error log, or, with the hidden option "Re-launch zephLoom if an
// error occurs." on, starts a new copy of the program and ends this one at once.
#include "toolbar/ErrorHandler.h"

#include <charconv>

#include "platform/Platform.h"

#include "advsettings/AdvSettingsForm.h"
#include "config/Options.h"
#include "config/ValueCodec.h"
#include "desktop/Desktop.h"
#include "toolbar/ErrorLog.h"
#include "toolbar/MainForm.h"
#include "ui/Application.h"

namespace zl {

namespace {
// The exit code of a copy that ended to make room for a new one.
constexpr int kRelaunchExitCode = 1;
}  // namespace

bool TakeRelaunch(platform::IFiles& files, std::uint32_t now) {
    long long count = 0;
    unsigned long long first = now;
    if (const auto carried = files.GetEnv(kRelaunchVariable)) {
        const auto words = config::codec::SplitWords(*carried);
        long long c = 0;
        unsigned long long f = 0;
        const auto number = [](std::string_view word, auto& out) {
            const auto r = std::from_chars(word.data(), word.data() + word.size(), out);
            return r.ec == std::errc() && r.ptr == word.data() + word.size();
        };
        // Within the window only when the first relaunch lies less than a minute back; the tick
        // counter's wrap is taken care of by the unsigned difference.
        if (words.size() >= 2 && number(words[0], c) && number(words[1], f) && c > 0 && static_cast<std::uint32_t>(now - static_cast<std::uint32_t>(f)) < kRelaunchWindowMs) {
            count = c;
            first = f;
        }
    }
    if (count >= kMaxRelaunches) return false;
    files.SetEnv(kRelaunchVariable, std::to_string(count + 1) + " " + std::to_string(first));
    return true;
}

void ExceptionHook::Install(ui::Application& app, std::function<void(std::exception_ptr)> handler) {
    Remove();
    app.OnException = std::move(handler);
    app_ = &app;
}

void ExceptionHook::Remove() {
    if (app_) app_->OnException = nullptr;
    app_ = nullptr;
}

void TfrmMain::InstallErrorHandler() {
    errorHook_.Install(svc.app, [this](std::exception_ptr e) { ApplicationEvents1Exception(e); });
}

void TfrmMain::RemoveErrorHandler() { errorHook_.Remove(); }

bool TfrmMain::RestartOnError() const {
    // The option counts whether its box is visible or not.
    return svc.options.restartOnError;
}

void TfrmMain::ApplicationEvents1Exception(std::exception_ptr E) noexcept {
    bool relaunch = false;
    try {
        relaunch = RestartOnError();
    } catch (...) {
    }
    if (relaunch && !relaunchesSpent_) {
        bool allowed = false;
        try {
            allowed = TakeRelaunch(svc.os.files, svc.os.system.TickCount());
        } catch (...) {
        }
        if (allowed) {
            Relaunch();
            return;
        }
        // The failure comes back however often the program starts anew: this copy keeps running and
        // logs instead, for the rest of its run.
        relaunchesSpent_ = true;
        svc.errorLog.Add(svc.os, "Re-launch after an error stopped: zephLoom was started anew " +
                                       std::to_string(kMaxRelaunches) + " times within " +
                                       std::to_string(kRelaunchWindowMs / 1000) +
                                       " seconds. It keeps running and logs its failures.");
    }
    try {
        svc.errorLog.Add(svc.os, ErrorText(E, svc.os.diagnostics, svc.app.RaisedAt()));
    } catch (...) {
        // A failure that cannot even be described is lost; the program goes on.
    }
}

void TfrmMain::WriteLoadProblemToErrorLog() noexcept {
    try {
        if (AppXMLFileStorage1 && AppXMLFileStorage1->LoadProblem()) {
            std::string line = *AppXMLFileStorage1->LoadProblem();
            AppendFullStop(line);
            AppendToErrorLog(svc.os, line);
        }
    } catch (...) {
    }
}

void TfrmMain::StartNewCopy() noexcept {
    // Each step is tried on its own: the new copy must start whatever failed before it.
    try {
        DestroyHotKeyBindings();
    } catch (...) {
    }
    try {
        svc.frmAdvSettings.reset();
    } catch (...) {
    }
    try {
        svc.os.processes.ReleaseInstanceMutex();
    } catch (...) {
    }
    try {
        // The running executable by its full path: a bare "zephLoom.exe" would be looked for in the
        // current directory, which need not be the program's folder, and the file may bear another name.
        svc.os.shell.Execute(svc.app.host().ApplicationWindow(), svc.os.processes.ExecutablePath(), "", "", platform::ShowCmd::ShowNormal);
    } catch (...) {
    }
}

void TfrmMain::Relaunch() noexcept {
    StartNewCopy();
    try {
        // The icon of a process that ends without removing it stays until the pointer passes over it:
        // remove ours, then sweep the notification area for any other left-over.
        if (TrayIcon) TrayIcon->SetActive(false);
    } catch (...) {
    }
    try {
        desktop::RefreshTrayIcons(svc.os.windows, svc.os.desktop);
    } catch (...) {
    }
    // At once: no exit sequence, the desktop stays as it is and the settings are not saved.
    svc.os.processes.ExitProcess(kRelaunchExitCode);
    // Where ending the process returns (the simulation), nothing more runs.
    svc.app.Terminate();
}

}  // namespace zl
