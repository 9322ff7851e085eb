// The desktop's settings as the shell and the system parameters keep them: the shell state flag that
// hides the desktop icons, the app-bar state of the taskbar, the work area, the desktop wallpaper, the
// system colours, a few screen metrics, window messages and z-order for the desktop routines, and the
// shell's Active Desktop object. Like every platform interface, each method does only what its comment
// promises; the rules that combine them live in desktop/.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Types.h"

namespace platform {

// SystemParametersInfo flags (values as Windows defines them).
inline constexpr unsigned kSpifUpdateIniFile = 0x1;
inline constexpr unsigned kSpifSendWinIniChange = 0x2;

// SHAppBarMessage(ABM_GETSTATE) bits.
inline constexpr std::uint32_t kAbsAutoHide = 0x1;
inline constexpr std::uint32_t kAbsAlwaysOnTop = 0x2;

// The hide-icons bit in the first word of the shell state (SHELLSTATE.fHideIcons).
inline constexpr std::uint32_t kShellStateHideIcons = 0x1000;

// GetSysColor / SetSysColors index of the desktop background.
inline constexpr int kColorDesktop = 1;

// Window messages the desktop routines send.
inline constexpr unsigned kWmMouseMove = 0x0200;

// IActiveDesktop::ApplyChanges flags: save, generate HTML, refresh, force.
inline constexpr std::uint32_t kAdApplySave = 0x1;
inline constexpr std::uint32_t kAdApplyHtmlGen = 0x2;
inline constexpr std::uint32_t kAdApplyRefresh = 0x4;
inline constexpr std::uint32_t kAdApplyForce = 0x8;
inline constexpr std::uint32_t kAdApplyAll = 0xF;

// IActiveDesktop wallpaper styles (WPSTYLE_*).
inline constexpr std::uint32_t kWpStyleCenter = 0;
inline constexpr std::uint32_t kWpStyleTile = 1;
inline constexpr std::uint32_t kWpStyleStretch = 2;

struct PixelSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// Where the shell says the taskbar is (ABM_GETTASKBARPOS): the edge (ABE_LEFT 0, TOP 1, RIGHT 2,
// BOTTOM 3, as the shell numbers them) and its rectangle.
struct AppBarPos {
    unsigned edge = 3;
    Rect rect;
    friend bool operator==(const AppBarPos&, const AppBarPos&) = default;
};

class IDesktopSettings {
public:
    virtual ~IDesktopSettings() = default;

    // ---- shell state ----
    // The first 32-bit word of the shell state structure as SHGetSetSettings(SSF_HIDEICONS) reads it.
    virtual std::uint32_t ShellStateWord() = 0;
    // Writes the structure with this first word back with the mask SSF_HIDEICONS; only the hide-icons
    // bit is taken over by the shell. (Wine accepts the call and changes nothing.)
    virtual void SetShellStateWord(std::uint32_t word) = 0;

    // ---- taskbar app-bar ----
    // SHAppBarMessage(ABM_GETSTATE) with the data block's size set: ABS_* bits.
    virtual std::uint32_t AppBarState() = 0;
    // SHAppBarMessage(ABM_GETTASKBARPOS); nullopt when the shell does not answer.
    virtual std::optional<AppBarPos> AppBarTaskbarPos() = 0;

    // ---- system parameters ----
    virtual Rect WorkArea() = 0;                                           // SPI_GETWORKAREA
    virtual bool SetWorkArea(const Rect& r, unsigned spifFlags) = 0;       // SPI_SETWORKAREA
    virtual std::string DeskWallpaper() = 0;                               // SPI_GETDESKWALLPAPER
    // SPI_SETDESKWALLPAPER with parameter 0 and the path text ("" removes the wallpaper).
    virtual bool SetDeskWallpaper(const std::string& path, unsigned spifFlags) = 0;
    virtual Color SysColor(int index) = 0;                                 // GetSysColor
    // SetSysColors with one element: the index and its colour.
    virtual bool SetSysColor(int index, Color color) = 0;
    virtual int MonitorCount() = 0;                                        // SM_CMONITORS
    virtual PixelSize SmallIconSize() = 0;                                      // SM_CXSMICON, SM_CYSMICON

    // ---- windows ----
    // SendMessage to a window (of any process); the window procedure's result.
    virtual std::int64_t SendWindowMessage(WindowId w, unsigned msg, std::uint64_t wParam, std::int64_t lParam) = 0;
    // Puts a top-level window at the bottom of the z-order without moving, sizing or activating it.
    virtual bool PutWindowAtBottom(WindowId w) = 0;

    // ---- the Active Desktop object ----
    // Each call creates the shell's Active Desktop object ({75048700-EF1F-11D0-9888-006097DEACF9},
    // interface IActiveDesktop {F490EB00-1240-11D1-9888-006097DEACF9}) for itself. A failure to create
    // it raises OsError. A method the object refuses (Wine answers E_NOTIMPL) gives nullopt / false.
    //
    // GetWallpaper into a buffer of 260 wide characters, flags 0.
    virtual std::optional<std::string> ActiveDesktopWallpaper() = 0;
    // GetWallpaperOptions with a structure whose size field is 8: the WPSTYLE_* value.
    virtual std::optional<std::uint32_t> ActiveDesktopWallpaperStyle() = 0;
    // SetWallpaper(path, 0), then ApplyChanges(applyFlags); false when either is refused (ApplyChanges is
    // not called after a refused SetWallpaper). The path goes as it is: a caller keeps it within 259
    // characters.
    virtual bool ActiveDesktopSetWallpaper(const std::string& path, std::uint32_t applyFlags) = 0;
    // GetDesktopItemOptions: whether the Active Desktop is switched on.
    virtual std::optional<bool> ActiveDesktopEnabled() = 0;
};

}  // namespace platform
