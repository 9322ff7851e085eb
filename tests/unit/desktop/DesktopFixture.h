// A Windows 7 desktop in SimWindows for the tests of the desktop elements: Explorer's icon view, the
// taskbar along the bottom with its notification area, the Start button, the wallpaper values, and
// helpers to install Fences and the sidebar, start the program and read the journal.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SimFixture.h"
#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "desktop/Desktop.h"
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"
#include "toolbar/MainForm.h"

namespace zl::test {

struct DesktopFixture : SimFixture {
    static constexpr int kW = 1280;
    static constexpr int kH = 800;
    static constexpr const char* kSidebarExe = "C:\\Program Files\\Windows Sidebar\\sidebar.exe";
    static constexpr const char* kTaskkill = "C:\\Windows\\System32\\taskkill.exe";
    static constexpr const char* kSlideshow = "C:\\Users\\user\\AppData\\Roaming\\Microsoft\\Windows\\Themes\\slideshow.ini";

    platform::WindowId progman = 0, defView = 0, listView = 0;
    platform::WindowId taskbar = 0, trayNotify = 0, pager = 0, trayIcons = 0, start = 0;
    std::unique_ptr<Program> prog;

    DesktopFixture() {
        sim.SetScreen(kW, kH);
        progman = sim.AddWindow("Progman", "Program Manager", 0, {0, 0, kW, kH});
        defView = sim.AddWindow("SHELLDLL_DefView", "", progman, {0, 0, kW, kH});
        listView = sim.AddWindow("SysListView32", "FolderView", defView, {0, 0, kW, kH});
        sim.SendToBottom(progman);
        taskbar = sim.AddWindow("Shell_TrayWnd", "", 0, {0, kH - 40, kW, kH});
        trayNotify = sim.AddWindow("TrayNotifyWnd", "", taskbar, {kW - 200, kH - 40, kW, kH});
        pager = sim.AddWindow("SysPager", "", trayNotify, {kW - 200, kH - 40, kW - 50, kH});
        trayIcons = sim.AddWindow("ToolbarWindow32", "", pager, {kW - 200, kH - 40, kW - 50, kH});
        start = sim.AddWindow("Button", "Start", 0, {0, kH - 40, 60, kH});
        sim.SetWorkAreaRect({0, 0, kW, kH - 40});
        sim.SetRegDword(platform::RegRoot::CurrentUser, desktop::kExplorerAdvancedKey, "HideIcons", 0);
        sim.SetRegString(platform::RegRoot::CurrentUser, desktop::kDesktopKey, "Wallpaper", "C:\\Windows\\Web\\lake.jpg");
        sim.SetRegString(platform::RegRoot::CurrentUser, desktop::kDesktopKey, "TileWallpaper", "0");
        sim.SetRegString(platform::RegRoot::CurrentUser, desktop::kDesktopKey, "WallpaperStyle", "2");
        sim.SetSysColorValue(platform::kColorDesktop, 0x00A0B0C0);
        sim.PutFile(kTaskkill, "MZ");
        // taskkill ends the processes it names, as the real one does.
        sim.OnExecute = [this](const platform::sim::SimWindows::Executed& e) {
            const std::string prefix = "/f /im ";
            if (e.file == kTaskkill && e.params.rfind(prefix, 0) == 0) sim.KillProcess(e.params.substr(prefix.size()));
        };
    }

    platform::Platform os() { return sim.AsPlatform(); }

    void InstallFences(std::optional<std::uint32_t> quickHide) {
        sim.PutFile("C:\\Program Files\\Stardock\\Fences\\Fences.exe", "MZ");
        sim.CreateRegKey(platform::RegRoot::CurrentUser, desktop::kFencesKey);
        sim.CreateRegKey(platform::RegRoot::CurrentUser, desktop::kFencesSettingsKey);
        if (quickHide)
            sim.SetRegDword(platform::RegRoot::CurrentUser, desktop::kFencesSettingsKey, "QuickHideActive", *quickHide);
    }

    // Windows Sidebar installed; on Windows 7 its "ShowGadgets" value says whether it runs.
    void InstallSidebar(bool running) {
        sim.PutFile(kSidebarExe, "MZ");
        sim.SetRegDword(platform::RegRoot::CurrentUser, desktop::kSidebarSettingsKey, "ShowGadgets", running ? 1 : 0);
        if (running) sim.AddProcess(kSidebarExe);
    }

    TfrmMain& StartProgram() {
        prog = std::make_unique<Program>(sim.AsPlatform(), app);
        EXPECT_TRUE(prog->Start());
        return *prog->frmMain;
    }

    // The journal entries that begin with one of the prefixes, in order.
    std::vector<std::string> JournalOf(std::initializer_list<const char*> prefixes) const {
        std::vector<std::string> out;
        for (const auto& e : sim.Journal())
            for (const char* p : prefixes)
                if (e.rfind(p, 0) == 0) {
                    out.push_back(e);
                    break;
                }
        return out;
    }
    bool Journaled(const std::string& entry) const {
        for (const auto& e : sim.Journal())
            if (e == entry) return true;
        return false;
    }
};

}  // namespace zl::test
