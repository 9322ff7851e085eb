// The advanced dialog's "General Settings" page: the set the start runs, the toolbar's tab at the
// start, the Exit Windows action, the auto-collapse timer, mouse-over control, hints, whether the
// toolbar is forced to show when the taskbar hides, and the re-launch after an error (offered only
// when the configuration is opened with Shift held). The page makes its controls on the dialog's form
// and keeps them; a setting takes effect at once, through the toolbar and the program's options.
#pragma once

#include <array>
#include <string>

namespace ui {
class CheckBox;
class ComboBox;
class Form;
class Label;
class SpinEdit;
class TabSheet;
struct Voice;
}  // namespace ui

namespace zl {

class DialogToolbar;
namespace config {
struct Options;
}

// What the page asks of the dialog it is a page of.
class GeneralPageFrame {
public:
    virtual ~GeneralPageFrame() = default;
    // The configuration changed: "Save Settings" becomes possible.
    virtual void ConfigurationChanged() = 0;
    // The program's options take the values the dialog's pages hold now.
    virtual void OptionsChanged() = 0;
    // The keys go back to the dialog's navigation (a list closed its drop-down).
    virtual void FocusNavigation() = 0;
    // The settings are being read at the start or put back by Cancel: options follow them without
    // asking the user anything.
    virtual bool RestoringSettings() const = 0;
    // A shortcut for showing the toolbar or the taskbar is defined.
    virtual bool HasShowShortcut() const = 0;
    // Whether set `set` (0..4) is active, and what its tab on the sets page shows for its name.
    virtual bool SetActive(int set) const = 0;
    virtual std::string SetName(int set) const = 0;
    // The sets page with set `set` shown and its Active box ticked, the pointer on the box.
    virtual void ActivateSet(int set) = 0;
};

class GeneralPage {
public:
    // The page's controls, under the names the settings file and the translator know.
    struct ControlSet {
        ui::Label* lblRunAtStartup = nullptr;
        ui::ComboBox* cmbRunAtStartup = nullptr;
        ui::Label* lblStartWithTab = nullptr;
        ui::ComboBox* cmbStartWithTab = nullptr;
        ui::Label* lblActionForExitWin = nullptr;
        ui::ComboBox* cmbActionForExitWin = nullptr;
        ui::CheckBox* chkAutoCollapseTimer = nullptr;
        ui::SpinEdit* edtAutoCollapseTime = nullptr;
        ui::Label* lblAutoCollapseSec = nullptr;
        ui::CheckBox* chkMouseControl = nullptr;
        ui::CheckBox* chkNoTabControlOnMouse = nullptr;
        ui::CheckBox* chkHintBalloons = nullptr;
        ui::CheckBox* chkNoForceShowzephLoom = nullptr;
        ui::CheckBox* chkRestartOnError = nullptr;
    };

    // Makes the page's controls on `sheet` of `form` (which owns them) and wires them. `voice` asks
    // the user; `toolbar` is told what the settings change there.
    GeneralPage(ui::Form& form, ui::TabSheet& sheet, const ui::Voice& voice, DialogToolbar& toolbar,
                GeneralPageFrame& frame);
    GeneralPage(const GeneralPage&) = delete;
    GeneralPage& operator=(const GeneralPage&) = delete;

    const ControlSet& Controls() const { return c_; }
    // The page's part of the options: everything but the transparency, Clean Desktop and the language.
    void FillOptions(config::Options& options) const;
    // The three lists (their entries are translated, which loses the selection).
    std::array<ui::ComboBox*, 3> Lists() const;

    // The set the start runs (0..4), 5 for none, -1 for nothing chosen; and none.
    int SetRunAtStart() const;
    void RunNoSetAtStart();
    // Mouse-over control on or off, as a click on its box does.
    void SetMouseControl(bool on);
    // The re-launch option shows (the configuration opened with Shift held) or hides again.
    void ShowRestartOption(bool show);
    // The option that needs a show shortcut goes off, as the last such shortcut was cleared.
    void DropNoForcedShow();

private:
    void MakeControls(ui::TabSheet& sheet);
    void Wire();
    void RunAtStartupChange();
    void ActionForExitWinChange();
    void AutoCollapseTimerClick();
    void AutoCollapseTimeChange();
    void MouseControlClick();
    void HintBalloonsClick();
    void NoForceShowClick();
    // A setting changed that takes effect at once: the options follow, Save becomes possible.
    void Changed();

    ui::Form& form_;
    const ui::Voice& voice_;
    DialogToolbar& toolbar_;
    GeneralPageFrame& frame_;
    ControlSet c_;
};

}  // namespace zl
