// The "General Settings" page: its controls as designed (positions for 120 pixels per inch) and what
// they do when they change. Settings take effect at once; "Save Settings" only makes them permanent.
#include "advsettings/GeneralPage.h"

#include <algorithm>
#include <string>

#include "advsettings/DialogServices.h"
#include "config/Options.h"
#include "i18n/Texts.h"
#include "ui/Layout.h"
#include "ui/Voice.h"

namespace zl {

namespace {
// Run-at-start entries 0..4 are sets; entry 5 ("zephLoom Only") and -1 fall outside this count, so
// RunAtStartupChange asks nothing for them.
constexpr int kSets = 5;
}  // namespace

GeneralPage::GeneralPage(ui::Form& form, ui::TabSheet& sheet, const ui::Voice& voice, DialogToolbar& toolbar,
                         GeneralPageFrame& frame)
    : form_(form), voice_(voice), toolbar_(toolbar), frame_(frame) {
    // The controls get their first values before Wire attaches handlers, so setting those values
    // triggers nothing.
    MakeControls(sheet);
    Wire();
}

// Three choices with their labels, then the toolbar's behaviour.
void GeneralPage::MakeControls(ui::TabSheet& sheet) {
    constexpr int kLabelLeft = 14;
    constexpr int kFieldLeft = 178;
    // 178 - 14 - 4 = 160 pixels, which leaves a 4-pixel gap between each label and its field.
    constexpr int kLabelWidth = kFieldLeft - kLabelLeft - 4;
    // For a sheet 500 wide, fields are 500 - 178 - 8 = 314 pixels and check boxes are 500 - 28 =
    // 472.
    const int fieldWidth = sheet.Width() - kFieldLeft - 8;
    const int checkWidth = sheet.Width() - 2 * kLabelLeft;
    const char* g = sheet.Name().c_str();
    const ui::LayoutRow rows[] = {
        {&c_.lblRunAtStartup, "lblRunAtStartup", g, {kLabelLeft, 48, kLabelWidth, 20}, N_("Run config. at Start:")},
        {&c_.cmbRunAtStartup, "cmbRunAtStartup", g, {kFieldLeft, 44, fieldWidth, 24}, "",
         N_("Select Start Configuration")},
        {&c_.lblStartWithTab, "lblStartWithTab", g, {kLabelLeft, 80, kLabelWidth, 20}, N_("zephLoom Active Tab:")},
        {&c_.cmbStartWithTab, "cmbStartWithTab", g, {kFieldLeft, 76, fieldWidth, 24}},
        {&c_.lblActionForExitWin, "lblActionForExitWin", g, {kLabelLeft, 106, kLabelWidth, 34},
         N_("Action for Exit \r\nWindows Button:")},
        {&c_.cmbActionForExitWin, "cmbActionForExitWin", g, {kFieldLeft, 108, fieldWidth, 24}, "",
         N_("Select action for Exit Windows function")},
        {&c_.chkAutoCollapseTimer, "chkAutoCollapseTimer", g, {kLabelLeft, 149, kLabelWidth, 22},
         N_("Collapse Tool after"), N_("Auto Collapse Timer"), {.checked = true}},
        {&c_.edtAutoCollapseTime, "edtAutoCollapseTime", g, {kFieldLeft, 148, 56, 24}, "",
         N_("Select Auto Collapse Timer value (1-20 Sec.)")},
        {&c_.lblAutoCollapseSec, "lblAutoCollapseSec", g, {kFieldLeft + 62, 152, 60, 20}, N_("Sec.")},
        {&c_.chkMouseControl, "chkMouseControl", g, {kLabelLeft, 178, checkWidth, 22}, N_("Control on MouseOver"), "",
         {.checked = true}},
        {&c_.chkNoTabControlOnMouse, "chkNoTabControlOnMouse", g, {kLabelLeft + 20, 200, checkWidth - 20, 22},
         N_("No Auto Tab Switching"), "", {.checked = true}},
        {&c_.chkHintBalloons, "chkHintBalloons", g, {kLabelLeft, 226, checkWidth, 22}, N_("Enable Hints"),
         N_("Enable or Disable Hints in zephLoom"), {.checked = true}},
        {&c_.chkNoForceShowzephLoom, "chkNoForceShowzephLoom", g, {kLabelLeft, 250, checkWidth, 36},
         N_("Do not force zephLoom to show, if the taskbar is hidden (!)")},
        {&c_.chkRestartOnError, "chkRestartOnError", g, {kLabelLeft, 290, checkWidth, 22},
         N_("Re-launch zephLoom if an error occurs."),
         N_("Sometimes it is also possible that zephLoom raises an exception (error) on your system. Such a mistake "
            "can have many causes. In this case, zephLoom works probably not properly together with a process on "
            "your system. If you enable this feature, it restarts itself to get its functionality. Attention! In "
            "some cases, this behavior can block the system. This is an experimental feature!"),
         {.hidden = true}},
    };
    // Makes each row's control on form_ and fills the c_ member the row points to; the code below
    // relies on those members being set.
    ui::BuildLayout(form_, rows);

    c_.cmbRunAtStartup->SetItems(
        {N_("Set 1"), N_("Set 2"), N_("Set 3"), N_("Set 4"), N_("Set 5"), N_("zephLoom Only")});
    // The default is the no-set entry, the same one RunNoSetAtStart selects.
    c_.cmbRunAtStartup->SetItemIndex(config::kRunOnlyToolbar);
    c_.cmbStartWithTab->SetItems(
        {N_("Control Tab"), N_("Sets Tab"), N_("Last Selected Tab"), N_("Select Automatic")});
    c_.cmbStartWithTab->SetItemIndex(config::kStartWithTabAutomatic);
    c_.cmbActionForExitWin->SetItems(
        {N_("Sleep"), N_("Hibernate"), N_("Shut Down"), N_("Sign Out / Log Off"), N_("Ask User / Show Dialog")});
    c_.cmbActionForExitWin->SetItemIndex(0);
    // This range matches the clamp in AutoCollapseTimeChange.
    c_.edtAutoCollapseTime->MinValue = 1;
    c_.edtAutoCollapseTime->MaxValue = 20;
    c_.edtAutoCollapseTime->SetValue(5);
    c_.chkNoForceShowzephLoom->WordWrap = true;
}

// Wired once the controls hold their first values, so that making them changes nothing.
void GeneralPage::Wire() {
    const auto focusNavigation = [this] { frame_.FocusNavigation(); };
    const auto changed = [this] { Changed(); };
    // The lists' selections change from code and from the settings file too, where no OnChange comes.
    for (ui::ComboBox* list : Lists()) {
        // Closing a drop-down returns the keys to the dialog's navigation.
        list->OnCloseUp = focusNavigation;
        // OnIndexChanged also fires for selections made by code, so the options follow after a
        // settings read or a translation.
        list->OnIndexChanged = [this] { frame_.OptionsChanged(); };
    }
    c_.cmbRunAtStartup->OnChange = [this] { RunAtStartupChange(); };
    c_.cmbStartWithTab->OnChange = [this] { frame_.ConfigurationChanged(); };
    c_.cmbActionForExitWin->OnChange = [this] { ActionForExitWinChange(); };
    c_.chkAutoCollapseTimer->OnClick = [this] { AutoCollapseTimerClick(); };
    c_.edtAutoCollapseTime->OnChange = [this] { AutoCollapseTimeChange(); };
    c_.chkMouseControl->OnClick = [this] { MouseControlClick(); };
    // These two boxes only update the options and enable Save; the toolbar is not told.
    c_.chkNoTabControlOnMouse->OnClick = changed;
    c_.chkHintBalloons->OnClick = [this] { HintBalloonsClick(); };
    c_.chkRestartOnError->OnClick = changed;
    c_.chkNoForceShowzephLoom->OnClick = [this] { NoForceShowClick(); };
}

// Combo indices are copied as they are, including -1 when nothing is selected.
void GeneralPage::FillOptions(config::Options& options) const {
    options.showHints = c_.chkHintBalloons->Checked();
    options.mouseControl = c_.chkMouseControl->Checked();
    options.keepTabOnMouse = c_.chkNoTabControlOnMouse->Checked();
    options.runAtStart = c_.cmbRunAtStartup->ItemIndex();
    options.startTab = c_.cmbStartWithTab->ItemIndex();
    options.exitWindowsAction = c_.cmbActionForExitWin->ItemIndex();
    options.autoCollapse = c_.chkAutoCollapseTimer->Checked();
    options.restartOnError = c_.chkRestartOnError->Checked();
    options.noForcedShow = c_.chkNoForceShowzephLoom->Checked();
}

// The order is run-at-start, start tab, exit action.
std::array<ui::ComboBox*, 3> GeneralPage::Lists() const {
    return {c_.cmbRunAtStartup, c_.cmbStartWithTab, c_.cmbActionForExitWin};
}

int GeneralPage::SetRunAtStart() const { return c_.cmbRunAtStartup->ItemIndex(); }

void GeneralPage::RunNoSetAtStart() { c_.cmbRunAtStartup->SetItemIndex(config::kRunOnlyToolbar); }

void GeneralPage::SetMouseControl(bool on) { c_.chkMouseControl->SetChecked(on); }

void GeneralPage::ShowRestartOption(bool show) { c_.chkRestartOnError->SetVisible(show); }

void GeneralPage::DropNoForcedShow() { c_.chkNoForceShowzephLoom->SetChecked(false); }

// The options are updated first, then Save is enabled.
void GeneralPage::Changed() {
    frame_.OptionsChanged();
    frame_.ConfigurationChanged();
}

void GeneralPage::RunAtStartupChange() {
    // The change is marked before any return, so Save is enabled even when no question is asked.
    frame_.ConfigurationChanged();
    const int set = c_.cmbRunAtStartup->ItemIndex();
    // For example, index 2 on an active set returns here, as do 5 and -1; index 2 on an inactive
    // set goes on and asks about "Set 3".
    if (set < 0 || set >= kSets || frame_.SetActive(set)) return;
    // A set that is not active would not be applied at start: offer to activate it.
    toolbar_.SetToolbarAlpha(255);
    const std::string text = "Set " + std::to_string(set + 1) + " (" + frame_.SetName(set) + ") " +
                             voice_.Tr(" is not Activated. Do you want to activate it?");
    // Yes shows the sets page with the set ticked. No puts the no-set entry back; by Wire's note,
    // a selection made in code raises no OnChange, so this handler does not run again.
    if (voice_.Message(form_.Handle(), text, voice_.Tr("Activate Set"), platform::kMbIconQuestion | platform::kMbYesNo) ==
        platform::MsgResult::Yes)
        frame_.ActivateSet(set);
    else
        RunNoSetAtStart();
}

void GeneralPage::ActionForExitWinChange() {
    // The Exit Windows button's hint names the action.
    toolbar_.RefreshShortcutTexts();
    frame_.ConfigurationChanged();
}

void GeneralPage::AutoCollapseTimerClick() {
    // The seconds field can be used only while its box is ticked.
    c_.edtAutoCollapseTime->SetEnabled(c_.chkAutoCollapseTimer->Checked());
    Changed();
}

void GeneralPage::AutoCollapseTimeChange() {
    // The field may hold a typed number outside its range for a moment; the toolbar waits 1 to 20
    // seconds, never 0 (which would stop the timer for good).
    const int seconds = std::clamp(c_.edtAutoCollapseTime->Value(), 1, 20);
    toolbar_.SetAutoCollapseSeconds(seconds);
    frame_.ConfigurationChanged();
}

void GeneralPage::MouseControlClick() {
    Changed();
    const bool on = c_.chkMouseControl->Checked();
    // Suppressing tab switching only matters under mouse control, so that box is disabled when
    // mouse control is off.
    c_.chkNoTabControlOnMouse->SetEnabled(on);
    toolbar_.ShowMouseControl(on);
}

void GeneralPage::HintBalloonsClick() {
    frame_.OptionsChanged();
    const bool on = c_.chkHintBalloons->Checked();
    toolbar_.SetShowHints(on);
    // The dialog's own tooltips go on and off with the toolbar's.
    form_.ShowHint = on;
    frame_.ConfigurationChanged();
}

// Asks before it goes on: it needs the toolbar's or the taskbar's hotkey.
void GeneralPage::NoForceShowClick() {
    frame_.OptionsChanged();
    // While settings are being read or put back, nothing is asked and Save is not enabled.
    if (frame_.RestoringSettings()) return;
    // Only ticking the box asks; unticking goes straight to enabling Save.
    if (c_.chkNoForceShowzephLoom->Checked()) {
        // When a show shortcut exists, the box stays ticked and the user only gets a warning.
        if (frame_.HasShowShortcut()) {
            voice_.Message(form_.Handle(),
                           voice_.Tr("If you activate the function \"Do not force zephLoom to show, if the taskbar "
                                     "is hidden\", zephLoom stays minimized when hiding the taskbar. This option can "
                                     "only activate if shortcuts for the functions 'hide/show zephLoom' or "
                                     "'hide/show taskbar' are defined.") +
                               "\r" + "\r" +
                               voice_.Tr("Attention! You can locked out of the operation of the desktop if you don't "
                                         "know the shortcuts for show the taskbar or zephLoom!"),
                           voice_.Tr("zephLoom Warning!"), platform::kMbIconWarning | platform::kMbOk);
        } else {
            // Without a show shortcut, the box is unticked before the message explains why.
            DropNoForcedShow();
            voice_.Message(form_.Handle(),
                           voice_.Tr("This option is only configurable if shortcuts for the functions 'hide/show "
                                     "zephLoom' or 'hide/show taskbar' are defined."),
                           voice_.Tr("zephLoom Information!"), platform::kMbIconInformation | platform::kMbOk);
        }
    }
    // Reached after either ticking path and after unticking.
    frame_.ConfigurationChanged();
}

}  // namespace zl
