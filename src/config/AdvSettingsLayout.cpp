// The dialog's frame and the controls of its pages as designed (positions for 120 pixels per inch),
// and the arrangement of the frame in the client area once the window has its final size.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/Program.h"
#include "config/AdvSettingsForm.h"
#include "i18n/Texts.h"

namespace zl {

namespace {

// Design measures of the frame (120 pixels per inch).
constexpr int kMargin = 8;
constexpr int kTreeWidth = 150;
constexpr int kToolButton = 20;     // the expand and collapse buttons above the tree
constexpr int kButtonHeight = 28;   // Help, Cancel, Save Settings
// Left edge of the page control: the margin, the tree's width and a second margin, 8 + 150 + 8 =
// 166.
constexpr int kPagesLeft = kMargin + kTreeWidth + kMargin;
// The pages fill the rest of the design width less the right margin, 543 − 166 − 8 = 369. Every
// page, header and field width below is measured from this.
constexpr int kPagesWidth = TfrmAdvSettings::kDesignWidth - kPagesLeft - kMargin;
constexpr int kHeaderHeight = 32;
constexpr int kHeaderFont = 16;
constexpr platform::Color kSkyBlue = 0xF0CAA6;  // clSkyBlue

}  // namespace

// Makes every control and page first; the storages, the event wiring and UpdateOptions then run in
// that order, on a form whose controls already exist.
TfrmAdvSettings::TfrmAdvSettings(Program& program)
    : ui::Form(program.app, "frmAdvSettings", "TfrmAdvSettings"), prog(program) {
    CreateComponents();
    CreateStorages();
    WireEvents();
    UpdateOptions();
}

// Without the dialog the features act as they did before it was made.
TfrmAdvSettings::~TfrmAdvSettings() { prog.options = config::Options{}; }

// Adds a page to the page control with its tab hidden and a bold sky-blue header panel across its
// top that repeats the caption, and returns the page.
ui::TabSheet* TfrmAdvSettings::AddPage(const char* name, const char* caption, const char* header) {
    auto& page = Make<ui::TabSheet>(name, pctrlAdvConfig);
    page.SetCaption(caption);
    page.TabVisible = false;
    // 600 is only a starting height; ArrangeFrame later gives each page the page control's width
    // and height.
    page.SetBounds(0, 0, kPagesWidth, 600);
    auto& hdr = Make<ui::Panel>(header, &page);
    hdr.SetBounds(0, 0, kPagesWidth, kHeaderHeight);
    hdr.SetCaption(caption);
    hdr.SetBackColor(kSkyBlue);
    hdr.SetFontHeight(kHeaderFont);
    hdr.SetFontBold(true);
    // Pages().size() is read before the page is added, so the first page's header goes to
    // headers[0], the second's to headers[1], and so on. Swapping this line with the next would
    // shift every header one slot up.
    headers[pctrlAdvConfig->Pages().size()] = &hdr;
    pctrlAdvConfig->AddPage(&page);
    return &page;
}

// Builds the frame and the pages at their 120 pixels per inch design positions. FormCreate scales
// them to the screen, and ArrangeFrame refits the frame to the window's final size.
void TfrmAdvSettings::CreateComponents() {
    SetCaption("zephLoom Advanced Configuration");
    // The design height; FormCreate sets the height to kHeight afterwards.
    SetBounds(0, 0, kDesignWidth, 688);
    Border = ui::BorderStyle::ToolWindow;
    SetStyle(ui::FormStyle::StayOnTop);
    AlphaBlend = true;
    // Hidden through every start (its window receives the hotkeys): on the screen once it first shows.
    ScreenWindowWhenFirstShown = true;

    // ---- frame ----
    btnExpand = &Make<ui::Button>("btnExpand", nullptr);
    btnExpand->SetBounds(kMargin, kMargin, kToolButton + 2, kToolButton);
    btnExpand->SetHint("Expand Menu Tree");
    btnExpand->Images = ui::ImageListKind::Small10;
    btnExpand->SetImageIndex(17);
    btnCollapse = &Make<ui::Button>("btnCollapse", nullptr);
    // Left 8 + 20 + 4 = 32, two pixels right of the expand button, which ends at 8 + 22 = 30.
    btnCollapse->SetBounds(kMargin + kToolButton + 4, kMargin, kToolButton + 2, kToolButton);
    btnCollapse->SetHint("Collapse Menu Tree");
    btnCollapse->Images = ui::ImageListKind::Small10;
    btnCollapse->SetImageIndex(18);

    treeAdvConfig = &Make<ui::TreeView>("treeAdvConfig", nullptr);
    // Top 8 + 20 + 4 = 32, four pixels below the buttons' bottom edge at 28. ArrangeFrame keeps
    // this top and changes only the height.
    treeAdvConfig->SetBounds(kMargin, kMargin + kToolButton + 4, kTreeWidth, 600);
    treeAdvConfig->Images = ui::ImageListKind::Small10;
    treeAdvConfig->ShowLines = false;
    treeAdvConfig->ShowButtons = false;
    treeAdvConfig->Indent = 10;

    pctrlAdvConfig = &Make<ui::PageControl>("pctrlAdvConfig", nullptr);
    // The page control starts at the top margin, right of the tree, and keeps its 620 height until
    // ArrangeFrame sizes it.
    pctrlAdvConfig->SetBounds(kPagesLeft, kMargin, kPagesWidth, 620);
    tsGeneralSettings = AddPage("tsGeneralSettings", "General Settings", "pnlAdvCfgHdrTs0");
    tsHotkeys = AddPage("tsHotkeys", "Hotkeys", "pnlAdvCfgHdrTs1");
    tsLanguage = AddPage("tsLanguage", "Language", "pnlAdvCfgHdrTs2");
    tsSetsConfig = AddPage("tsSetsConfig", "Sets Configuration", "pnlAdvCfgHdrTs3");
    tsSkinStyle = AddPage("tsSkinStyle", "Skin Style", "pnlAdvCfgHdrTs4");
    tsCleanDesktop = AddPage("tsCleanDesktop", "Clean Desktop", "pnlAdvCfgHdrTs5");
    tsVolumeControl = AddPage("tsVolumeControl", "Volume Control", "pnlVolumeControl");
    // Same order as the AddPage calls, so pages[i] and headers[i] belong to one page; ArrangeFrame
    // walks both together.
    pages = {tsGeneralSettings, tsHotkeys, tsLanguage, tsSetsConfig, tsSkinStyle, tsCleanDesktop, tsVolumeControl};
    pctrlAdvConfig->SetActivePageIndex(0);

    // Seven topics in page order, the five sets under "Sets Configuration". Only that node has an
    // image of its own (75 collapsed, 76 expanded); the selected node shows the pointer 74.
    auto& nodes = treeAdvConfig->Nodes();
    for (const char* text : {"General Settings", "Hotkeys", "Language", "Sets Configuration"})
        nodes.push_back(ui::TreeNode{text, -1, 74, 0, false});
    nodes[3].ImageIndex = 75;
    nodes[3].SelectedIndex = 76;
    // Nodes 4 to 8, one level under node 3. FormCreate replaces each "..." with the stored set
    // name, writing set i at node i + 4.
    for (int i = 1; i <= 5; ++i)
        nodes.push_back(ui::TreeNode{"Set" + std::to_string(i) + ": ...", -1, 74, 1, false});
    // Nodes 9 to 11, so the tree holds twelve nodes for the seven pages.
    for (const char* text : {"Skin Style", "Clean Desktop", "Volume Control"})
        nodes.push_back(ui::TreeNode{text, -1, 74, 0, false});
    treeAdvConfig->NodesChanged();

    btnHelp = &Make<ui::Button>("btnHelp", nullptr);
    btnHelp->SetBounds(kPagesLeft, 640, 90, kButtonHeight);
    btnHelp->SetCaption("Help");
    btnHelp->SetHint("zephLoom documentation");
    btnCancel = &Make<ui::Button>("btnCancel", nullptr);
    // Laid out from the right edge: Save spans 415 to 535 (543 − 8 − 120) and Cancel 309 to 409,
    // six pixels to its left. ArrangeFrame keeps the same relation.
    btnCancel->SetBounds(kDesignWidth - kMargin - 120 - 6 - 100, 640, 100, kButtonHeight);
    btnCancel->SetCaption("Cancel");
    btnCancel->SetHint("Exit Advanced Configuration without saving changes");
    btnSave = &Make<ui::Button>("btnSave", nullptr);
    btnSave->SetBounds(kDesignWidth - kMargin - 120, 640, 120, kButtonHeight);
    btnSave->SetCaption("Save Settings");
    btnSave->SetHint("Save changes and close advanced configuration");
    btnSave->SetEnabled(false);

    // Sets the items before the index, so the index picks one of the new items; the combo is
    // returned for the caller to keep.
    auto combo = [&](const char* name, ui::Control* parent, int left, int top, int width,
                     std::vector<std::string> items, int index) {
        auto& c = Make<ui::ComboBox>(name, parent);
        c.SetBounds(left, top, width, 24);
        c.SetItems(std::move(items));
        c.SetItemIndex(index);
        return &c;
    };
    auto check = [&](const char* name, ui::Control* parent, int left, int top, int width, const char* caption,
                     bool checked) {
        auto& c = Make<ui::CheckBox>(name, parent);
        c.SetBounds(left, top, width, 22);
        c.SetCaption(caption);
        c.SetChecked(checked);
        return &c;
    };
    auto label = [&](const char* name, ui::Control* parent, int left, int top, int width, int height,
                     const char* caption) {
        auto& l = Make<ui::Label>(name, parent);
        l.SetBounds(left, top, width, height);
        l.SetCaption(caption);
        return &l;
    };

    // ---- General Settings: three choices with their labels, then the toolbar's behaviour ----
    auto* g = tsGeneralSettings;
    constexpr int kLabelLeft = 14;
    constexpr int kFieldLeft = 178;
    // 369 − 178 − 8 = 183: fields run from 178 to 8 pixels short of the page's right edge.
    constexpr int kFieldWidth = kPagesWidth - kFieldLeft - 8;
    // Labels are 178 − 14 − 4 = 160 wide and end four pixels before the field column.
    lblRunAtStartup = label("lblRunAtStartup", g, kLabelLeft, 48, kFieldLeft - kLabelLeft - 4, 20,
                            N_("Run config. at Start:"));
    // Index 5 preselects the last item, "zephLoom Only".
    cmbRunAtStartup = combo("cmbRunAtStartup", g, kFieldLeft, 44, kFieldWidth,
                            {N_("Set 1"), N_("Set 2"), N_("Set 3"), N_("Set 4"), N_("Set 5"), N_("zephLoom Only")}, 5);
    cmbRunAtStartup->SetHint("Select Start Configuration");
    lblStartWithTab = label("lblStartWithTab", g, kLabelLeft, 80, kFieldLeft - kLabelLeft - 4, 20,
                            N_("zephLoom Active Tab:"));
    cmbStartWithTab = combo("cmbStartWithTab", g, kFieldLeft, 76, kFieldWidth,
                            {N_("Control Tab"), N_("Sets Tab"), N_("Last Selected Tab"), N_("Select Automatic")}, 3);
    lblActionForExitWin = label("lblActionForExitWin", g, kLabelLeft, 106, kFieldLeft - kLabelLeft - 4, 34,
                                N_("Action for Exit \r\nWindows Button:"));
    cmbActionForExitWin = combo("cmbActionForExitWin", g, kFieldLeft, 108, kFieldWidth,
                                {N_("Sleep"), N_("Hibernate"), N_("Shut Down"), N_("Sign Out / Log Off"), N_("Ask User / Show Dialog")}, 0);
    cmbActionForExitWin->SetHint("Select action for Exit Windows function");

    // 341 wide: the page width less the label indent on both sides.
    constexpr int kCheckWidth = kPagesWidth - 2 * kLabelLeft;
    chkAutoCollapseTimer = check("chkAutoCollapseTimer", g, kLabelLeft, 149, kFieldLeft - kLabelLeft - 4,
                                 N_("Collapse Tool after"), true);
    chkAutoCollapseTimer->SetHint("Auto Collapse Timer");
    edtAutoCollapseTime = &Make<ui::SpinEdit>("edtAutoCollapseTime", g);
    edtAutoCollapseTime->SetBounds(kFieldLeft, 148, 56, 24);
    // Range 1 to 20 with 5 preselected, in the seconds the hint names.
    edtAutoCollapseTime->MinValue = 1;
    edtAutoCollapseTime->MaxValue = 20;
    edtAutoCollapseTime->SetValue(5);
    edtAutoCollapseTime->SetHint("Select Auto Collapse Timer value (1-20 Sec.)");
    lblAutoCollapseSec = label("lblAutoCollapseSec", g, kFieldLeft + 62, 152, 60, 20, N_("Sec."));
    chkMouseControl = check("chkMouseControl", g, kLabelLeft, 178, kCheckWidth, N_("Control on MouseOver"), true);
    // Set 20 pixels further in and 20 narrower than the checks around it, under chkMouseControl.
    chkNoTabControlOnMouse = check("chkNoTabControlOnMouse", g, kLabelLeft + 20, 200, kCheckWidth - 20,
                                   N_("No Auto Tab Switching"), true);
    chkHintBalloons = check("chkHintBalloons", g, kLabelLeft, 226, kCheckWidth, N_("Enable Hints"), true);
    chkHintBalloons->SetHint("Enable or Disable Hints in zephLoom");
    chkNoForceShowzephLoom = check("chkNoForceShowzephLoom", g, kLabelLeft, 250, kCheckWidth,
                                   N_("Do not force zephLoom to show, if the taskbar is hidden (!)"), false);
    // Taller and word-wrapped so the long caption can take two lines. The next check starts at
    // 290, four pixels below this one's bottom at 250 + 36.
    chkNoForceShowzephLoom->SetHeight(36);
    chkNoForceShowzephLoom->WordWrap = true;
    chkRestartOnError = check("chkRestartOnError", g, kLabelLeft, 290, kCheckWidth,
                              N_("Re-launch zephLoom if an error occurs."), false);
    chkRestartOnError->SetHint(
        "Sometimes it is also possible that zephLoom raises an exception (error) on your system. Such a mistake "
        "can have many causes. In this case, zephLoom works probably not properly together with a process on your "
        "system. If you enable this feature, it restarts itself to get its functionality. Attention! In some "
        "cases, this behavior can block the system. This is an experimental feature!");
    chkRestartOnError->SetVisible(false);

    // ---- Hotkeys (the hotkey subsystem's page and the bindings) ----
    CreateHotkeysPage();

    // ---- Language ----
    CreateLanguagePage();

    // ---- Skin Style ----
    CreateSkinStylePage();

    // ---- Clean Desktop: what it is, its hotkey, its five options ----
    auto* c = tsCleanDesktop;
    constexpr int kGroupLeft = 12;
    // 345 wide: both group boxes keep a 12-pixel margin on each side of the 369-wide page.
    constexpr int kGroupWidth = kPagesWidth - 2 * kGroupLeft;
    sLabel1 = label("sLabel1", c, kGroupLeft + 2, 40, kGroupWidth - 4, 50,
                    N_("zephLoom allows the definition of a universal function called 'Clean Desktop' to execute "
                       "several Desktop activities. Set their functions to be executed here."));
    grpCleanDesktopHotKey = &Make<ui::GroupBox>("grpCleanDesktopHotKey", c);
    grpCleanDesktopHotKey->SetBounds(kGroupLeft, 94, kGroupWidth, 60);
    grpCleanDesktopHotKey->SetCaption("Clean Desktop HotKey");
    lblCleanDesktopShortCut = label("lblCleanDesktopShortCut", grpCleanDesktopHotKey, 14, 28, 80, 20, N_("ShortCut:"));
    edthkCleanDesktop = &Make<ui::HotKeyEdit>("edthkCleanDesktop", grpCleanDesktopHotKey);
    edthkCleanDesktop->SetBounds(96, 24, 180, 24);
    edthkCleanDesktop->SetHotKey(24644);
    ledHkClearDesktop = &Make<ui::Lamp>("ledHkClearDesktop", grpCleanDesktopHotKey);
    ledHkClearDesktop->SetBounds(286, 27, 18, 18);
    ledHkClearDesktop->SetHint("Shows the state of the hotkey: \r\nred: inactive, green: active");
    grpCleanDesktopFunctions = &Make<ui::GroupBox>("grpCleanDesktopFunctions", c);
    grpCleanDesktopFunctions->SetBounds(kGroupLeft, 162, kGroupWidth, 146);
    grpCleanDesktopFunctions->SetCaption("Clean Desktop Functions");
    auto* f = grpCleanDesktopFunctions;
    constexpr int kOptionWidth = kGroupWidth - 28;
    // The five options sit 23 pixels apart, with tops from 24 to 116, inside the 146-high group.
    chkClrDskHideIcons = check("chkClrDskHideIcons", f, 14, 24, kOptionWidth, N_("Hide Icons"), true);
    chkClrDskHideGadgets = check("chkClrDskHideGadgets", f, 14, 47, kOptionWidth, N_("Hide Gadgets"), true);
    chkClnDskHideTaskbar = check("chkClnDskHideTaskbar", f, 14, 70, kOptionWidth, N_("Hide Taskbar"), true);
    chkClrDskMinimizeAll = check("chkClrDskMinimizeAll", f, 14, 93, kOptionWidth, N_("Minimize Applications"), true);
    chkClnDskHideWallpaper =
        check("chkClnDskHideWallpaper", f, 14, 116, kOptionWidth, N_("Disable Wallpaper/ Change Color"), false);
    // A second explanation the dialog does not show.
    sLabel3 = label("sLabel3", c, kGroupLeft + 2, 312, kGroupWidth - 4, 20, "");

    // ---- Sets Configuration (the sets subsystem's page) ----
    CreateSetsPage();

    // ---- Volume Control ----
    CreateVolumePage();
}

// Fits the frame to the window after scaling. Every design measure passes through S, which rounds
// v × ppi / 120; at 96 ppi the margin S(8) = lround(6.4) = 6 and the width S(543) = lround(434.4)
// = 434.
void TfrmAdvSettings::ArrangeFrame(int ppi) {
    const auto S = [ppi](int v) { return static_cast<int>(std::lround(static_cast<double>(v) * ppi / 120.0)); };
    // The window's own frame, as the live window has it (none without one).
    int clientW = Width(), clientH = Height();
    // When there is no window, or either rectangle is empty, the client size stays the form's own
    // Width and Height.
    if (Handle() != platform::kNoWindow) {
        const platform::Rect window = prog.os.windows.WindowRect(Handle());
        const platform::Rect client = prog.os.windows.ClientRectOnScreen(Handle());
        if (!window.Empty() && !client.Empty()) {
            // The frame is what the window adds around its client area; a 551-wide window with a
            // 543-wide client gives frameW 8.
            const int frameW = window.Width() - client.Width();
            const int frameH = window.Height() - client.Height();
            // The designed width is the client area's.
            SetWidth(S(kDesignWidth) + frameW);
            clientW = S(kDesignWidth);
            // Only the width is reset. The height keeps its value, and the client height is
            // whatever remains inside the frame.
            clientH = Height() - frameH;
        }
    }
    const int margin = S(kMargin);
    // Measured from the bottom up. With a client height of 400 at 120 ppi, the buttons sit at 400
    // − 8 − 28 = 364 and the body ends at 356.
    const int buttonTop = clientH - margin - S(kButtonHeight);
    const int bodyBottom = buttonTop - margin;

    treeAdvConfig->SetBounds(margin, S(kMargin + kToolButton + 4), S(kTreeWidth),
                             std::max(bodyBottom - S(kMargin + kToolButton + 4), 0));
    const int pagesLeft = S(kPagesLeft);
    const int pagesWidth = std::max(clientW - pagesLeft - margin, 0);
    // The page control spans from the top margin to the body's bottom, 356 − 8 = 348 high in that
    // example.
    pctrlAdvConfig->SetBounds(pagesLeft, margin, pagesWidth, std::max(bodyBottom - margin, 0));
    // Each page takes the page control's size and each header the page width, so the headers stay
    // as wide as their pages.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i]->SetBounds(0, 0, pagesWidth, pctrlAdvConfig->Height());
        headers[i]->SetWidth(pagesWidth);
    }

    btnHelp->SetBounds(pagesLeft, buttonTop, S(90), S(kButtonHeight));
    // Save is placed first because Cancel's left is measured from Save's. At 543 wide and 120 ppi
    // this puts Save at 415 and Cancel at 309, as designed.
    btnSave->SetBounds(clientW - margin - S(120), buttonTop, S(120), S(kButtonHeight));
    btnCancel->SetBounds(btnSave->Left() - S(6) - S(100), buttonTop, S(100), S(kButtonHeight));
}

}  // namespace zl
