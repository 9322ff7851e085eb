// The Exit Windows command: sleep, hibernate, shut down, sign out or the system's own exit dialog, at
// once and without a question of the program's own.
#include "toolbar/ExitWindows.h"

#include <optional>

#include "config/Options.h"
#include "platform/Error.h"
#include "skin/SkinManager.h"
#include "toolbar/ElementsView.h"
#include "toolbar/MainForm.h"

namespace zl {

namespace {

enum ExitWindowsActionIndex { kSleep = 0, kHibernate = 1, kShutDown = 2, kLogOff = 3, kExitDialog = 4 };

// Suspends or hibernates with the shutdown privilege enabled just for the call: the privilege goes
// back to what it was, whatever happened. Nothing here is reported.
void SuspendWithPrivilege(platform::IPower& power, bool hibernate) {
    bool wasEnabled = false;
    try {
        wasEnabled = power.IsPrivilegeEnabled(platform::kSeShutdownPrivilege);
        if (power.SetProcessPrivilege(platform::kSeShutdownPrivilege, true))
            power.SetSuspendState(hibernate, /*force=*/true, /*disableWakeEvents=*/false);
    } catch (...) {
    }
    try {
        power.SetProcessPrivilege(platform::kSeShutdownPrivilege, wasEnabled);
    } catch (...) {
    }
}

// Shuts down or signs out; without the privilege nothing happens. Every supported system belongs to
// the NT family, where the privilege is needed.
void ExitWithPrivilege(platform::IPower& power, unsigned flags) {
    try {
        if (!power.SetProcessPrivilege(platform::kSeShutdownPrivilege, true)) return;
        power.ExitWindowsEx(flags, platform::kShtdnReasonMajorApplication);
    } catch (...) {
    }
}

}  // namespace

ExitWindowsTexts ExitWindowsTextsFor(int index, const std::function<std::string(const std::string&)>& tr) {
    auto t = [&](const char* s) { return tr ? tr(s) : std::string(s); };
    if (index < 0 || index >= static_cast<int>(kExitWindowsActions.size()))
        return ExitWindowsTexts{t(kExitWindowsDesigned), t(kExitWindowsDesigned)};
    const ExitWindowsAction& a = kExitWindowsActions[static_cast<std::size_t>(index)];
    return ExitWindowsTexts{t(a.menuCaption), t(a.hintFirstLine) + "\r" + t(kExitWindowsHintTail)};
}

ExitWindowsTexts TfrmMain::ExitWindowsCaptionAndHint() const {
    return ExitWindowsTextsFor(svc.options.exitWindowsAction, [this](const std::string& s) { return svc.Tr(s); });
}

void TfrmMain::ApplyExitWindowsTexts() {
    const ExitWindowsTexts texts = ExitWindowsCaptionAndHint();
    ShutdownWindows1->SetCaption(texts.caption);
    btnShutdown->SetHint(texts.hint);
}

void TfrmMain::btnShutdownClick() {
    auto& power = svc.os.power;
    switch (svc.options.exitWindowsAction) {
        case kSleep: SuspendWithPrivilege(power, false); break;
        case kHibernate: SuspendWithPrivilege(power, true); break;
        case kShutDown: ExitWithPrivilege(power, platform::kEwxShutdown); break;
        case kLogOff: ExitWithPrivilege(power, platform::kEwxLogoff); break;
        case kExitDialog: ShowExitWindowsDialog(); break;
        default: break;
    }
}

void TfrmMain::ShowExitWindowsDialog() {
    ClearFocus();
    // The system's dialog must be able to come in front of the toolbar; the whole user interface is
    // drawn without the skin meanwhile.
    const ui::FormStyle remembered = Style();
    SetStyle(ui::FormStyle::Normal);
    doCollapse();
    svc.Skins.SetActive(false);

    // The style and the skin come back also when the system has no such dialog: a toolbar left below
    // other windows and unskinned would be the failure's lasting mark.
    struct Restore {
        TfrmMain& form;
        ui::FormStyle style;
        ~Restore() {
            try {
                form.SetStyle(style);
                RepaintSkinnedForms(form.svc);
            } catch (...) {
            }
            try {
                form.svc.Skins.SetActive(true);
                RepaintSkinnedForms(form.svc);
            } catch (...) {
            }
        }
    } restore{*this, remembered};

    std::optional<int> kind;
    if (svc.os.system.Version().major >= 6) kind = kExitWindowsDialogKind;
    if (!svc.os.power.ShowExitWindowsDialog(Handle(), kind)) throw zl::Error("Method not supported");
}

}  // namespace zl
