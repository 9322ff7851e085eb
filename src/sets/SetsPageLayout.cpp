// The sets page as designed (positions for 120 pixels per inch), the events of its controls, the
// sets section it keeps, and the toolbar's open-file dialog it uses.
#include <string>
#include <utility>

#include "config/FormStorage.h"
#include "i18n/Texts.h"
#include "sets/OpenDialog.h"
#include "sets/SetValues.h"
#include "sets/SetsPage.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace zl::sets {

namespace {

constexpr int kEnter = 13;
// The page's width in design pixels; rows derive widths from it, e.g. 369 - 8 = 361 for the tab
// control and 369 - 210 = 159 for the actions box.
constexpr int kPageWidth = 369;
// The font height of the page's buttons.
constexpr int kSmallButtonFont = 11;
// Arrows between the wallpaper controls that apply together.
constexpr const char* kArrowDown = "\xE2\x96\xBC";   // U+25BC
constexpr const char* kArrowRight = "\xE2\x96\xBA";  // U+25BA
constexpr const char* kArrowDiag = "\xE2\x86\x98";   // U+2198

}  // namespace

// The rows hand BuildLayout the addresses of the control fields, and everything after it uses
// those fields. Wire and WireEnterKeys must therefore follow the layout.
SetsPage::SetsPage(ui::Form& form, ui::TabSheet& sheet, ui::Form& toolbar, SetsPageServices services,
                   SetsPageFrame& frame)
    : form_(form), toolbar_(toolbar), services_(std::move(services)), frame_(frame) {
    const char* page = sheet.Name().c_str();
    // Group names serve as the parent of the rows placed inside those groups, whose small
    // coordinates put them within the group.
    constexpr const char* actions = "grpSetxActions";
    constexpr const char* run = "grpSetxRunApplication";
    constexpr const char* bg = "grpSetxDesktopBackground";
    // Labels and check boxes are 18 high, fields 21, buttons 22 with a small font; the arrows 16.
    constexpr ui::Look kSmallFont{.fontHeight = kSmallButtonFont};
    // The arrows between wallpaper controls start hidden.
    constexpr ui::Look kArrow{.hidden = true};
    // Each row gives the field to set, the component name, the parent, the rectangle {left, top,
    // width, height}, and optionally a caption, a hint and a look. Rows with ui::Kind<...>()
    // instead of an address make controls the page keeps no pointer to.
    const ui::LayoutRow rows[] = {
        {&tabctrlSets, "tabctrlSets", page, {4, 34, kPageWidth - 8, 22}},
        // Name, Active and the shortcut on the left, the four actions on the right.
        {ui::Kind<ui::Label>(), "lblSetxName", page, {6, 63, 60, 18}, N_("Set Name:")},
        {&edtSetxName, "edtSetxName", page, {68, 60, 132, 21}},
        {&chkSetxActive, "chkSetxActive", page, {68, 85, 120, 18}, N_("Active"), N_("Enable/Disable Set")},
        {ui::Kind<ui::Label>(), "lblSetxShortCut", page, {6, 111, 60, 18}, N_("ShortCut:")},
        {&edtSetxhk, "edtSetxhk", page, {68, 108, 110, 21}},
        {&ledSetxHk, "ledSetxHk", page, {182, 110, 18, 18}, "",
         N_("Shows the state of the hotkey: \r\nred: inactive, green: active")},
        {ui::Kind<ui::GroupBox>(), actions, page, {206, 56, kPageWidth - 210, 84}, N_("Actions")},
        {&chkSetxHideIcons, "chkSetxHideIcons", actions, {8, 15, 145, 18}, N_("Hide Icons")},
        {&chkSetxHideGadgets, "chkSetxHideGadgets", actions, {8, 31, 145, 18}, N_("Hide Gadgets")},
        {&chkSetxHideTaskbar, "chkSetxHideTaskbar", actions, {8, 47, 145, 18}, N_("Hide Taskbar")},
        {&chkSetxMinApplications, "chkSetxMinApplications", actions, {8, 63, 145, 18}, N_("Minimize Applications")},
        // What the set starts.
        {ui::Kind<ui::GroupBox>(), run, page, {4, 142, kPageWidth - 8, 106}, N_("Run Application")},
        {ui::Kind<ui::Label>(), "lblSetxFile", run, {6, 17, 76, 18}, N_("File to Open:")},
        {&edtSetxFile, "edtSetxFile", run, {84, 14, 268, 21}, "", N_("Doubleclick to Open File...")},
        {&btnSetxFileOpen, "btnSetxFileOpen", run, {84, 37, 100, 22}, N_("Open File..."), "", kSmallFont},
        {&btnSetxFileClear, "btnSetxFileClear", run, {188, 37, 90, 22}, N_("Clear File"), "",
         {.fontHeight = kSmallButtonFont, .disabled = true}},
        {ui::Kind<ui::Label>(), "lblSetxApp", run, {6, 63, 76, 18}, N_("with Application:")},
        {&edtSetxApp, "edtSetxApp", run, {84, 60, 268, 21}, "", N_("Doubleclick to Open Application")},
        {&btnSetxAppReload, "btnSetxAppReload", run, {6, 83, 150, 22}, N_("Reload Standard Application"), "",
         {.fontHeight = kSmallButtonFont, .disabled = true}},
        {&btnSetxAppOpen, "btnSetxAppOpen", run, {160, 83, 118, 22}, N_("Open with Application..."), "", kSmallFont},
        {&btnSetxAppClear, "btnSetxAppClear", run, {282, 83, 70, 22}, N_("Clear Application"), "",
         {.fontHeight = kSmallButtonFont, .disabled = true}},
        // The background of the set.
        {ui::Kind<ui::GroupBox>(), bg, page, {4, 250, kPageWidth - 8, 88}, N_("Desktop Background")},
        {ui::Kind<ui::Label>(), "lblSetxWallpaper", bg, {6, 17, 60, 18}, N_("Wallpaper:")},
        {&edtSetxWallpaper, "edtSetxWallpaper", bg, {68, 14, 178, 21}, "", N_("Doubleclick to Open Wallpaper")},
        {&btnSetxWallpaperOpen, "btnSetxWallpaperOpen", bg, {250, 14, 102, 22}, N_("Open Wallpaper..."), "",
         kSmallFont},
        {&btnSetxWallpClear, "btnSetxWallpClear", bg, {250, 38, 102, 22}, N_("Clear Wallpaper"), "",
         {.fontHeight = kSmallButtonFont, .disabled = true}},
        {&pnlArrowWp2Ori, "pnlArrowWp2Ori", bg, {48, 41, 16, 16}, kArrowDown, "", kArrow},
        {&cmbWallpaperOrientation, "cmbWallpaperOrientation", bg, {68, 38, 100, 24}, "",
         N_("Select Wallpaper Orientation"), {.disabled = true}},
        {&pnlArrowOri2Col, "pnlArrowOri2Col", bg, {172, 41, 16, 16}, kArrowDiag, "", kArrow},
        {&chkSetxDisableWallpaper, "chkSetxDisableWallpaper", bg, {6, 64, 126, 18}, N_("Disable Wallpaper")},
        {&pnlArrowDisbl2Col, "pnlArrowDisbl2Col", bg, {134, 65, 16, 16}, kArrowRight, "", kArrow},
        {&lblSetxDeskBGcolor, "lblSetxDeskBGcolor", bg, {152, 65, 84, 18}, N_("Desktop Color:"), "",
         {.disabled = true}},
        {&colselSetxDesktop, "colselSetxDesktop", bg, {238, 62, 40, 21}, "", "", {.disabled = true}},
    };
    ui::BuildLayout(form_, rows);
    // The first tab is selected, matching currentSet_ starting at 0.
    tabctrlSets->SetTabs({"Set 1", "Set 2", "Set 3", "Set 4", "Set 5"});
    tabctrlSets->SetTabIndex(0);
    // The wallpaper path is not typed: it comes from the open dialog (button or double click) or
    // is cleared by its button.
    edtSetxWallpaper->ReadOnly = true;
    cmbWallpaperOrientation->SetItems({"Center", "Tile", "Stretch", "Fill", "Fit"});
    // Centre is shown until a set is loaded.
    cmbWallpaperOrientation->SetItemIndex(0);

    Wire();
    WireEnterKeys();
}

