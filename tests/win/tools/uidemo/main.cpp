// uidemo: one form with one control of each kind, rendered by the Win32 view, for people to look at
// (and to screenshot under Xvfb). `uidemo.exe [--exit-after MS]` ends itself after MS milliseconds.
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "ui/win32/WinApi.h"

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/win32/Win32Host.h"

namespace {

// Pictures drawn in code: round marks for the 10 x 10 list, rounded tiles for the 16 x 16 list,
// each index in its own colour.
class DemoImages final : public ui::ImageSource {
public:
    ui::Bitmap Image(ui::ImageListKind list, int index, int pixelSize) const override {
        if (index < 0 || index > 80 || pixelSize <= 0) return {};
        ui::Bitmap b{pixelSize, pixelSize, std::vector<std::uint32_t>(static_cast<std::size_t>(pixelSize) * pixelSize, 0)};
        static const std::uint32_t palette[] = {0x2E7D32, 0xC62828, 0x1565C0, 0xF9A825, 0x6A1B9A, 0x00838F, 0xEF6C00};
        const std::uint32_t rgb = palette[index % 7];
        const double c = (pixelSize - 1) / 2.0;
        for (int y = 0; y < pixelSize; ++y) {
            for (int x = 0; x < pixelSize; ++x) {
                bool inside;
                if (list == ui::ImageListKind::Icons16) {
                    const int m = pixelSize / 8;
                    inside = x >= m && y >= m && x < pixelSize - m && y < pixelSize - m &&
                             !((x == m || x == pixelSize - m - 1) && (y == m || y == pixelSize - m - 1));
                } else {
                    inside = std::hypot(x - c, y - c) <= c;
                }
                if (inside) b.argb[static_cast<std::size_t>(y) * pixelSize + x] = 0xFF000000u | rgb;
            }
        }
        return b;
    }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR cmdLine, int) {
    unsigned exitAfter = 0;
    if (const wchar_t* p = std::wcsstr(cmdLine, L"--exit-after")) exitAfter = static_cast<unsigned>(std::wcstoul(p + 12, nullptr, 10));

    ui::win32::Win32Host host;
    ui::Application app(host);
    host.Attach(app);
    DemoImages images;
    app.Images = &images;
    app.Title = "zephLoom UI demo";
    app.HintPause = 700;
    app.HintHidePause = 6000;

    ui::Form form(app, "frmUiDemo", "TfrmUiDemo");
    app.MainForm = &form;
    form.SetCaption("zephLoom UI demo");
    form.Border = ui::BorderStyle::Dialog;
    form.SetBounds(40, 40, 600, 460);

    auto& lbl = form.Make<ui::Label>("lblTitle", nullptr);
    lbl.SetCaption("One control of each kind:");
    lbl.SetBounds(10, 8, 250, 16);

    auto& pnl = form.Make<ui::Panel>("pnlHead", nullptr);
    pnl.SetCaption("Panel");
    pnl.SetBounds(270, 6, 150, 20);

    auto& btn = form.Make<ui::Button>("btnPlain", nullptr);
    btn.SetCaption("Button");
    btn.SetBounds(10, 30, 90, 26);

    auto& btnImage = form.Make<ui::Button>("btnTray", nullptr);
    btnImage.Images = ui::ImageListKind::Icons16;
    btnImage.SetImageIndex(2);
    btnImage.SetHotImageIndex(0);
    btnImage.SetHint("Minimize to Tray");
    btnImage.SetBounds(106, 30, 26, 26);

    auto& btnBoth = form.Make<ui::Button>("btnAdvSettings", nullptr);
    btnBoth.Images = ui::ImageListKind::Icons16;
    btnBoth.SetImageIndex(5);
    btnBoth.SetCaption("Advanced");
    btnBoth.SetBounds(138, 30, 100, 26);

    auto& chk = form.Make<ui::CheckBox>("chkStayOnTop", nullptr);
    chk.SetCaption("Stay on Top");
    chk.SetChecked(true);
    chk.SetBounds(10, 62, 120, 20);

    auto& grp = form.Make<ui::GroupBox>("grpStart", nullptr);
    grp.SetCaption("Start...");
    grp.SetBounds(10, 86, 150, 86);
    auto& r1 = form.Make<ui::RadioButton>("rbtnStartCollapsed", &grp);
    r1.SetCaption("Collapsed");
    r1.SetBounds(8, 18, 130, 18);
    auto& r2 = form.Make<ui::RadioButton>("rbtnStartExpanded", &grp);
    r2.SetCaption("Expanded");
    r2.SetBounds(8, 38, 130, 18);
    r2.SetChecked(true);
    auto& r3 = form.Make<ui::RadioButton>("rbtnStartInTray", &grp);
    r3.SetCaption("in Tray");
    r3.SetBounds(8, 58, 130, 18);

    auto& cmb = form.Make<ui::ComboBox>("cmbLanguages", nullptr);
    cmb.Images = ui::ImageListKind::Small10;
    cmb.SetItems({"English", "Deutsch", "Fran\xC3\xA7" "ais"});
    cmb.ItemImages = {0, 1, 2};
    cmb.SetItemIndex(1);
    cmb.SetBounds(170, 62, 140, 22);

    auto& edt = form.Make<ui::Edit>("edtSetName", nullptr);
    edt.SetText("Edit text");
    edt.SetBounds(170, 90, 140, 22);

    auto& spn = form.Make<ui::SpinEdit>("edtAutoCollapseTime", nullptr);
    spn.MinValue = 1;
    spn.MaxValue = 20;
    spn.SetValue(5);
    spn.SetBounds(170, 118, 70, 22);

    auto& hk = form.Make<ui::HotKeyEdit>("edthkCleanDesktop", nullptr);
    hk.SetHotKey(0x6000 | 'D');
    hk.SetBounds(170, 146, 140, 22);

    auto& ledOn = form.Make<ui::Lamp>("ledHkOn", nullptr);
    ledOn.SetHint("Shows the state of the hotkey: \r\nred: inactive, green: active");
    ledOn.SetBounds(316, 148, 18, 18);
    auto& ledOff = form.Make<ui::Lamp>("ledHkOff", nullptr);
    ledOff.SetGreen(false);
    ledOff.SetBounds(338, 148, 18, 18);

    auto& trb = form.Make<ui::TrackBar>("trbAlphaBlend", nullptr);
    trb.Max = 200;
    trb.SetPosition(40);
    trb.SetBounds(10, 180, 200, 30);

    auto& prb = form.Make<ui::ProgressBar>("prbarVolume", nullptr);
    prb.SetPosition(60);
    prb.SetBounds(220, 184, 140, 18);

    auto& col = form.Make<ui::ColorSelect>("sColorSelect1", nullptr);
    col.SetColorValue(0x00A05000);
    col.SetHint("Change desktop color");
    col.SetBounds(366, 178, 30, 27);

    auto& tree = form.Make<ui::TreeView>("treeAdvConfig", nullptr);
    tree.Images = ui::ImageListKind::Small10;
    tree.ShowLines = false;
    tree.ShowButtons = false;
    tree.Indent = 10;
    for (const char* t : {"General Settings", "Hotkeys", "Language", "Sets Configuration"})
        tree.Nodes().push_back(ui::TreeNode{t, -1, 4, 0, false});
    for (int i = 1; i <= 3; ++i) tree.Nodes().push_back(ui::TreeNode{"Set" + std::to_string(i) + ": ...", -1, 4, 1, false});
    tree.Nodes().push_back(ui::TreeNode{"Skin Style", -1, 4, 0, false});
    tree.Nodes()[3].ImageIndex = 5;
    tree.Nodes()[3].Expanded = true;
    tree.NodesChanged();
    tree.SetSelected(1);
    tree.SetBounds(410, 30, 170, 180);

    auto& pc = form.Make<ui::PageControl>("pctrlMain", nullptr);
    pc.TabPosition = ui::TabSide::Left;
    pc.TabWidth = 49;
    pc.TabHeight = 15;
    pc.SetBounds(10, 220, 150, 200);
    const char* pageNames[] = {"Control", "Sets", "Config"};
    for (int i = 0; i < 3; ++i) {
        auto& ts = form.Make<ui::TabSheet>(std::string("ts") + pageNames[i], &pc);
        ts.SetCaption(pageNames[i]);
        ts.TabVisible = i < 2;
        pc.AddPage(&ts);
        auto& b = form.Make<ui::Button>(std::string("btnOn") + pageNames[i], &ts);
        b.SetCaption(std::string("On ") + pageNames[i]);
        b.Images = ui::ImageListKind::Small10;
        b.SetImageIndex(i);
        b.SetBounds(4, 4, 100, 28);
    }
    pc.SetActivePageIndex(0);

    auto& tabs = form.Make<ui::TabControl>("tabctrlSets", nullptr);
    tabs.SetTabs({"Set 1", "Set 2", "Set 3", "Set 4", "Set 5"});
    tabs.SetTabIndex(0);
    tabs.SetBounds(170, 220, 410, 200);
    auto& inTab = form.Make<ui::Label>("lblInTab", &tabs);
    inTab.SetCaption("A label inside the tab control");
    inTab.SetBounds(16, 40, 250, 18);

    auto& tray = form.Make<ui::TrayIcon>("TrayIcon");
    tray.SetHint("zephLoom UI demo");
    tray.SetActive(true);

    auto& ticker = form.Make<ui::Timer>("tProgress");
    ticker.SetInterval(200);
    ticker.OnTimer = [&] { prb.SetPosition(prb.Position() >= 100 ? 0 : prb.Position() + 5); };
    ticker.SetEnabled(true);

    auto& closer = form.Make<ui::Timer>("tClose");
    closer.SetInterval(exitAfter ? exitAfter : 1);
    closer.OnTimer = [&] { form.Close(); };
    closer.SetEnabled(exitAfter != 0);

    form.CreateView();
    form.Show();
    app.Run();
    return 0;
}
