// What every message costs while the toolbar shows: the application's hook tests whether the toolbar is
// exposed (a walk over the top-level windows above it) and re-reads the desktop state that other
// programs may change, before the message is dispatched. Measured on a simulated Windows 7 desktop with
// 50 other top-level windows, with the toolbar on top of them (stay on top, the default) and below all
// of them (none covering it, so the walk visits each). The budget is 2 microseconds per message.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/Program.h"
#include "desktop/Desktop.h"
#include "platform/sim/SimWindows.h"
#include "toolbar/MainForm.h"
#include "ui/Application.h"
#include "ui/Host.h"
#include "ui/headless/HeadlessHost.h"

namespace {

using platform::RegRoot;
using platform::Rect;

constexpr int kW = 1280;
constexpr int kH = 800;
constexpr int kOtherWindows = 50;

struct Desktop {
    platform::sim::SimWindows sim;
    ui::headless::HeadlessHost host{sim};
    ui::Application app{host};
    std::unique_ptr<zl::Program> prog;

    explicit Desktop(bool toolbarBelowTheOthers) {
        host.Attach(app);
        sim.SetScreen(kW, kH);
        const auto progman = sim.AddWindow("Progman", "Program Manager", 0, {0, 0, kW, kH});
        const auto view = sim.AddWindow("SHELLDLL_DefView", "", progman, {0, 0, kW, kH});
        sim.AddWindow("SysListView32", "FolderView", view, {0, 0, kW, kH});
        sim.SendToBottom(progman);
        const auto taskbar = sim.AddWindow("Shell_TrayWnd", "", 0, {0, kH - 40, kW, kH});
        sim.AddWindow("TrayNotifyWnd", "", taskbar, {kW - 200, kH - 40, kW, kH});
        sim.AddWindow("Button", "Start", 0, {0, kH - 40, 60, kH});
        sim.SetRegDword(RegRoot::CurrentUser, zl::desktop::kExplorerAdvancedKey, "HideIcons", 0);
        sim.SetRegDword(RegRoot::CurrentUser, zl::desktop::kSidebarSettingsKey, "ShowGadgets", 1);
        sim.SetEnv("PROGRAMFILES", "C:\\Program Files");
        sim.PutFile("C:\\Program Files\\Windows Sidebar\\sidebar.exe", "MZ");
        // A settings file of this version's completed first run, so the program starts normally
        // instead of opening the first-run wizard.
        const std::string exe = sim.ExecutablePath();
        const auto v = sim.ExecutableVersion().value_or(platform::VersionNumbers{});
        sim.PutFile(exe.substr(0, exe.find_last_of('\\') + 1) + "zephLoomCfg.xml",
                    "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n<Configuration>\r\n"
                    "  <Setup>\r\n    <FormVersion>0</FormVersion>\r\n    <LastVersion>" +
                        std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.release) +
                        "</LastVersion>\r\n  </Setup>\r\n</Configuration>\r\n");

        auto addOthers = [&] {
            // Application windows in a band above the toolbar's place, none covering it.
            for (int i = 0; i < kOtherWindows; ++i) {
                const int x = (i % 10) * 120;
                const int y = (i / 10) * 60;
                sim.AddWindow("App" + std::to_string(i), "Document " + std::to_string(i), 0, {x, y, x + 300, y + 200});
            }
        };
        if (!toolbarBelowTheOthers) addOthers();
        prog = std::make_unique<zl::Program>(sim.AsPlatform(), app);
        prog->Start();
        if (toolbarBelowTheOthers) addOthers();
        host.Pump();
    }
};

void BM_MessageWhileTheToolbarShows(benchmark::State& state) {
    Desktop d(state.range(0) != 0);
    auto& toolbar = *d.prog->frmMain;
    if (!toolbar.Visible()) {
        state.SkipWithError("the toolbar did not show");
        return;
    }
    const ui::Message message{toolbar.Handle(), ui::kWmUser + 1, 0, 0};
    for (auto _ : state) {
        d.host.PostMessage(message);
        d.app.ProcessOneMessage();
    }
    state.SetLabel(state.range(0) != 0 ? "toolbar below 50 windows" : "toolbar on top");
}
BENCHMARK(BM_MessageWhileTheToolbarShows)->Arg(0)->Arg(1);

}  // namespace