// Several controls share a handler: a double click on a path field does what the field's open
// button does.
void SetsPage::Wire() {
    tabctrlSets->OnChange = [this] { ShowSelectedSet(); };
    edtSetxName->OnChange = [this] { edtSetxNameChange(); };
    edtSetxName->OnExit = [this] { edtSetxNameExit(); };
    chkSetxActive->OnClick = [this] { chkSetxActiveClick(); };
    // The action boxes have no handler of their own and write the shown set's value directly. For
    // example, checking Hide Taskbar on the third tab stores chkHideTaskbarSet2 = 1. A click
    // therefore needs UseSection to have run first.
    const std::pair<ui::CheckBox*, const char*> actionBoxes[] = {{chkSetxHideIcons, "chkHideIconsSet"},
                                                                 {chkSetxHideGadgets, "chkHideGadgetsSet"},
                                                                 {chkSetxHideTaskbar, "chkHideTaskbarSet"},
                                                                 {chkSetxMinApplications, "chkMinimizeAppsSet"}};
    for (const auto& [box, stem] : actionBoxes) {
        // box and stem are captured by value because the array and the loop's bindings end with
        // Wire.
        box->OnClick = [this, box, stem] {
            // The change is reported on every click; whether it counts is left to the frame.
            frame_.ConfigurationChanged();
            PutSetInt(*section_, stem, currentSet_, box->Checked() ? 1 : 0);
        };
    }
    edtSetxFile->OnChange = [this] { edtSetxFileChange(); };
    edtSetxFile->OnExit = [this] { edtSetxFileExit(); };
    edtSetxFile->OnDblClick = [this] { btnSetxFileOpenClick(); };
    btnSetxFileOpen->OnClick = [this] { btnSetxFileOpenClick(); };
    btnSetxFileClear->OnClick = [this] { btnSetxFileClearClick(); };
    edtSetxApp->OnChange = [this] { edtSetxAppChange(); };
    edtSetxApp->OnDblClick = [this] { btnSetxAppOpenClick(); };
    btnSetxAppOpen->OnClick = [this] { btnSetxAppOpenClick(); };
    btnSetxAppReload->OnClick = [this] { btnSetxAppReloadClick(); };
    btnSetxAppClear->OnClick = [this] { btnSetxAppClearClick(); };
    edtSetxWallpaper->OnChange = [this] { edtSetxWallpaperChange(); };
    edtSetxWallpaper->OnDblClick = [this] { btnSetxWallpaperOpenClick(); };
    btnSetxWallpaperOpen->OnClick = [this] { btnSetxWallpaperOpenClick(); };
    btnSetxWallpClear->OnClick = [this] { btnSetxWallpClearClick(); };
    cmbWallpaperOrientation->OnChange = [this] { cmbWallpaperOrientationChange(); };
    // After a choice from the list, no control keeps the focus.
    cmbWallpaperOrientation->OnCloseUp = [this] { form_.ClearFocus(); };
    chkSetxDisableWallpaper->OnClick = [this] { chkSetxDisableWallpaperClick(); };
    colselSetxDesktop->OnMouseDown = [this](const ui::MouseArgs&) { colselSetxDesktopMouseDown(); };
    colselSetxDesktop->OnChange = [this] { colselSetxDesktopChange(); };
}

