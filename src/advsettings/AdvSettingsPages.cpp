// The pages "General Settings" and "Clean Desktop": what their controls do when they change.
// Settings take effect at once; "Save Settings" only makes them permanent.
#include <algorithm>
#include <string>

#include "advsettings/AdvSettingsForm.h"
#include "config/Options.h"

namespace zl {

namespace {
constexpr int kEnter = 13;
constexpr int kZephLoomOnly = config::kRunOnlyToolbar;
}  // namespace

// Reads the pages' checkboxes and lists, the skin page's transparency and the language list into
// the shared options. The click handlers call it so the features see the new state at once.
void TfrmAdvSettings::UpdateOptions() {
    config::Options& options = svc.options;
    options.showHints = chkHintBalloons->Checked();
    options.mouseControl = chkMouseControl->Checked();
    options.keepTabOnMouse = chkNoTabControlOnMouse->Checked();
    options.runAtStart = cmbRunAtStartup->ItemIndex();
    options.startTab = cmbStartWithTab->ItemIndex();
    options.exitWindowsAction = cmbActionForExitWin->ItemIndex();
    options.autoCollapse = chkAutoCollapseTimer->Checked();
    options.transparency = skinStylePage->Transparency();
    options.restartOnError = chkRestartOnError->Checked();
    options.noForcedShow = chkNoForceShowzephLoom->Checked();
    options.cleanDesktop = {chkClrDskHideIcons->Checked(), chkClrDskHideGadgets->Checked(),
                            chkClnDskHideTaskbar->Checked(), chkClrDskMinimizeAll->Checked(),
                            chkClnDskHideWallpaper->Checked()};
    options.languageIndex = languagePage->List().ItemIndex();
}

// Items 0 to 4 stand for the five sets. An item whose set is already active, or any other item,
// needs nothing more.
void TfrmAdvSettings::cmbRunAtStartupChange() {
    MarkChanged(1);
    const int k = cmbRunAtStartup->ItemIndex();
    if (k < 0 || k > 4 || setsPage->IsSetActive(k)) return;
    // A set that is not active would not be applied at start: offer to activate it.
    svc.toolbar.SetToolbarAlpha(255);
    const std::string text = "Set " + std::to_string(k + 1) + " (" + SetTabCaption(k) + ") " +
                             svc.Tr(" is not Activated. Do you want to activate it?");
    if (svc.Message(Handle(), text, svc.Tr("Activate Set"), platform::kMbIconQuestion | platform::kMbYesNo) ==
        platform::MsgResult::Yes) {
        // Yes leads to the set on the Sets page and activates it, with the same steps as
        // ActivateSet.
        pctrlAdvConfig->SetActivePageIndex(kSetsPage);
        ShowSetOnSetsPage(k);
        setsPage->CheckActive();
        PointCursorAt(2);
    } else {
        // No replaces the inactive set with kZephLoomOnly.
        cmbRunAtStartup->SetItemIndex(kZephLoomOnly);
    }
}

void TfrmAdvSettings::cmbStartWithTabChange() { MarkChanged(1); }

void TfrmAdvSettings::GenerateHints() {
    svc.toolbar.RefreshShortcutTexts();
}

void TfrmAdvSettings::cmbActionForExitWinChange() {
    GenerateHints();
    MarkChanged(1);
}

void TfrmAdvSettings::chkAutoCollapseTimerClick() {
    UpdateOptions();
    // The time field is editable only while the timer is on.
    edtAutoCollapseTime->SetEnabled(chkAutoCollapseTimer->Checked());
    MarkChanged(1);
}

void TfrmAdvSettings::edtAutoCollapseTimeChange() {
    // The field may hold a typed number outside its range for a moment; the toolbar waits 1 to 20
    // seconds, never 0 (which would stop the timer for good).
    const int seconds = std::clamp(edtAutoCollapseTime->Value(), 1, 20);
    svc.toolbar.SetAutoCollapseSeconds(seconds);
    MarkChanged(1);
}

// The tab-control option depends on mouse control and is enabled only with it.
void TfrmAdvSettings::chkMouseControlClick() {
    MarkChanged(1);
    UpdateOptions();
    const bool on = chkMouseControl->Checked();
    chkNoTabControlOnMouse->SetEnabled(on);
    svc.toolbar.ShowMouseControl(on);
}

void TfrmAdvSettings::chkNoTabControlOnMouseClick() {
    MarkChanged(1);
    UpdateOptions();
}

void TfrmAdvSettings::chkHintBalloonsClick() {
    UpdateOptions();
    const bool on = chkHintBalloons->Checked();
    svc.toolbar.SetShowHints(on);
    // The dialog's own hints follow the same switch.
    ShowHint = on;
    MarkChanged(1);
}

void TfrmAdvSettings::chkRestartOnErrorClick() {
    UpdateOptions();
    MarkChanged(0);
}

// During the program's start or while cancelling, only the options are updated: no message and no
// change mark.
void TfrmAdvSettings::chkNoForceShowzephLoomClick() {
    UpdateOptions();
    if (svc.Starting || Cancelling) return;
    if (chkNoForceShowzephLoom->Checked()) {
        // A check is kept only when a show shortcut exists; otherwise the box is unchecked again
        // and the user is told why. Unchecking raises no message.
        if (hotkeyBindings->HasShowShortcut()) {
            svc.Message(Handle(),
                         svc.Tr("If you activate the function \"Do not force zephLoom to show, if the taskbar is "
                                 "hidden\", zephLoom stays minimized when hiding the taskbar. This option can only "
                                 "activate if shortcuts for the functions 'hide/show zephLoom' or 'hide/show "
                                 "taskbar' are defined.") +
                             "\r" + "\r" +
                             svc.Tr("Attention! You can locked out of the operation of the desktop if you don't "
                                     "know the shortcuts for show the taskbar or zephLoom!"),
                         svc.Tr("zephLoom Warning!"), platform::kMbIconWarning | platform::kMbOk);
        } else {
            chkNoForceShowzephLoom->SetChecked(false);
            svc.Message(Handle(),
                         svc.Tr("This option is only configurable if shortcuts for the functions 'hide/show "
                                 "zephLoom' or 'hide/show taskbar' are defined."),
                         svc.Tr("zephLoom Information!"), platform::kMbIconInformation | platform::kMbOk);
        }
    }
    MarkChanged(1);
}

// The order is the one the Enter walk follows and matches the fields of options.cleanDesktop.
std::array<ui::CheckBox*, 5> TfrmAdvSettings::CleanDesktopOptions() const {
    return {chkClrDskHideIcons, chkClrDskHideGadgets, chkClnDskHideTaskbar, chkClrDskMinimizeAll,
            chkClnDskHideWallpaper};
}

void TfrmAdvSettings::chkCleanDesktopKeyPress(ui::CheckBox& box, int& key) {
    if (key != kEnter) return;
    // Setting key to 0 consumes Enter so it goes no further.
    key = 0;
    // Enter walks through the options; from the last it comes back to the first.
    if (&box == chkClnDskHideWallpaper) {
        FocusControl(chkClrDskHideIcons);
        return;
    }
    // Focus moves to the next enabled and visible option. A box not in the list, or one with no
    // such option after it, leaves focus where it is.
    const auto options = CleanDesktopOptions();
    const auto at = std::find(options.begin(), options.end(), &box);
    for (auto it = at == options.end() ? at : at + 1; it != options.end(); ++it) {
        if ((*it)->Enabled() && (*it)->Visible()) {
            FocusControl(*it);
            return;
        }
    }
}

}  // namespace zl
