// IDesktopSettings over shell32, user32 and the shell's Active Desktop object (COM).
#pragma once

#include "platform/DesktopSettings.h"

namespace platform::win32 {

class Win32Desktop final : public IDesktopSettings {
public:
    std::uint32_t ShellStateWord() override;
    void SetShellStateWord(std::uint32_t word) override;
    std::uint32_t AppBarState() override;
    std::optional<AppBarPos> AppBarTaskbarPos() override;
    Rect WorkArea() override;
    bool SetWorkArea(const Rect& r, unsigned spifFlags) override;
    std::string DeskWallpaper() override;
    bool SetDeskWallpaper(const std::string& path, unsigned spifFlags) override;
    Color SysColor(int index) override;
    bool SetSysColor(int index, Color color) override;
    int MonitorCount() override;
    PixelSize SmallIconSize() override;
    std::int64_t SendWindowMessage(WindowId w, unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;
    bool PutWindowAtBottom(WindowId w) override;
    // Win32DesktopActive.cpp
    std::optional<std::string> ActiveDesktopWallpaper() override;
    std::optional<std::uint32_t> ActiveDesktopWallpaperStyle() override;
    bool ActiveDesktopSetWallpaper(const std::string& path, std::uint32_t applyFlags) override;
    std::optional<bool> ActiveDesktopEnabled() override;
};

}  // namespace platform::win32
