// The sidebar gadgets: the gadget host of the system is stopped with taskkill and started again.
#include "desktop/Desktop.h"
#include "desktop/WindowUtils.h"

namespace zl::desktop {

using platform::RegRoot;

GadgetHost GadgetHostOf(int osCode) {
    if (osCode == 51) return GadgetHost::DesktopSidebar;
    if (osCode == 60) return GadgetHost::SidebarVista;
    // Windows 10 and later report major version 10 and more, which gives codes of 100 and up: they
    // belong with Windows 7, the last version whose class is spelled out.
    if (osCode >= 61) return GadgetHost::SidebarSeven;
    return GadgetHost::None;
}

std::string TaskkillPath(platform::IFiles& files) {
    const auto windir = files.GetEnv("WINDIR");
    if (!windir || windir->empty()) return {};
    return *windir + "\\System32\\taskkill.exe";
}

int ReadShowGadgets(platform::IRegistry& registry) {
    return static_cast<int>(
        registry.ReadDword(RegRoot::CurrentUser, kSidebarSettingsKey, "ShowGadgets").value_or(0));
}

void WriteShowGadgets(platform::IRegistry& registry, int value) {
    if (!registry.ValueExists(RegRoot::CurrentUser, kSidebarSettingsKey, "ShowGadgets")) return;
    registry.WriteDword(RegRoot::CurrentUser, kSidebarSettingsKey, "ShowGadgets", static_cast<std::uint32_t>(value));
}

std::optional<int> ReadGadgetsState(const platform::Platform& os) {
    switch (GadgetHostOf(os.system.Version().Code())) {
        case GadgetHost::DesktopSidebar: return IsProcessRunning(os.processes, "dsidebar.exe") ? 1 : 0;
        case GadgetHost::SidebarVista: return IsProcessRunning(os.processes, "sidebar.exe") ? 1 : 0;
        case GadgetHost::SidebarSeven: return ReadShowGadgets(os.registry);
        case GadgetHost::None: break;
    }
    return std::nullopt;
}

namespace {

// Runs the system's taskkill on a process name, hidden and without waiting for it. The full path keeps
// a taskkill.exe planted in the current folder or on the search path from being run instead.
void Taskkill(const platform::Platform& os, platform::WindowId owner, const std::string& exeName) {
    const std::string taskkill = TaskkillPath(os.files);
    if (taskkill.empty()) return;
    os.shell.Execute(owner, taskkill, "/f /im " + exeName, "", platform::ShowCmd::Hide);
}

void StartSidebar(const platform::Platform& os, platform::WindowId owner, const Sidebars& sidebars) {
    if (!sidebars.sidebarExists) return;
    // A 32-bit copy on 64-bit Windows starts the 64-bit sidebar with its control-panel switch.
    os.shell.Execute(owner, sidebars.sidebarPath, IsWow64(os.processes) ? " /cpl" : "", "", platform::ShowCmd::ShowNormal);
}

}  // namespace

void SetGadgetsVisible(const platform::Platform& os, platform::WindowId owner, const Sidebars& sidebars, bool show) {
    switch (GadgetHostOf(os.system.Version().Code())) {
        case GadgetHost::DesktopSidebar:
            if (show) {
                if (sidebars.dsidebarExists)
                    os.shell.Execute(owner, sidebars.dsidebarPath, "", "", platform::ShowCmd::ShowNormal);
            } else if (IsProcessRunning(os.processes, "dsidebar.exe")) {
                Taskkill(os, owner, "dsidebar.exe");
                // Desktop Sidebar docks as an app-bar; give its strip back to the windows.
                if (IsTaskbarVisible(os.windows)) {
                    SetWorkAreaExcludingTaskbar(os.windows, os.system, os.desktop);
                } else {
                    SetWorkAreaFullScreen(os.system, os.desktop);
                }
            }
            RefreshTrayIcons(os.windows, os.desktop);
            break;
        case GadgetHost::SidebarVista:
            if (show) {
                StartSidebar(os, owner, sidebars);
            } else if (IsProcessRunning(os.processes, "sidebar.exe")) {
                Taskkill(os, owner, "sidebar.exe");
            }
            RefreshTrayIcons(os.windows, os.desktop);
            break;
        case GadgetHost::SidebarSeven:
            if (show) {
                StartSidebar(os, owner, sidebars);
                WriteShowGadgets(os.registry, 1);
            } else {
                if (ReadShowGadgets(os.registry) == 1) Taskkill(os, owner, "sidebar.exe");
                WriteShowGadgets(os.registry, 0);
            }
            break;
        case GadgetHost::None:
            break;
    }
}

}  // namespace zl::desktop
