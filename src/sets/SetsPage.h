// The advanced dialog's "Sets Configuration" page: the five sets on tabs, each with its name, Active
// box, shortcut, actions, what it runs and its background. The page makes its controls on the
// dialog's form (which owns them, under the names the settings file and the skins know), keeps the
// sets section's sixty-five values and the set it shows; what its edits mean to the dialog and the
// toolbar it asks of its frame.
#pragma once

#include <functional>
#include <string>

#include "platform/Platform.h"

namespace ui {
class Button;
class CheckBox;
class ColorSelect;
class Component;
class Control;
class Edit;
class Form;
class HotKeyEdit;
class Label;
class Lamp;
class ComboBox;
class Panel;
class TabControl;
class TabSheet;
}  // namespace ui

namespace zl::config {
class FormStorage;
}

namespace zl::sets {

class TOpenDialog;

// What the page asks of the dialog and the toolbar it is a page of.
class SetsPageFrame {
public:
    virtual ~SetsPageFrame() = default;
    // The configuration changed: "Save Settings" becomes possible (while changes are tracked).
    virtual void ConfigurationChanged() = 0;
    // Whether edits count as changes of the configuration: only while the user edits in the shown
    // dialog. The page turns it off while it fills its fields itself.
    virtual bool TrackingChanges() const = 0;
    virtual void SetTrackingChanges(bool on) = 0;
    // From the toolbar's creation until the start actions have run.
    virtual bool ProgramStarting() const = 0;
    // The navigation follows the set the page shows, when a set is what it has selected.
    virtual void FollowShownSet(int set) = 0;
    // A set's name on the navigation's node of that set, and on the toolbar's button of that set.
    virtual void ShowSetNameInNavigation(int set, const std::string& name) = 0;
    virtual void ShowSetNameOnToolbar(int set, const std::string& name) = 0;
    // The toolbar's sets menu from the stored sets again.
    virtual void SetsMenuChanged() = 0;
    // The set run at the start (the general page's choice; not a set index when none is), and the
    // choice of none.
    virtual int SetRunAtStart() const = 0;
    virtual void RunNoSetAtStart() = 0;
};

// The system services the page works with.
struct SetsPageServices {
    platform::IShell& shell;
    platform::IRegistry& registry;
    platform::IFiles& files;
    platform::ISystem& system;
    platform::IDesktopSettings& desktop;
    // The program's own texts in the current language.
    std::function<std::string(const std::string&)> translate;
};

// The page's controls, named as their components.
struct SetsPageControls {
    ui::TabControl* tabctrlSets = nullptr;
    ui::Edit* edtSetxName = nullptr;
    ui::CheckBox* chkSetxActive = nullptr;
    // The shortcut field and its lamp; the hotkey subsystem handles their events.
    ui::HotKeyEdit* edtSetxhk = nullptr;
    ui::Lamp* ledSetxHk = nullptr;
    ui::CheckBox* chkSetxHideIcons = nullptr;
    ui::CheckBox* chkSetxHideGadgets = nullptr;
    ui::CheckBox* chkSetxHideTaskbar = nullptr;
    ui::CheckBox* chkSetxMinApplications = nullptr;
    ui::Edit* edtSetxFile = nullptr;
    ui::Button* btnSetxFileOpen = nullptr;
    ui::Button* btnSetxFileClear = nullptr;
    ui::Edit* edtSetxApp = nullptr;
    ui::Button* btnSetxAppReload = nullptr;
    ui::Button* btnSetxAppOpen = nullptr;
    ui::Button* btnSetxAppClear = nullptr;
    ui::Edit* edtSetxWallpaper = nullptr;
    ui::Button* btnSetxWallpaperOpen = nullptr;
    ui::Button* btnSetxWallpClear = nullptr;
    ui::ComboBox* cmbWallpaperOrientation = nullptr;
    ui::CheckBox* chkSetxDisableWallpaper = nullptr;
    ui::Label* lblSetxDeskBGcolor = nullptr;
    ui::ColorSelect* colselSetxDesktop = nullptr;
    ui::Panel* pnlArrowWp2Ori = nullptr;
    ui::Panel* pnlArrowOri2Col = nullptr;
    ui::Panel* pnlArrowDisbl2Col = nullptr;
};

class SetsPage : private SetsPageControls {
public:
    // Makes the page's controls on `sheet` of `form` (which owns them) and wires their events.
    // `toolbar` is the other window the page's questions and the colour dialog take into account,
    // and the owner of the open-file dialog the page uses (`kOpenDialogName`).
    SetsPage(ui::Form& form, ui::TabSheet& sheet, ui::Form& toolbar, SetsPageServices services,
             SetsPageFrame& frame);
    SetsPage(const SetsPage&) = delete;
    SetsPage& operator=(const SetsPage&) = delete;

