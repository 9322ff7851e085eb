// The routines that act on the four desktop elements: the desktop icons (Explorer's list view, the
// shell's hide-icons flag, or Fences' quick-hide), the taskbar with its Start button and the work area,
// the sidebar gadget host, and the wallpaper with the desktop colour. Each is written once, over the
// platform interfaces; none reports errors: a missing window, process, file or value makes a step do
// nothing. A registry value of the wrong type raises platform::RegistryError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "desktop/ElementTypes.h"
#include "platform/Platform.h"

namespace ui {
class Application;
}

namespace zl::desktop {

// Registry keys under HKEY_CURRENT_USER.
inline constexpr const char* kExplorerAdvancedKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
inline constexpr const char* kFencesKey = "Software\\Stardock\\Fences";
inline constexpr const char* kFencesSettingsKey = "Software\\Stardock\\Fences\\Settings";
inline constexpr const char* kSidebarSettingsKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Sidebar\\Settings";
inline constexpr const char* kDesktopKey = "Control Panel\\Desktop";

// Taskbar edge codes of GetTaskbarEdge.
inline constexpr int kEdgeTop = 0;
inline constexpr int kEdgeBottom = 1;
inline constexpr int kEdgeLeft = 2;
inline constexpr int kEdgeRight = 3;
inline constexpr int kEdgeNone = 4;

// ---------------- desktop icons ----------------

// The shell's hide-icons flag: 1 when the shell hides the desktop icons.
int GetHideIconsFlag(platform::IDesktopSettings& desktop);
// Sets or clears the flag; the other bits of the shell state are written back as they were read.
void SetHideIconsFlag(platform::IDesktopSettings& desktop, bool hide);
// The desktop's icon list view (SHELLDLL_DefView > SysListView32 under a top-level window); when
// several windows have one, the last in enumeration order. kNoWindow when there is none.
platform::WindowId FindDesktopListView(platform::IWindowManager& wm);
// Shows or hides the list view and sets the shell flag to the opposite; nothing at all without a list view.
void SetDesktopIconsVisible(const platform::Platform& os, bool show);
// "HideIcons" of Explorer's advanced settings; 0 when missing. WriteHideIcons writes only an existing value.
int ReadHideIcons(platform::IRegistry& registry);
void WriteHideIcons(platform::IRegistry& registry, int value);
// Fences installed (its program file), its key present and no "Disabled" value in it.
bool IsFencesActive(platform::IFiles& files, platform::IRegistry& registry);
// "QuickHideActive" of Fences' settings; 0 when missing. The write goes only to an existing value.
int ReadFencesQuickHide(platform::IRegistry& registry);
void WriteFencesQuickHide(platform::IRegistry& registry, int value);
// Makes Fences toggle its quick-hide: clears the strip at the top of the screen, double-clicks the
// desktop there, puts the moved windows back and nudges the pointer. Processes messages while it waits.
void ToggleFencesQuickHide(const platform::Platform& os, ui::Application& app);
// The icons as the program leaves them at exit: Fences' quick-hide switched off when it is on; otherwise
// the list view shown (the shell flag untouched) and "HideIcons" written 0 when it exists.
void ShowIconsAtExit(const platform::Platform& os, ui::Application& app);

// The most windows ToggleFencesQuickHide remembers and puts back.
inline constexpr std::size_t kMaxSavedWindows = 15;

// ---------------- taskbar ----------------

bool IsTaskbarVisible(platform::IWindowManager& wm);
bool IsTaskbarAutoHide(platform::IDesktopSettings& desktop);
// Hides (disabled) or shows (enabled) the taskbar and the Start button, and with more than one monitor
// every secondary taskbar too; hiding also makes the work area the whole screen.
void SetTaskbarHidden(const platform::Platform& os, bool hide);
// The screen edge the taskbar sits on: kEdgeTop .. kEdgeRight, kEdgeNone.
int GetTaskbarEdge(platform::IWindowManager& wm, platform::ISystem& system);
void SetWorkAreaFullScreen(platform::ISystem& system, platform::IDesktopSettings& desktop);
void SetWorkAreaExcludingTaskbar(platform::IWindowManager& wm, platform::ISystem& system,
                                 platform::IDesktopSettings& desktop);
// Moves the pointer (by messages) over every cell of the notification area, so that the icons of
// programs that have ended disappear.
void RefreshTrayIcons(platform::IWindowManager& wm, platform::IDesktopSettings& desktop);

// ---------------- gadgets ----------------

// Which gadget host an OS version code has.
enum class GadgetHost {
    None,            // no gadget functions on this system
    DesktopSidebar,  // Windows XP: the add-on Desktop Sidebar (dsidebar.exe)
    SidebarVista,    // Windows Vista: Windows Sidebar (sidebar.exe)
    SidebarSeven,    // Windows 7 and later: Windows Sidebar with the "ShowGadgets" setting
};
GadgetHost GadgetHostOf(int osCode);

// The sidebar programs found at start.
struct Sidebars {
    bool sidebarExists = false;
    bool dsidebarExists = false;
    std::string sidebarPath;
    std::string dsidebarPath;
};

// Starts (true) or stops (false) the gadget host of this system.
// `owner` owns the shell's starts (the application's window).
void SetGadgetsVisible(const platform::Platform& os, platform::WindowId owner, const Sidebars& sidebars, bool show);
// "ShowGadgets" of the sidebar's settings; 0 when missing. The write goes only to an existing value.
int ReadShowGadgets(platform::IRegistry& registry);
void WriteShowGadgets(platform::IRegistry& registry, int value);
// The gadgets' state as the system shows it: 1 on, 0 off (on Windows 7 and later the "ShowGadgets"
// value as it is); nullopt on a system without gadget host.
std::optional<int> ReadGadgetsState(const platform::Platform& os);
// The system's own taskkill (in the system folder, never found through the search path); empty when
// WINDIR is not set.
std::string TaskkillPath(platform::IFiles& files);

// ---------------- wallpaper and desktop colour ----------------

bool IsActiveDesktopOn(platform::IWindowManager& wm);
std::string GetWallpaper(const platform::Platform& os);
TWallpaperStyle GetWallpaperOrientation(const platform::Platform& os);
// Writes the style and sets the wallpaper ("" removes it); does nothing while wallpaperChanged is false.
void SetWallpaper(const platform::Platform& os, bool wallpaperChanged, const std::string& path, TWallpaperStyle style);
// The desktop background colour (system colour colorKind, always 1).
void SetDesktopColor(platform::IDesktopSettings& desktop, int colorKind, platform::Color color);
// A UTF-8 text cut to at most maxUnits UTF-16 code units, never inside a character.
std::string CutToWideChars(const std::string& utf8, std::size_t maxUnits);

}  // namespace zl::desktop
