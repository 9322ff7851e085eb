// The toolbar window's components as designed (positions for 120 pixels per inch).
#include <string>
#include <utility>

#include "config/Options.h"
#include "desktop/DesktopElements.h"
#include "i18n/Texts.h"
#include "skin/SkinManager.h"
#include "toolbar/ElementsView.h"
#include "toolbar/MainForm.h"
#include "ui/Application.h"
#include "ui/Layout.h"

namespace zl {

// The order matters: CreateStorage makes the skin component and the form storage after the
// controls, WireEvents follows both creation steps, and only then is the window handed to the
// elements service as its view.
TfrmMain::TfrmMain(ToolbarServices services)
    : ui::Form(services.app, "frmMain", "TfrmMain"), svc(std::move(services)) {
    CreateComponents();
    CreateStorage();
    WireEvents();
    svc.elements.SetView(this);
}

// The desktop watch is stopped before the view is cleared, so the elements service loses its view
// only after it has stopped watching the desktop.
TfrmMain::~TfrmMain() {
    // The application and the skin engine outlive the window: they must not call into it any more.
    svc.app.OnIdle = nullptr;
    svc.app.OnMessage = nullptr;
    svc.Skins.OnBeforeChange = nullptr;
    svc.elements.StopWatchingDesktop();
    svc.elements.SetView(nullptr);
}

// The item is made through Make under the given name, then appended to the list it is given, which
// is either the popup's top level or a submenu's Items. The same pointer is returned so that the
// caller can keep it in a field. The set entries pass -1 as their image.
ui::MenuItem* TfrmMain::AddMenuItem(std::vector<ui::MenuItem*>& into, const std::string& name,
                                    const std::string& caption, int image) {
    auto& item = Make<ui::MenuItem>(name);
    item.SetCaption(caption);
    item.ImageIndex = image;
    into.push_back(&item);
    return &item;
}

// The window starts at its expanded height and has no border. Alpha blending is turned on, so the
// transparency option and SetAlphaBlendValue can fade it.
void TfrmMain::CreateComponents() {
    SetCaption("zephLoom");
    SetBounds(0, 0, kWidth, kExpandedHeight);
    Border = ui::BorderStyle::None;
    AlphaBlend = true;
    DropShadow = true;
    // The toolbar shows at every start: its buttons' windows can follow its first paint.
    ButtonWindowsAfterFirstPaint = true;

    CreateControls();
    CreatePopupMenu();

    // CreatePopupMenu must already have run, because the tray icon takes the PopupMenu pointer
    // here and would otherwise keep an unset one.
    TrayIcon = &Make<ui::TrayIcon>("TrayIcon");
    TrayIcon->SetHint("zephLoom utility");
    TrayIcon->Menu = PopupMenu;

    // The intervals are in milliseconds: 5000 for idle, 200 for the head button, 1000 for the
    // restore button's blink, and the desktop module's safety-net period for the desktop state.
    tAppIdle = &Make<ui::Timer>("tAppIdle");
    tAppIdle->SetInterval(5000);
    tBtnHead = &Make<ui::Timer>("tBtnHead");
    tBtnHead->SetInterval(200);
    tBlinkRestorebtn = &Make<ui::Timer>("tBlinkRestorebtn");
    tBlinkRestorebtn->SetInterval(1000);
    tDesktopState = &Make<ui::Timer>("tDesktopState");
    tDesktopState->SetInterval(desktop::kDesktopStateSafetyNetMs);
}

void TfrmMain::CreateControls() {
    using ui::ImageListKind::Icons16;
    using ui::ImageListKind::Small10;
    // The page control sits at y 20, just under the head row, so its height of kExpandedHeight -
    // 20 makes it end exactly at the window's bottom edge.
    constexpr int kPageHeight = kExpandedHeight - 20;
    // Each row gives the field to fill, the component's name, its parent's name (null for the top
    // panel), its bounds as x, y, width, height, then an optional caption, an optional hint and
    // optional image and state settings. Every parent row is listed before its children. The
    // Control buttons step 33 pixels at 30 high, which leaves 3-pixel gaps; the set buttons step
    // 32 at 32 high, so they touch. The colour picker starts disabled, and BackgroundApplied in
    // the sets code enables it. imgBgColorSel shares the picker's top-left corner.
    const ui::LayoutRow rows[] = {
        {&pnlMain, "pnlMain", nullptr, {0, 0, kWidth, kExpandedHeight}},
        // The head row. Images of the light variant; the skin switches them (default row).
        {&btnPopupMenu, "btnPopupMenu", "pnlMain", {3, 2, 16, 16}, "", N_("zephLoom Menu"),
         {.images = Small10, .image = 3, .hotImage = 3}},
        {&btnHead, "btnHead", "pnlMain", {18, 2, 42, 16}, "",
         N_("Click short to Expand/Collapse zephLoom, or click, hold and drag to move it."),
         {.images = ui::ImageListKind::Head, .image = 1, .hotImage = 0}},
        {&btnRestoreOriginalSettings, "btnRestoreOriginalSettings", "pnlMain", {60, 2, 16, 16}, "",
         N_("Restore original desktop settings"), {.images = Small10, .image = 11, .hotImage = 11}},
        {&btnKiosk, "btnKiosk", "pnlMain", {74, 2, 16, 16}, "", "",
         {.images = Small10, .image = 27, .hotImage = 27, .hidden = true}},
        {&btnAutoControl, "btnAutoControl", "pnlMain", {89, 2, 16, 16}, "",
         N_("Click to turn MouseOver-control ON/OFF"), {.images = Small10, .image = 6, .hotImage = 6}},
        {&btnTray, "btnTray", "pnlMain", {104, 2, 16, 16}, "", N_("Minimize to Tray"),
         {.images = Small10, .image = 2, .hotImage = 2}},
        // Tabs down the left side, several rows, above the column of small buttons.
        {&pctrlMain, "pctrlMain", "pnlMain", {0, 20, kWidth, kPageHeight}},
        {&tsMainControl, "tsMainControl", "pctrlMain", {20, 0, 100, kPageHeight}, N_("Control")},
        {&tsSets, "tsSets", "pctrlMain", {20, 0, 100, kPageHeight}, N_("Sets")},
        {&tsToolConfig, "tsToolConfig", "pctrlMain", {20, 0, 100, kPageHeight}},
        // Control: the four desktop elements, then clean desktop, minimise all and the desktop colour.
        {&btnIcons, "btnIcons", "tsMainControl", {3, 1, 94, 30}, N_("Icons"), "", {.images = Small10, .image = 73}},
        {&btnGadgets, "btnGadgets", "tsMainControl", {3, 34, 94, 30}, N_("Gadgets"), "",
         {.images = Small10, .image = 73}},
        {&btnTaskbar, "btnTaskbar", "tsMainControl", {3, 67, 94, 30}, N_("Taskbar"), "",
         {.images = Small10, .image = 73}},
        {&btnBackground, "btnBackground", "tsMainControl", {3, 100, 94, 30}, N_("Background"), "",
         {.images = Small10, .image = 73}},
        {&btnCleanDesktop, "btnCleanDesktop", "tsMainControl", {3, 133, 30, 27}, "", N_("Clean Desktop"),
         {.images = Icons16, .image = 2, .hotImage = 14}},
        {&btnMinimizeAll, "btnMinimizeAll", "tsMainControl", {35, 133, 30, 27}, "", N_("Minimize All"),
         {.images = Icons16, .image = 3, .hotImage = 16}},
        {&sColorSelect1, "sColorSelect1", "tsMainControl", {67, 133, 30, 27}, "",
         N_("Change desktop color \r\n(Disable original Background first)"), {.disabled = true}},
        {&imgBgColorSel, "imgBgColorSel", "tsMainControl", {67, 133, 16, 16}, "", "", {.images = Icons16}},
        // Sets: the captions are the sets' names as the user typed them, "&" and all.
        {&btnSet[0], "btnSet1", "tsSets", {3, 1, 94, 32}, "...", "", {.noAccel = true}},
        {&btnSet[1], "btnSet2", "tsSets", {3, 33, 94, 32}, "...", "", {.noAccel = true}},
        {&btnSet[2], "btnSet3", "tsSets", {3, 65, 94, 32}, "...", "", {.noAccel = true}},
        {&btnSet[3], "btnSet4", "tsSets", {3, 97, 94, 32}, "...", "", {.noAccel = true}},
        {&btnSet[4], "btnSet5", "tsSets", {3, 129, 94, 32}, "...", "", {.noAccel = true}},
        // The toolbar's own options; the checked ones are the stored options' defaults.
        {&chkStayOnTop, "chkStayOnTop", "tsToolConfig", {5, 2, 89, 17}, N_("Stay on Top"),
         N_("zephLoom allways in foreground"), {.checked = true}},
        {&grpStart, "grpStart", "tsToolConfig", {5, 20, 89, 115}, N_("Start...")},
        {&rbtnStartCollapsed, "rbtnStartCollapsed", "grpStart", {3, 18, 83, 17}, N_("Collapsed")},
        {&rbtnStartExpanded, "rbtnStartExpanded", "grpStart", {3, 34, 83, 17}, N_("Expanded"), "", {.checked = true}},
        {&rbtnStartInTray, "rbtnStartInTray", "grpStart", {3, 50, 83, 17}, N_("in Tray")},
        {&chkAutoStart, "chkAutoStart", "grpStart", {3, 71, 83, 17}, N_("Autostart"),
         N_("Start zephLoom with Windows")},
        {&chkMinApplications, "chkMinApplications", "grpStart", {3, 88, 83, 17}, N_("Minimize all"),
         N_("Minimize all other applications if starts zephLoom")},
        {&btnAdvSettings, "btnAdvSettings", "tsToolConfig", {7, 139, 87, 25}, N_("Advanced"),
         N_("zephLoom advanced configuration"), {.images = Icons16, .image = 5}},
        // The column of small buttons below the tabs.
        {&btnConfigSets, "btnConfigSets", "pnlMain", {3, 123, 16, 16}, "", N_("zephLoom Configuration"),
         {.images = Small10, .image = 12, .hotImage = 12}},
        {&btnHelp, "btnHelp", "pnlMain", {3, 139, 16, 16}, "", N_("zephLoom Help"),
         {.images = Small10, .image = 15, .hotImage = 15}},
        {&btnInfo, "btnInfo", "pnlMain", {3, 155, 16, 16}, "", N_("About zephLoom"),
         {.images = Small10, .image = 4, .hotImage = 4}},
        {&btnShutdown, "btnShutdown", "pnlMain", {3, 171, 16, 16}, "", N_("Exit Windows"),
         {.images = Small10, .image = 21, .hotImage = 22}},
    };
    // BuildLayout fills the fields the rows point to. The lines below dereference those fields, so
    // they have to stay after this call.
    ui::BuildLayout(*this, rows);

    btnAutoControl->Tag = 1;  // mouse-over control on
    // With the tabs on the left, the pages begin at x 20 and the left strip is left free. Below
    // the tabs, that strip holds the column of small buttons at y 123 to 187.
    pctrlMain->TabPosition = ui::TabSide::Left;
    pctrlMain->TabWidth = 49;
    pctrlMain->TabHeight = 15;
    // The options page has no tab of its own, so the user cannot click to it. Only code that sets
    // the active page can show it.
    tsToolConfig->TabVisible = false;
    // Page 0 is Control, the page order being Control, Sets, then the options page; the tab code
    // relies on the same indices.
    pctrlMain->SetActivePageIndex(0);
    sColorSelect1->SetColorValue(0x008080);  // clOlive until the snapshot or the settings say otherwise
}

// The popup's items are built in the order they appear on screen. Separators are items captioned
// "-" and named N1 to N7. The numbers run across both the top level and the Sets submenu (N4 is in
// the submenu), so every name stays distinct.
void TfrmMain::CreatePopupMenu() {
    PopupMenu = &Make<ui::PopupMenu>("PopupMenu");
    auto& items = PopupMenu->Items;
    auto separator = [&](std::vector<ui::MenuItem*>& into, int n) {
        std::string name = "N";
        name += std::to_string(n);
        auto& s = Make<ui::MenuItem>(name);
        s.SetCaption("-");
        into.push_back(&s);
    };
    mnuToggleZephLoom = AddMenuItem(items, "mnuToggleZephLoom", "Toggle zephLoom", 13);
    mnuRestoreOriginalSettings = AddMenuItem(items, "mnuRestoreOriginalSettings", "Restore Original Desktop", 11);
    separator(items, 1);
    CleanDesktop = AddMenuItem(items, "CleanDesktop", "Clear Desktop", 14);
    ToggleMinimizeAll = AddMenuItem(items, "ToggleMinimizeAll", "Minimize All", 16);
    separator(items, 2);
    pupHideIcons = AddMenuItem(items, "pupHideIcons", "Icons", 73);
    pupGadgets = AddMenuItem(items, "pupGadgets", "Gadgets", 73);
    pupTaskbar = AddMenuItem(items, "pupTaskbar", "Taskbar", 73);
    pupBackground = AddMenuItem(items, "pupBackground", "Background", 73);
    separator(items, 3);
    mnuSets = AddMenuItem(items, "mnuSets", "Sets", 9);
    // This makes mnuSet1 to mnuSet5, captioned "Set 1" to "Set 5", in the five slots of mnuSet.
    // GenerateSetsPupMenu later fills these same slots from the stored sets.
    for (int i = 0; i < 5; ++i)
        mnuSet[i] = AddMenuItem(mnuSets->Items, "mnuSet" + std::to_string(i + 1), "Set " + std::to_string(i + 1), -1);
    separator(mnuSets->Items, 4);
    mnuConfigSets = AddMenuItem(mnuSets->Items, "mnuConfigSets", "Configure Sets", 12);
    separator(items, 5);
    Configuration = AddMenuItem(items, "Configuration", "Configuration", 12);
    separator(items, 6);
    AboutZephloom1 = AddMenuItem(items, "AboutZephloom1", "About zephLoom", 4);
    Help1 = AddMenuItem(items, "Help1", "Documentation", 15);
    separator(items, 7);
    Exit1 = AddMenuItem(items, "Exit1", "Exit Program", 10);
    ShutdownWindows1 = AddMenuItem(items, "ShutdownWindows1", "Exit Windows", 22);
}

}  // namespace zl