    const SetsPageControls& Controls() const { return *this; }

    // The sets section of the settings file, which keeps the five sets (made after the page).
    void UseSection(config::FormStorage& section);
    // The sixty-five values of the five sets, each stem followed by the set index 0..4, with their
    // initial contents (a new set takes the system's desktop colour).
    void AddStoredValues();
    // Whether set index 0..4 is active (its stored value chkActivateSet<i> is not 0).
    bool IsSetActive(int index) const;

    // The set of the selected tab (0..4) and loading it into the page; the fields take the stored
    // values without marking a change.
    int CurrentSet() const { return currentSet_; }
    void ShowSelectedSet();
    // Set names onto the tabs (an unnamed set shows its number) and the toolbar's set buttons.
    void SyncSetBtns();
    // The path fields show the ends of their paths.
    void ShowPathEnds();
    // Activates the set shown, as a click on its Active box does.
    void CheckActive();
    // The toolbar's open-file dialog as the dialog's showing sets it up for the page.
    void SetUpOpenDialog();
    // Runs after each load of a set into the page, with the set's index. Nothing in the program
    // needs it; it lets the dialog's tests follow the loads.
    std::function<void(int set)> OnSetShown;

private:
    void Wire();
    void WireEnterKeys();
    void SyncWallpaperControls();
    // The program that opens a file or web address on this system (empty when none).
    std::string StandardApplication(const std::string& file);
    std::string Tr(const std::string& text) const;
    platform::MsgResult Message(platform::WindowId owner, const std::string& text, const std::string& caption,
                                unsigned iconAndButtons);
    TOpenDialog* OpenDialog() const;
    // The dialog starts in `folder`; its name field shows the folder for an empty field and the
    // field's file when that exists (otherwise the name of its last use stays).
    void PrepareOpenDialog(TOpenDialog& dialog, const std::string& filter, const std::string& folder,
                           const std::string& field, const std::string& title);

    void edtSetxNameChange();
    void edtSetxNameExit();
    void chkSetxActiveClick();
    void edtSetxFileChange();
    void edtSetxFileExit();
    void btnSetxFileOpenClick();
    void btnSetxFileClearClick();
    void edtSetxAppChange();
    void btnSetxAppOpenClick();
    void btnSetxAppReloadClick();
    void btnSetxAppClearClick();
    void edtSetxWallpaperChange();
    void btnSetxWallpaperOpenClick();
    void btnSetxWallpClearClick();
    void cmbWallpaperOrientationChange();
    void chkSetxDisableWallpaperClick();
    void colselSetxDesktopMouseDown();
    void colselSetxDesktopChange();

    ui::Form& form_;
    ui::Form& toolbar_;
    SetsPageServices services_;
    SetsPageFrame& frame_;
    config::FormStorage* section_ = nullptr;
    int currentSet_ = 0;
    // The set seen when the file field was last left.
    int fileExitSet_ = 0;
    // The hotkey component of the set shown.
    ui::Component* compAppHk_ = nullptr;
};

}  // namespace zl::sets
