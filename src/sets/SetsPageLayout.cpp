// The sets page of the configuration dialog as designed (positions for 120 pixels per inch), the
// events of its controls, the hooks through which the dialog and the toolbar reach the sets, and the
// toolbar's open-file dialog the page uses.
#include <string>

#include "app/Program.h"
#include "config/AdvSettingsForm.h"
#include "sets/OpenDialog.h"
#include "sets/SetValues.h"
#include "toolbar/MainForm.h"

namespace zl {

namespace {

constexpr int kEnter = 13;
constexpr int kPageWidth = 369;
constexpr int kSmallButtonFont = 11;
// Arrows between the wallpaper controls that apply together.
constexpr const char* kArrowDown = "\xE2\x96\xBC";   // U+25BC
constexpr const char* kArrowRight = "\xE2\x96\xBA";  // U+25BA
constexpr const char* kArrowDiag = "\xE2\x86\x98";   // U+2198

}  // namespace

void TfrmAdvSettings::CreateSetsPage() {
    auto* page = tsSetsConfig;
    auto label = [&](const char* name, ui::Control* parent, int left, int top, int width, const char* caption) {
        auto& l = Make<ui::Label>(name, parent);
        l.SetBounds(left, top, width, 18);
        l.SetCaption(caption);
        return &l;
    };
    auto check = [&](const char* name, ui::Control* parent, int left, int top, int width, const char* caption) {
        auto& c = Make<ui::CheckBox>(name, parent);
        c.SetBounds(left, top, width, 18);
        c.SetCaption(caption);
        return &c;
    };
    auto button = [&](const char* name, ui::Control* parent, int left, int top, int width, const char* caption) {
        auto& b = Make<ui::Button>(name, parent);
        b.SetBounds(left, top, width, 22);
        b.SetCaption(caption);
        b.SetFontHeight(kSmallButtonFont);
        return &b;
    };
    auto edit = [&](const char* name, ui::Control* parent, int left, int top, int width) {
        auto& e = Make<ui::Edit>(name, parent);
        e.SetBounds(left, top, width, 21);
        return &e;
    };
    auto arrow = [&](const char* name, ui::Control* parent, int left, int top, const char* caption) {
        auto& p = Make<ui::Panel>(name, parent);
        p.SetBounds(left, top, 16, 16);
        p.SetCaption(caption);
        p.SetVisible(false);
        return &p;
    };

    tabctrlSets = &Make<ui::TabControl>("tabctrlSets", page);
    tabctrlSets->SetBounds(4, 34, kPageWidth - 8, 22);
    tabctrlSets->SetTabs({"Set 1", "Set 2", "Set 3", "Set 4", "Set 5"});
    tabctrlSets->SetTabIndex(0);

    // Name, Active and the shortcut on the left, the four actions on the right.
    label("lblSetxName", page, 6, 63, 60, "Set Name:");
    edtSetxName = edit("edtSetxName", page, 68, 60, 132);
    chkSetxActive = check("chkSetxActive", page, 68, 85, 120, "Active");
    chkSetxActive->SetHint("Enable/Disable Set");
    label("lblSetxShortCut", page, 6, 111, 60, "ShortCut:");
    edtSetxhk = &Make<ui::HotKeyEdit>("edtSetxhk", page);
    edtSetxhk->SetBounds(68, 108, 110, 21);
    ledSetxHk = &Make<ui::Lamp>("ledSetxHk", page);
    ledSetxHk->SetBounds(182, 110, 18, 18);
    ledSetxHk->SetHint("Shows the state of the hotkey: \r\nred: inactive, green: active");

    auto& actions = Make<ui::GroupBox>("grpSetxActions", page);
    actions.SetBounds(206, 56, kPageWidth - 210, 84);
    actions.SetCaption("Actions");
    chkSetxHideIcons = check("chkSetxHideIcons", &actions, 8, 15, 145, "Hide Icons");
    chkSetxHideGadgets = check("chkSetxHideGadgets", &actions, 8, 31, 145, "Hide Gadgets");
    chkSetxHideTaskbar = check("chkSetxHideTaskbar", &actions, 8, 47, 145, "Hide Taskbar");
    chkSetxMinApplications = check("chkSetxMinApplications", &actions, 8, 63, 145, "Minimize Applications");

    // What the set starts.
    auto& run = Make<ui::GroupBox>("grpSetxRunApplication", page);
    run.SetBounds(4, 142, kPageWidth - 8, 106);
    run.SetCaption("Run Application");
    label("lblSetxFile", &run, 6, 17, 76, "File to Open:");
    edtSetxFile = edit("edtSetxFile", &run, 84, 14, 268);
    edtSetxFile->SetHint("Doubleclick to Open File...");
    btnSetxFileOpen = button("btnSetxFileOpen", &run, 84, 37, 100, "Open File...");
    btnSetxFileClear = button("btnSetxFileClear", &run, 188, 37, 90, "Clear File");
    btnSetxFileClear->SetEnabled(false);
    label("lblSetxApp", &run, 6, 63, 76, "with Application:");
    edtSetxApp = edit("edtSetxApp", &run, 84, 60, 268);
    edtSetxApp->SetHint("Doubleclick to Open Application");
    btnSetxAppReload = button("btnSetxAppReload", &run, 6, 83, 150, "Reload Standard Application");
    btnSetxAppReload->SetEnabled(false);
    btnSetxAppOpen = button("btnSetxAppOpen", &run, 160, 83, 118, "Open with Application...");
    btnSetxAppClear = button("btnSetxAppClear", &run, 282, 83, 70, "Clear Application");
    btnSetxAppClear->SetEnabled(false);

    // The background of the set.
    auto& bg = Make<ui::GroupBox>("grpSetxDesktopBackground", page);
    bg.SetBounds(4, 250, kPageWidth - 8, 88);
    bg.SetCaption("Desktop Background");
    label("lblSetxWallpaper", &bg, 6, 17, 60, "Wallpaper:");
    edtSetxWallpaper = edit("edtSetxWallpaper", &bg, 68, 14, 178);
    edtSetxWallpaper->ReadOnly = true;
    edtSetxWallpaper->SetHint("Doubleclick to Open Wallpaper");
    btnSetxWallpaperOpen = button("btnSetxWallpaperOpen", &bg, 250, 14, 102, "Open Wallpaper...");
    btnSetxWallpClear = button("btnSetxWallpClear", &bg, 250, 38, 102, "Clear Wallpaper");
    btnSetxWallpClear->SetEnabled(false);
    pnlArrowWp2Ori = arrow("pnlArrowWp2Ori", &bg, 48, 41, kArrowDown);
    cmbWallpaperOrientation = &Make<ui::ComboBox>("cmbWallpaperOrientation", &bg);
    cmbWallpaperOrientation->SetBounds(68, 38, 100, 24);
    cmbWallpaperOrientation->SetItems({"Center", "Tile", "Stretch", "Fill", "Fit"});
    cmbWallpaperOrientation->SetItemIndex(0);
    cmbWallpaperOrientation->SetHint("Select Wallpaper Orientation");
    cmbWallpaperOrientation->SetEnabled(false);
    pnlArrowOri2Col = arrow("pnlArrowOri2Col", &bg, 172, 41, kArrowDiag);
    chkSetxDisableWallpaper = check("chkSetxDisableWallpaper", &bg, 6, 64, 126, "Disable Wallpaper");
    pnlArrowDisbl2Col = arrow("pnlArrowDisbl2Col", &bg, 134, 65, kArrowRight);
    lblSetxDeskBGcolor = label("lblSetxDeskBGcolor", &bg, 152, 65, 84, "Desktop Color:");
    lblSetxDeskBGcolor->SetEnabled(false);
    colselSetxDesktop = &Make<ui::ColorSelect>("colselSetxDesktop", &bg);
    colselSetxDesktop->SetBounds(238, 62, 40, 21);
    colselSetxDesktop->SetEnabled(false);

    // ---- events ----
    tabctrlSets->OnChange = [this] { tabctrlSetsChange(); };
    edtSetxName->OnChange = [this] { edtSetxNameChange(); };
    edtSetxName->OnExit = [this] { edtSetxNameExit(); };
    chkSetxActive->OnClick = [this] { chkSetxActiveClick(); };
    const std::pair<ui::CheckBox*, const char*> actionBoxes[] = {{chkSetxHideIcons, "chkHideIconsSet"},
                                                                 {chkSetxHideGadgets, "chkHideGadgetsSet"},
                                                                 {chkSetxHideTaskbar, "chkHideTaskbarSet"},
                                                                 {chkSetxMinApplications, "chkMinimizeAppsSet"}};
    for (const auto& [box, stem] : actionBoxes) {
        box->OnClick = [this, box, stem] {
            MarkChanged(1);
            sets::PutSetInt(*frmstorSets, stem, CurrentSet, box->Checked() ? 1 : 0);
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
    cmbWallpaperOrientation->OnCloseUp = [this] { ClearFocus(); };
    chkSetxDisableWallpaper->OnClick = [this] { chkSetxDisableWallpaperClick(); };
    colselSetxDesktop->OnMouseDown = [this](const ui::MouseArgs&) { colselSetxDesktopMouseDown(); };
    colselSetxDesktop->OnChange = [this] { colselSetxDesktopChange(); };

    // Enter moves on to the next control in tab order (buttons, the shortcut, the orientation list and
    // the colour selector included); from "Minimize Applications" back to the name.
    const auto next = [this](ui::Control* from) {
        if (from == chkSetxMinApplications) return FocusControl(edtSetxName);
        if (ui::Control* to = NextInTabOrder(from)) FocusControl(to);
    };
    const auto onEnter = [next](ui::Control* c) {
        return [next, c](int& key) {
            if (key != kEnter) return;
            key = 0;
            next(c);
        };
    };
    for (ui::Edit* e : {edtSetxName, edtSetxFile, edtSetxApp, edtSetxWallpaper}) {
        e->OnKeyPress = onEnter(e);
        e->RightAligned = e != edtSetxName;
    }
    for (ui::CheckBox* c : {chkSetxActive, chkSetxHideIcons, chkSetxHideGadgets, chkSetxHideTaskbar,
                            chkSetxMinApplications, chkSetxDisableWallpaper})
        c->OnKeyPress = onEnter(c);

    // ---- what the dialog and the toolbar ask of the sets ----
    tabctrlSetsChangeHook = [this] { tabctrlSetsChange(); };
    SyncSetBtnsHook = [this] { SyncSetBtns(); };
    ShowPathEndsHook = [this] { ShowPathEnds(); };
    CheckSetActiveHook = [this] { chkSetxActive->SetChecked(true); };
    OnSetsLoaded = [this] { prog.frmMain->GenerateSetsPupMenu(); };
    auto& main = *prog.frmMain;
    main.ApplySetHook = [&main](int n) {
        main.ApplySet(n);
        main.ClearFocus();
    };
    main.Make<sets::TOpenDialog>(sets::kOpenDialogName, prog.os.shell);
}

void TfrmAdvSettings::SetUpOpenDialog() {
    auto* dialog = prog.frmMain->FindAs<sets::TOpenDialog>(sets::kOpenDialogName);
    if (!dialog) return;
    // Shortcuts are files of their own here, the window may be resized, and nothing chosen for a set
    // is added to the user's recent documents.
    dialog->Options |= platform::kOfnNoDereferenceLinks | platform::kOfnEnableSizing | platform::kOfnDontAddToRecent;
}

}  // namespace zl