void SetsPage::WireEnterKeys() {
    // Enter moves on to the next control in tab order (buttons, the shortcut, the orientation list and
    // the colour selector included); from "Minimize Applications" back to the name.
    const auto next = [this](ui::Control* from) {
        // Minimize Applications wraps back to the name instead of following the tab order past it.
        if (from == chkSetxMinApplications) return form_.FocusControl(edtSetxName);
        // When there is no next control, Enter does nothing more.
        if (ui::Control* to = form_.NextInTabOrder(from)) form_.FocusControl(to);
    };
    // This builds one key handler per control, each bound to the control it leaves from.
    const auto onEnter = [next](ui::Control* c) {
        return [next, c](int& key) {
            if (key != kEnter) return;
            // Clearing the key keeps the control from handling Enter as well.
            key = 0;
            next(c);
        };
    };
    for (ui::Edit* e : {edtSetxName, edtSetxFile, edtSetxApp, edtSetxWallpaper}) {
        e->OnKeyPress = onEnter(e);
        // The path fields are right-aligned so a long path shows its end; the name stays
        // left-aligned.
        e->RightAligned = e != edtSetxName;
    }
    for (ui::CheckBox* c : {chkSetxActive, chkSetxHideIcons, chkSetxHideGadgets, chkSetxHideTaskbar,
                            chkSetxMinApplications, chkSetxDisableWallpaper})
        c->OnKeyPress = onEnter(c);
}

// Without the dialog on the toolbar nothing happens. The options are OR-ed onto the existing ones,
// so the component's defaults stay, and a repeated call changes nothing more.
void SetsPage::SetUpOpenDialog() {
    auto* dialog = OpenDialog();
    if (!dialog) return;
    // Shortcuts are files of their own here, the window may be resized, and nothing chosen for a set
    // is added to the user's recent documents.
    dialog->Options |= platform::kOfnNoDereferenceLinks | platform::kOfnEnableSizing | platform::kOfnDontAddToRecent;
}

// The dialog is looked up by name on each call; a null result means the toolbar has no such
// component.
TOpenDialog* SetsPage::OpenDialog() const { return toolbar_.FindAs<TOpenDialog>(kOpenDialogName); }

void SetsPage::PrepareOpenDialog(TOpenDialog& dialog, const std::string& filter, const std::string& folder,
                                 const std::string& field, const std::string& title) {
    dialog.Filter = filter;
    dialog.InitialDir = folder;
    // Three cases: an empty field starts with the folder as the name, and a field naming an
    // existing file starts with that file. A field whose file is missing leaves the name of the
    // last use, e.g. a deleted "D:\old.bmp" keeps the previous pick.
    if (field.empty()) {
        dialog.FileName = folder;
    } else if (services_.files.Exists(field)) {
        dialog.FileName = field;
    }
    // Only the title is translated; the filter is used as given.
    dialog.Title = Tr(title);
}

// Without a translate function the texts are shown as written.
std::string SetsPage::Tr(const std::string& text) const {
    return services_.translate ? services_.translate(text) : text;
}

platform::MsgResult SetsPage::Message(platform::WindowId owner, const std::string& text, const std::string& caption,
                                      unsigned iconAndButtons) {
    // The program's flags are always added to the caller's icon and buttons, e.g. kMbIconQuestion
    // | kMbYesNo.
    return form_.App().MessageBox(owner, text, caption, platform::kMbProgramFlags | iconAndButtons);
}

}  // namespace zl::sets
