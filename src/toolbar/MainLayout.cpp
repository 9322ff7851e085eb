// The toolbar window's components as designed (positions for 120 pixels per inch).
#include <string>

#include "app/Program.h"
#include "i18n/Texts.h"
#include "toolbar/ElementsView.h"
#include "toolbar/MainForm.h"

namespace zl {

TfrmMain::TfrmMain(Program& program) : ui::Form(program.app, "frmMain", "TfrmMain"), prog(program) {
    CreateComponents();
    CreateStorage();
    WireEvents();
    prog.elements.SetView(this);
}

TfrmMain::~TfrmMain() {
    // The application and the skin engine outlive the window: they must not call into it any more.
    prog.app.OnIdle = nullptr;
    prog.app.OnMessage = nullptr;
    prog.Skins.OnBeforeChange = nullptr;
    prog.elements.StopWatchingDesktop();
    prog.elements.SetView(nullptr);
}

ui::MenuItem* TfrmMain::AddMenuItem(std::vector<ui::MenuItem*>& into, const std::string& name,
                                    const std::string& caption, int image) {
    auto& item = Make<ui::MenuItem>(name);
    item.SetCaption(caption);
    item.ImageIndex = image;
    into.push_back(&item);
    return &item;
}

void TfrmMain::CreateComponents() {
    SetCaption("zephLoom");
    SetBounds(0, 0, kWidth, kExpandedHeight);
    Border = ui::BorderStyle::None;
    AlphaBlend = true;
    DropShadow = true;
    // The toolbar shows at every start: its buttons' windows can follow its first paint.
    ButtonWindowsAfterFirstPaint = true;

    pnlMain = &Make<ui::Panel>("pnlMain", nullptr);
    pnlMain->SetBounds(0, 0, kWidth, kExpandedHeight);

    auto headButton = [&](const char* name, int left, int width, const char* hint, int image) {
        auto& b = Make<ui::Button>(name, pnlMain);
        b.SetBounds(left, 2, width, 16);
        b.SetHint(hint);
        b.Images = ui::ImageListKind::Small10;
        b.SetImageIndex(image);
        b.SetHotImageIndex(image);
        return &b;
    };
    // Images of the light variant; the skin switches them (default row).
    btnPopupMenu = headButton("btnPopupMenu", 3, 16, N_("zephLoom Menu"), 3);
    btnHead = headButton("btnHead", 18, 42,
                         N_("Click short to Expand/Collapse zephLoom, or click, hold and drag to move it."), 1);
    btnHead->Images = ui::ImageListKind::Head;
    btnHead->SetHotImageIndex(0);
    btnRestoreOriginalSettings = headButton("btnRestoreOriginalSettings", 60, 16, N_("Restore original desktop settings"), 11);
    btnKiosk = headButton("btnKiosk", 74, 16, "", 27);
    btnKiosk->SetVisible(false);
    btnAutoControl = headButton("btnAutoControl", 89, 16, N_("Click to turn MouseOver-control ON/OFF"), 6);
    btnAutoControl->Tag = 1;  // mouse-over control on
    btnTray = headButton("btnTray", 104, 16, N_("Minimize to Tray"), 2);

    pctrlMain = &Make<ui::PageControl>("pctrlMain", pnlMain);
    pctrlMain->SetBounds(0, 20, kWidth, kExpandedHeight - 20);
    // Tabs down the left side, several rows, above the column of small buttons.
    pctrlMain->TabPosition = ui::TabSide::Left;
    pctrlMain->TabWidth = 49;
    pctrlMain->TabHeight = 15;
    tsMainControl = &Make<ui::TabSheet>("tsMainControl", pctrlMain);
    tsMainControl->SetCaption("Control");
    tsSets = &Make<ui::TabSheet>("tsSets", pctrlMain);
    tsSets->SetCaption("Sets");
    tsToolConfig = &Make<ui::TabSheet>("tsToolConfig", pctrlMain);
    tsToolConfig->TabVisible = false;
    for (auto* page : {tsMainControl, tsSets, tsToolConfig}) {
        page->SetBounds(20, 0, 100, kExpandedHeight - 20);
        pctrlMain->AddPage(page);
    }
    pctrlMain->SetActivePageIndex(0);

    auto elementButton = [&](const char* name, const char* caption, int top) {
        auto& b = Make<ui::Button>(name, tsMainControl);
        b.SetBounds(3, top, 94, 30);
        b.SetCaption(caption);
        b.Images = ui::ImageListKind::Small10;
        b.SetImageIndex(73);
        return &b;
    };
    btnIcons = elementButton("btnIcons", N_("Icons"), 1);
    btnGadgets = elementButton("btnGadgets", N_("Gadgets"), 34);
    btnTaskbar = elementButton("btnTaskbar", N_("Taskbar"), 67);
    btnBackground = elementButton("btnBackground", N_("Background"), 100);

    btnCleanDesktop = &Make<ui::Button>("btnCleanDesktop", tsMainControl);
    btnCleanDesktop->SetBounds(3, 133, 30, 27);
    btnCleanDesktop->Images = ui::ImageListKind::Icons16;
    btnCleanDesktop->SetImageIndex(2);
    btnCleanDesktop->SetHotImageIndex(14);
    btnCleanDesktop->SetHint("Clean Desktop");
    btnMinimizeAll = &Make<ui::Button>("btnMinimizeAll", tsMainControl);
    btnMinimizeAll->SetBounds(35, 133, 30, 27);
    btnMinimizeAll->Images = ui::ImageListKind::Icons16;
    btnMinimizeAll->SetImageIndex(3);
    btnMinimizeAll->SetHotImageIndex(16);
    btnMinimizeAll->SetHint("Minimize All");
    sColorSelect1 = &Make<ui::ColorSelect>("sColorSelect1", tsMainControl);
    sColorSelect1->SetBounds(67, 133, 30, 27);
    sColorSelect1->SetHint("Change desktop color \r\n(Disable original Background first)");
    sColorSelect1->SetColorValue(0x008080);  // clOlive until the snapshot or the settings say otherwise
    sColorSelect1->SetEnabled(false);
    imgBgColorSel = &Make<ui::Label>("imgBgColorSel", tsMainControl);
    imgBgColorSel->SetBounds(67, 133, 16, 16);
    imgBgColorSel->Images = ui::ImageListKind::Icons16;

    for (int i = 0; i < 5; ++i) {
        auto& b = Make<ui::Button>("btnSet" + std::to_string(i + 1), tsSets);
        b.SetBounds(3, 1 + 32 * i, 94, 32);
        b.SetCaption("...");
        // The caption is the set's name as the user typed it, "&" and all.
        b.ShowAccelChar = false;
        btnSet[i] = &b;
    }

    chkStayOnTop = &Make<ui::CheckBox>("chkStayOnTop", tsToolConfig);
    chkStayOnTop->SetBounds(5, 2, 89, 17);
    chkStayOnTop->SetCaption("Stay on Top");
    chkStayOnTop->SetHint("zephLoom allways in foreground");
    grpStart = &Make<ui::GroupBox>("grpStart", tsToolConfig);
    grpStart->SetBounds(5, 20, 89, 115);
    grpStart->SetCaption("Start...");
    auto startOption = [&](auto* ctl, const char* caption, const char* hint, int top) {
        ctl->SetBounds(3, top, 83, 17);
        ctl->SetCaption(caption);
        ctl->SetHint(hint);
        return ctl;
    };
    rbtnStartCollapsed = startOption(&Make<ui::RadioButton>("rbtnStartCollapsed", grpStart), N_("Collapsed"), "", 18);
    rbtnStartExpanded = startOption(&Make<ui::RadioButton>("rbtnStartExpanded", grpStart), N_("Expanded"), "", 34);
    rbtnStartInTray = startOption(&Make<ui::RadioButton>("rbtnStartInTray", grpStart), N_("in Tray"), "", 50);
    chkAutoStart = startOption(&Make<ui::CheckBox>("chkAutoStart", grpStart), N_("Autostart"), N_("Start zephLoom with Windows"), 71);
    chkMinApplications = startOption(&Make<ui::CheckBox>("chkMinApplications", grpStart), N_("Minimize all"),
                                     N_("Minimize all other applications if starts zephLoom"), 88);
    btnAdvSettings = &Make<ui::Button>("btnAdvSettings", tsToolConfig);
    btnAdvSettings->SetBounds(7, 139, 87, 25);
    btnAdvSettings->SetCaption("Advanced");
    btnAdvSettings->SetHint("zephLoom advanced configuration");
    btnAdvSettings->Images = ui::ImageListKind::Icons16;
    btnAdvSettings->SetImageIndex(5);
    // Defaults of the stored start options.
    chkStayOnTop->SetChecked(true);
    rbtnStartExpanded->SetChecked(true);

    auto sideButton = [&](const char* name, int top, const char* hint, int image) {
        auto& b = Make<ui::Button>(name, pnlMain);
        b.SetBounds(3, top, 16, 16);
        b.SetHint(hint);
        b.Images = ui::ImageListKind::Small10;
        b.SetImageIndex(image);
        b.SetHotImageIndex(image);
        return &b;
    };
    btnConfigSets = sideButton("btnConfigSets", 123, N_("zephLoom Configuration"), 12);
    btnHelp = sideButton("btnHelp", 139, N_("zephLoom Help"), 15);
    btnInfo = sideButton("btnInfo", 155, N_("About zephLoom"), 4);
    btnShutdown = sideButton("btnShutdown", 171, N_("Exit Windows"), 21);
    btnShutdown->SetHotImageIndex(22);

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

    TrayIcon = &Make<ui::TrayIcon>("TrayIcon");
    TrayIcon->SetHint("zephLoom utility");
    TrayIcon->Menu = PopupMenu;

    tAppIdle = &Make<ui::Timer>("tAppIdle");
    tAppIdle->SetInterval(5000);
    tBtnHead = &Make<ui::Timer>("tBtnHead");
    tBtnHead->SetInterval(200);
    tBlinkRestorebtn = &Make<ui::Timer>("tBlinkRestorebtn");
    tBlinkRestorebtn->SetInterval(1000);
    tDesktopState = &Make<ui::Timer>("tDesktopState");
    tDesktopState->SetInterval(desktop::kDesktopStateSafetyNetMs);
}

}  // namespace zl
