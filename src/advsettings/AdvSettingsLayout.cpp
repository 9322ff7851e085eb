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
