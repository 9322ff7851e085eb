// IDesktopSettings over shell32, user32 and the shell's Active Desktop object (COM).
#pragma once

#include <memory>

#include "platform/DesktopSettings.h"

namespace platform::win32 {

// Only declared here; the full type comes from Com.h. The destructor is therefore declared here
// and defined in Win32DesktopActive.cpp, where unique_ptr can destroy it.
class ComLibrary;

class Win32Desktop final : public IDesktopSettings {
public:
    // Creates the ComLibrary without loading it; the first Active Desktop call loads ole32.
    Win32Desktop();
    ~Win32Desktop() override;
    Win32Desktop(const Win32Desktop&) = delete;
    Win32Desktop& operator=(const Win32Desktop&) = delete;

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
    // Returns false when SetWallpaper or ApplyChanges fails, and applyFlags go to ApplyChanges.
    // Like the three getters, it throws OsError when ole32 or the object cannot be had.
    bool ActiveDesktopSetWallpaper(const std::string& path, std::uint32_t applyFlags) override;
    std::optional<bool> ActiveDesktopEnabled() override;

private:
    std::unique_ptr<ComLibrary> com_;  // ole32, loaded with the first use of the Active Desktop object
};

}  // namespace platform::win32
