// The dialog's frame and the controls of its pages as designed (positions for 120 pixels per inch),
// and the arrangement of the frame in the client area once the window has its final size.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "advsettings/AdvSettingsForm.h"
#include "advsettings/AdvSettingsHotkeys.h"
#include "config/Options.h"
#include "i18n/Texts.h"
#include "ui/Layout.h"

namespace zl {

namespace {

// Design measures of the frame (120 pixels per inch).
constexpr int kMargin = 8;
constexpr int kTreeWidth = 150;
constexpr int kToolButton = 20;     // the expand and collapse buttons above the tree
constexpr int kButtonHeight = 28;   // Help, Cancel, Save Settings
constexpr int kPagesLeft = kMargin + kTreeWidth + kMargin;
constexpr int kPagesWidth = TfrmAdvSettings::kDesignWidth - kPagesLeft - kMargin;
constexpr int kHeaderHeight = 32;
constexpr int kHeaderFont = 16;
constexpr platform::Color kSkyBlue = 0xF0CAA6;  // clSkyBlue

}  // namespace

TfrmAdvSettings::TfrmAdvSettings(DialogServices services)
    : ui::Form(services.app, "frmAdvSettings", "TfrmAdvSettings"), svc(std::move(services)) {
    CreateComponents();
    CreateStorages();
    WireEvents();
    UpdateOptions();
}

// Without the dialog the features act as they did before it was made.
TfrmAdvSettings::~TfrmAdvSettings() { svc.options = config::Options{}; }

ui::TabSheet* TfrmAdvSettings::AddPage(const char* name, const char* caption, const char* header) {
    auto& page = Make<ui::TabSheet>(name, pctrlAdvConfig);
    page.SetCaption(caption);
    page.TabVisible = false;
    page.SetBounds(0, 0, kPagesWidth, 600);
    auto& hdr = Make<ui::Panel>(header, &page);
    hdr.SetBounds(0, 0, kPagesWidth, kHeaderHeight);
    hdr.SetCaption(caption);
    hdr.SetBackColor(kSkyBlue);
    hdr.SetFontHeight(kHeaderFont);
    hdr.SetFontBold(true);
    headers[pctrlAdvConfig->Pages().size()] = &hdr;
    pctrlAdvConfig->AddPage(&page);
    return &page;
}

void TfrmAdvSettings::CreateComponents() {
    SetCaption("zephLoom Advanced Configuration");
    SetBounds(0, 0, kDesignWidth, 688);
    Border = ui::BorderStyle::ToolWindow;
    SetStyle(ui::FormStyle::StayOnTop);
    AlphaBlend = true;
    // Hidden through every start (its window receives the hotkeys): on the screen once it first shows.
    ScreenWindowWhenFirstShown = true;

    CreateFrame();
    CreateGeneralPage();
    // The hotkey subsystem's page and the bindings.
    CreateHotkeysPage();
    CreateLanguagePage();
    CreateSkinStylePage();
    CreateCleanDesktopPage();
    // The sets subsystem's page.
    CreateSetsPage();
    CreateVolumePage();
}

void TfrmAdvSettings::CreateFrame() {
    using ui::ImageListKind::Small10;
    const ui::LayoutRow tree[] = {
        {&btnExpand, "btnExpand", nullptr, {kMargin, kMargin, kToolButton + 2, kToolButton}, "",
         N_("Expand Menu Tree"), {.images = Small10, .image = 17}},
        {&btnCollapse, "btnCollapse", nullptr, {kMargin + kToolButton + 4, kMargin, kToolButton + 2, kToolButton}, "",
         N_("Collapse Menu Tree"), {.images = Small10, .image = 18}},
        {&treeAdvConfig, "treeAdvConfig", nullptr, {kMargin, kMargin + kToolButton + 4, kTreeWidth, 600}, "", "",
         {.images = Small10}},
        {&pctrlAdvConfig, "pctrlAdvConfig", nullptr, {kPagesLeft, kMargin, kPagesWidth, 620}},
    };
    ui::BuildLayout(*this, tree);
    treeAdvConfig->ShowLines = false;
    treeAdvConfig->ShowButtons = false;
    treeAdvConfig->Indent = 10;

    tsGeneralSettings = AddPage("tsGeneralSettings", "General Settings", "pnlAdvCfgHdrTs0");
    tsHotkeys = AddPage("tsHotkeys", "Hotkeys", "pnlAdvCfgHdrTs1");
    tsLanguage = AddPage("tsLanguage", "Language", "pnlAdvCfgHdrTs2");
    tsSetsConfig = AddPage("tsSetsConfig", "Sets Configuration", "pnlAdvCfgHdrTs3");
    tsSkinStyle = AddPage("tsSkinStyle", "Skin Style", "pnlAdvCfgHdrTs4");
    tsCleanDesktop = AddPage("tsCleanDesktop", "Clean Desktop", "pnlAdvCfgHdrTs5");
    tsVolumeControl = AddPage("tsVolumeControl", "Volume Control", "pnlVolumeControl");
    pages = {tsGeneralSettings, tsHotkeys, tsLanguage, tsSetsConfig, tsSkinStyle, tsCleanDesktop, tsVolumeControl};
    pctrlAdvConfig->SetActivePageIndex(0);

    // Seven topics in page order, the five sets under "Sets Configuration". Only that node has an
    // image of its own (75 collapsed, 76 expanded); the selected node shows the pointer 74.
    auto& nodes = treeAdvConfig->Nodes();
    for (const char* text : {"General Settings", "Hotkeys", "Language", "Sets Configuration"})
        nodes.push_back(ui::TreeNode{text, -1, 74, 0, false});
    nodes[3].ImageIndex = 75;
    nodes[3].SelectedIndex = 76;
    for (int i = 1; i <= 5; ++i)
        nodes.push_back(ui::TreeNode{"Set" + std::to_string(i) + ": ...", -1, 74, 1, false});
    for (const char* text : {"Skin Style", "Clean Desktop", "Volume Control"})
        nodes.push_back(ui::TreeNode{text, -1, 74, 0, false});
    treeAdvConfig->NodesChanged();

    const ui::LayoutRow buttons[] = {
        {&btnHelp, "btnHelp", nullptr, {kPagesLeft, 640, 90, kButtonHeight}, N_("Help"), N_("zephLoom documentation")},
        {&btnCancel, "btnCancel", nullptr, {kDesignWidth - kMargin - 120 - 6 - 100, 640, 100, kButtonHeight},
         N_("Cancel"), N_("Exit Advanced Configuration without saving changes")},
        {&btnSave, "btnSave", nullptr, {kDesignWidth - kMargin - 120, 640, 120, kButtonHeight}, N_("Save Settings"),
         N_("Save changes and close advanced configuration"), {.disabled = true}},
    };
    ui::BuildLayout(*this, buttons);
}

// Three choices with their labels, then the toolbar's behaviour.
void TfrmAdvSettings::CreateGeneralPage() {
    constexpr int kLabelLeft = 14;
    constexpr int kFieldLeft = 178;
    constexpr int kLabelWidth = kFieldLeft - kLabelLeft - 4;
    constexpr int kFieldWidth = kPagesWidth - kFieldLeft - 8;
    constexpr int kCheckWidth = kPagesWidth - 2 * kLabelLeft;
    constexpr const char* g = "tsGeneralSettings";
    const ui::LayoutRow rows[] = {
        {&lblRunAtStartup, "lblRunAtStartup", g, {kLabelLeft, 48, kLabelWidth, 20}, N_("Run config. at Start:")},
        {&cmbRunAtStartup, "cmbRunAtStartup", g, {kFieldLeft, 44, kFieldWidth, 24}, "",
         N_("Select Start Configuration")},
        {&lblStartWithTab, "lblStartWithTab", g, {kLabelLeft, 80, kLabelWidth, 20}, N_("zephLoom Active Tab:")},
        {&cmbStartWithTab, "cmbStartWithTab", g, {kFieldLeft, 76, kFieldWidth, 24}},
        {&lblActionForExitWin, "lblActionForExitWin", g, {kLabelLeft, 106, kLabelWidth, 34},
         N_("Action for Exit \r\nWindows Button:")},
        {&cmbActionForExitWin, "cmbActionForExitWin", g, {kFieldLeft, 108, kFieldWidth, 24}, "",
         N_("Select action for Exit Windows function")},
        {&chkAutoCollapseTimer, "chkAutoCollapseTimer", g, {kLabelLeft, 149, kLabelWidth, 22},
         N_("Collapse Tool after"), N_("Auto Collapse Timer"), {.checked = true}},
        {&edtAutoCollapseTime, "edtAutoCollapseTime", g, {kFieldLeft, 148, 56, 24}, "",
         N_("Select Auto Collapse Timer value (1-20 Sec.)")},
        {&lblAutoCollapseSec, "lblAutoCollapseSec", g, {kFieldLeft + 62, 152, 60, 20}, N_("Sec.")},
        {&chkMouseControl, "chkMouseControl", g, {kLabelLeft, 178, kCheckWidth, 22}, N_("Control on MouseOver"), "",
         {.checked = true}},
        {&chkNoTabControlOnMouse, "chkNoTabControlOnMouse", g, {kLabelLeft + 20, 200, kCheckWidth - 20, 22},
         N_("No Auto Tab Switching"), "", {.checked = true}},
        {&chkHintBalloons, "chkHintBalloons", g, {kLabelLeft, 226, kCheckWidth, 22}, N_("Enable Hints"),
         N_("Enable or Disable Hints in zephLoom"), {.checked = true}},
        {&chkNoForceShowzephLoom, "chkNoForceShowzephLoom", g, {kLabelLeft, 250, kCheckWidth, 36},
         N_("Do not force zephLoom to show, if the taskbar is hidden (!)")},
        {&chkRestartOnError, "chkRestartOnError", g, {kLabelLeft, 290, kCheckWidth, 22},
         N_("Re-launch zephLoom if an error occurs."),
         N_("Sometimes it is also possible that zephLoom raises an exception (error) on your system. Such a mistake "
            "can have many causes. In this case, zephLoom works probably not properly together with a process on "
            "your system. If you enable this feature, it restarts itself to get its functionality. Attention! In "
            "some cases, this behavior can block the system. This is an experimental feature!"),
         {.hidden = true}},
    };
    ui::BuildLayout(*this, rows);

    cmbRunAtStartup->SetItems({N_("Set 1"), N_("Set 2"), N_("Set 3"), N_("Set 4"), N_("Set 5"), N_("zephLoom Only")});
    cmbRunAtStartup->SetItemIndex(5);
    cmbStartWithTab->SetItems({N_("Control Tab"), N_("Sets Tab"), N_("Last Selected Tab"), N_("Select Automatic")});
    cmbStartWithTab->SetItemIndex(3);
    cmbActionForExitWin->SetItems(
        {N_("Sleep"), N_("Hibernate"), N_("Shut Down"), N_("Sign Out / Log Off"), N_("Ask User / Show Dialog")});
    cmbActionForExitWin->SetItemIndex(0);
    edtAutoCollapseTime->MinValue = 1;
    edtAutoCollapseTime->MaxValue = 20;
    edtAutoCollapseTime->SetValue(5);
    chkNoForceShowzephLoom->WordWrap = true;
}

// What Clean Desktop is, its hotkey, its five options.
void TfrmAdvSettings::CreateCleanDesktopPage() {
    constexpr int kGroupLeft = 12;
    constexpr int kGroupWidth = kPagesWidth - 2 * kGroupLeft;
    constexpr int kOptionWidth = kGroupWidth - 28;
    constexpr const char* c = "tsCleanDesktop";
    constexpr const char* hotkey = "grpCleanDesktopHotKey";
    constexpr const char* f = "grpCleanDesktopFunctions";
    const ui::LayoutRow rows[] = {
        {&sLabel1, "sLabel1", c, {kGroupLeft + 2, 40, kGroupWidth - 4, 50},
         N_("zephLoom allows the definition of a universal function called 'Clean Desktop' to execute several "
            "Desktop activities. Set their functions to be executed here.")},
        {&grpCleanDesktopHotKey, hotkey, c, {kGroupLeft, 94, kGroupWidth, 60}, N_("Clean Desktop HotKey")},
        {&lblCleanDesktopShortCut, "lblCleanDesktopShortCut", hotkey, {14, 28, 80, 20}, N_("ShortCut:")},
        {&edthkCleanDesktop, "edthkCleanDesktop", hotkey, {96, 24, 180, 24}},
        {&ledHkClearDesktop, "ledHkClearDesktop", hotkey, {286, 27, 18, 18}, "",
         N_("Shows the state of the hotkey: \r\nred: inactive, green: active")},
        {&grpCleanDesktopFunctions, f, c, {kGroupLeft, 162, kGroupWidth, 146}, N_("Clean Desktop Functions")},
        {&chkClrDskHideIcons, "chkClrDskHideIcons", f, {14, 24, kOptionWidth, 22}, N_("Hide Icons"), "",
         {.checked = true}},
        {&chkClrDskHideGadgets, "chkClrDskHideGadgets", f, {14, 47, kOptionWidth, 22}, N_("Hide Gadgets"), "",
         {.checked = true}},
        {&chkClnDskHideTaskbar, "chkClnDskHideTaskbar", f, {14, 70, kOptionWidth, 22}, N_("Hide Taskbar"), "",
         {.checked = true}},
        {&chkClrDskMinimizeAll, "chkClrDskMinimizeAll", f, {14, 93, kOptionWidth, 22}, N_("Minimize Applications"),
         "", {.checked = true}},
        {&chkClnDskHideWallpaper, "chkClnDskHideWallpaper", f, {14, 116, kOptionWidth, 22},
         N_("Disable Wallpaper/ Change Color")},
        // A second explanation the dialog does not show.
        {&sLabel3, "sLabel3", c, {kGroupLeft + 2, 312, kGroupWidth - 4, 20}},
    };
    ui::BuildLayout(*this, rows);
    edthkCleanDesktop->SetHotKey(24644);
}

void TfrmAdvSettings::ArrangeFrame(int ppi) {
    const auto S = [ppi](int v) { return static_cast<int>(std::lround(static_cast<double>(v) * ppi / 120.0)); };
    // The window's own frame, as the live window has it (none without one).
    int clientW = Width(), clientH = Height();
    if (Handle() != platform::kNoWindow) {
        const platform::Rect window = svc.os.windows.WindowRect(Handle());
        const platform::Rect client = svc.os.windows.ClientRectOnScreen(Handle());
        if (!window.Empty() && !client.Empty()) {
            const int frameW = window.Width() - client.Width();
            const int frameH = window.Height() - client.Height();
            // The designed width is the client area's.
            SetWidth(S(kDesignWidth) + frameW);
            clientW = S(kDesignWidth);
            clientH = Height() - frameH;
        }
    }
    const int margin = S(kMargin);
    const int buttonTop = clientH - margin - S(kButtonHeight);
    const int bodyBottom = buttonTop - margin;

    treeAdvConfig->SetBounds(margin, S(kMargin + kToolButton + 4), S(kTreeWidth),
                             std::max(bodyBottom - S(kMargin + kToolButton + 4), 0));
    const int pagesLeft = S(kPagesLeft);
    const int pagesWidth = std::max(clientW - pagesLeft - margin, 0);
    pctrlAdvConfig->SetBounds(pagesLeft, margin, pagesWidth, std::max(bodyBottom - margin, 0));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i]->SetBounds(0, 0, pagesWidth, pctrlAdvConfig->Height());
        headers[i]->SetWidth(pagesWidth);
    }

    btnHelp->SetBounds(pagesLeft, buttonTop, S(90), S(kButtonHeight));
    btnSave->SetBounds(clientW - margin - S(120), buttonTop, S(120), S(kButtonHeight));
    btnCancel->SetBounds(btnSave->Left() - S(6) - S(100), buttonTop, S(100), S(kButtonHeight));
}

}  // namespace zl
