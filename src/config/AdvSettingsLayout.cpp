// The dialog's frame and the controls of its pages as designed (positions for 120 pixels per inch).
#include <string>

#include "app/Program.h"
#include "config/AdvSettingsForm.h"

namespace zl {

TfrmAdvSettings::TfrmAdvSettings(Program& program)
    : ui::Form(program.app, "frmAdvSettings", "TfrmAdvSettings"), prog(program) {
    CreateComponents();
    CreateStorages();
}

TfrmAdvSettings::~TfrmAdvSettings() = default;

ui::TabSheet* TfrmAdvSettings::AddPage(const char* name, const char* caption, const char* header) {
    auto& page = Make<ui::TabSheet>(name, pctrlAdvConfig);
    page.SetCaption(caption);
    page.TabVisible = false;
    page.SetBounds(0, 0, 380, 600);
    auto& hdr = Make<ui::Panel>(header, &page);
    hdr.SetBounds(0, 0, 380, 30);
    hdr.SetCaption(caption);
    pctrlAdvConfig->AddPage(&page);
    return &page;
}

ui::HotKeyEdit* TfrmAdvSettings::AddHotKey(ui::Control* parent, const char* name, int top) {
    auto& hk = Make<ui::HotKeyEdit>(name, parent);
    hk.SetBounds(150, top, 150, 22);
    return &hk;
}

void TfrmAdvSettings::CreateComponents() {
    SetCaption("zephLoom Advanced Configuration");
    SetBounds(0, 0, kDesignWidth, 688);
    Border = ui::BorderStyle::ToolWindow;
    SetStyle(ui::FormStyle::StayOnTop);
    AlphaBlend = true;

    btnExpand = &Make<ui::Button>("btnExpand", nullptr);
    btnExpand->SetBounds(5, 5, 16, 16);
    btnExpand->SetHint("Expand Menu Tree");
    btnCollapse = &Make<ui::Button>("btnCollapse", nullptr);
    btnCollapse->SetBounds(25, 5, 16, 16);
    btnCollapse->SetHint("Collapse Menu Tree");
    treeAdvConfig = &Make<ui::TreeView>("treeAdvConfig", nullptr);
    treeAdvConfig->SetBounds(5, 25, 150, 340);

    pctrlAdvConfig = &Make<ui::PageControl>("pctrlAdvConfig", nullptr);
    pctrlAdvConfig->SetBounds(160, 5, 380, 360);
    tsGeneralSettings = AddPage("tsGeneralSettings", "General Settings", "pnlAdvCfgHdrTs0");
    tsHotkeys = AddPage("tsHotkeys", "Hotkeys", "pnlAdvCfgHdrTs1");
    tsLanguage = AddPage("tsLanguage", "Language", "pnlAdvCfgHdrTs2");
    tsSetsConfig = AddPage("tsSetsConfig", "Sets Configuration", "pnlAdvCfgHdrTs3");
    tsSkinStyle = AddPage("tsSkinStyle", "Skin Style", "pnlAdvCfgHdrTs4");
    tsCleanDesktop = AddPage("tsCleanDesktop", "Clean Desktop", "pnlAdvCfgHdrTs5");
    tsVolumeControl = AddPage("tsVolumeControl", "Volume Control", "pnlVolumeControl");
    pages = {tsGeneralSettings, tsHotkeys, tsLanguage, tsSetsConfig, tsSkinStyle, tsCleanDesktop, tsVolumeControl};
    pctrlAdvConfig->SetActivePageIndex(0);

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

    btnHelp = &Make<ui::Button>("btnHelp", nullptr);
    btnHelp->SetBounds(160, 372, 100, 28);
    btnHelp->SetCaption("Help");
    btnHelp->SetHint("zephLoom documentation");
    btnCancel = &Make<ui::Button>("btnCancel", nullptr);
    btnCancel->SetBounds(300, 372, 100, 28);
    btnCancel->SetCaption("Cancel");
    btnCancel->SetHint("Exit Advanced Configuration without saving changes");
    btnSave = &Make<ui::Button>("btnSave", nullptr);
    btnSave->SetBounds(410, 372, 125, 28);
    btnSave->SetCaption("Save Settings");
    btnSave->SetHint("Save changes and close advanced configuration");
    btnSave->SetEnabled(false);

    // General Settings.
    auto combo = [&](const char* name, ui::Control* parent, int top, std::vector<std::string> items, int index) {
        auto& c = Make<ui::ComboBox>(name, parent);
        c.SetBounds(170, top, 190, 24);
        c.SetItems(std::move(items));
        c.SetItemIndex(index);
        return &c;
    };
    auto check = [&](const char* name, ui::Control* parent, int left, int top, const char* caption, bool checked) {
        auto& c = Make<ui::CheckBox>(name, parent);
        c.SetBounds(left, top, 330, 20);
        c.SetCaption(caption);
        c.SetChecked(checked);
        return &c;
    };
    auto* g = tsGeneralSettings;
    cmbRunAtStartup = combo("cmbRunAtStartup", g, 40, {"Set 1", "Set 2", "Set 3", "Set 4", "Set 5", "zephLoom Only"}, 5);
    cmbRunAtStartup->SetHint("Select Start Configuration");
    cmbStartWithTab = combo("cmbStartWithTab", g, 70, {"Control Tab", "Sets Tab", "Last Selected Tab", "Select Automatic"}, 3);
    cmbActionForExitWin = combo("cmbActionForExitWin", g, 100,
                                {"Sleep", "Hibernate", "Shut Down", "Sign Out / Log Off", "Ask User / Show Dialog"}, 0);
    cmbActionForExitWin->SetHint("Select action for Exit Windows function");
    chkAutoCollapseTimer = check("chkAutoCollapseTimer", g, 10, 140, "Collapse Tool after", true);
    chkAutoCollapseTimer->SetWidth(160);
    chkAutoCollapseTimer->SetHint("Auto Collapse Timer");
    edtAutoCollapseTime = &Make<ui::SpinEdit>("edtAutoCollapseTime", g);
    edtAutoCollapseTime->SetBounds(175, 138, 50, 24);
    edtAutoCollapseTime->MinValue = 1;
    edtAutoCollapseTime->MaxValue = 20;
    edtAutoCollapseTime->SetValue(5);
    edtAutoCollapseTime->SetHint("Select Auto Collapse Timer value (1-20 Sec.)");
    chkMouseControl = check("chkMouseControl", g, 10, 170, "Control on MouseOver", true);
    chkNoTabControlOnMouse = check("chkNoTabControlOnMouse", g, 30, 195, "No Auto Tab Switching", true);
    chkHintBalloons = check("chkHintBalloons", g, 10, 225, "Enable Hints", true);
    chkHintBalloons->SetHint("Enable or Disable Hints in zephLoom");
    chkNoForceShowzephLoom = check("chkNoForceShowzephLoom", g, 10, 255,
                                   "Do not force zephLoom to show, if the taskbar is hidden (!)", false);
    chkRestartOnError = check("chkRestartOnError", g, 10, 285, "Re-launch zephLoom if an error occurs.", false);
    chkRestartOnError->SetVisible(false);

    // Hotkeys.
    edthkIcons = AddHotKey(tsHotkeys, "edthkIcons", 40);
    edthkGadgets = AddHotKey(tsHotkeys, "edthkGadgets", 70);
    edthkTaskbar = AddHotKey(tsHotkeys, "edthkTaskbar", 100);
    edthkBackground = AddHotKey(tsHotkeys, "edthkBackground", 130);
    edthkZephLoom = AddHotKey(tsHotkeys, "edthkZephLoom", 160);
    edthkZephLoom->SetHotKey(24660);
    edthkMinMaxAll = AddHotKey(tsHotkeys, "edthkMinMaxAll", 190);
    edthkMinMaxAll->SetHotKey(24653);
    edthkOriginalSettings = AddHotKey(tsHotkeys, "edthkOriginalSettings", 220);

    // Language.
    cmbLanguages = combo("cmbLanguages", tsLanguage, 40, {"English"}, 0);

    // Skin Style.
    auto bar = [&](const char* name, int top, int min, int max, int pos) {
        auto& t = Make<ui::TrackBar>(name, tsSkinStyle);
        t.SetBounds(10, top, 300, 30);
        t.Min = min;
        t.Max = max;
        t.SetPosition(pos);
        return &t;
    };
    trbHue = bar("trbHue", 200, 0, 359, 0);
    trbSaturation = bar("trbSaturation", 240, -100, 100, 0);
    trbAlphaBlend = bar("trbAlphaBlend", 280, 0, 200, 40);
    btnDefaultStyle = &Make<ui::Button>("btnDefaultStyle", tsSkinStyle);
    btnDefaultStyle->SetBounds(200, 320, 150, 26);
    btnDefaultStyle->SetCaption("Set Default Style");
    btnDefaultStyle->SetEnabled(false);

    // Clean Desktop.
    auto* c = tsCleanDesktop;
    auto& intro = Make<ui::Label>("sLabel1", c);
    intro.SetBounds(10, 35, 360, 50);
    intro.SetCaption(
        "zephLoom allows the definition of a universal function called 'Clean Desktop' to execute several Desktop "
        "activities. Set their functions to be executed here.");
    sLabel3 = &Make<ui::Label>("sLabel3", c);
    sLabel3->SetBounds(10, 300, 360, 40);
    auto& grpHk = Make<ui::GroupBox>("grpCleanDesktopHotKey", c);
    grpHk.SetBounds(10, 90, 360, 55);
    grpHk.SetCaption("Clean Desktop HotKey");
    auto& lblHk = Make<ui::Label>("lblCleanDesktopShortCut", &grpHk);
    lblHk.SetBounds(10, 22, 80, 20);
    lblHk.SetCaption("ShortCut:");
    edthkCleanDesktop = AddHotKey(&grpHk, "edthkCleanDesktop", 20);
    edthkCleanDesktop->SetHotKey(24644);
    auto& grpFn = Make<ui::GroupBox>("grpCleanDesktopFunctions", c);
    grpFn.SetBounds(10, 150, 360, 145);
    grpFn.SetCaption("Clean Desktop Functions");
    chkClrDskHideIcons = check("chkClrDskHideIcons", &grpFn, 10, 20, "Hide Icons", true);
    chkClrDskHideGadgets = check("chkClrDskHideGadgets", &grpFn, 10, 44, "Hide Gadgets", true);
    chkClnDskHideTaskbar = check("chkClnDskHideTaskbar", &grpFn, 10, 68, "Hide Taskbar", true);
    chkClrDskMinimizeAll = check("chkClrDskMinimizeAll", &grpFn, 10, 92, "Minimize Applications", true);
    chkClnDskHideWallpaper = check("chkClnDskHideWallpaper", &grpFn, 10, 116, "Disable Wallpaper/ Change Color", false);

    // Volume Control.
    cmbAudioDevices = combo("cmbAudioDevices", tsVolumeControl, 40, {}, -1);
    edtVolumeStepWidth = &Make<ui::SpinEdit>("edtVolumeStepWidth", tsVolumeControl);
    edtVolumeStepWidth->SetBounds(170, 80, 50, 24);
    edtVolumeStepWidth->MinValue = 1;
    edtVolumeStepWidth->MaxValue = 20;
    edtVolumeStepWidth->SetValue(5);
    edthkSpeaker = AddHotKey(tsVolumeControl, "edthkSpeaker", 120);
    edthkIncSpeaker = AddHotKey(tsVolumeControl, "edthkIncSpeaker", 150);
    edthkDecSpeaker = AddHotKey(tsVolumeControl, "edthkDecSpeaker", 180);
}

}  // namespace zl
