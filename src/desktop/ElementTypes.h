// The small types the desktop elements are spoken of in: what an operation does to an element, the
// wallpaper's style, and what the program changed on the desktop.
#pragma once

namespace zl {

enum TzlActionType { zlacHide = 0, zlacShow = 1, zlacToggle = 2 };

enum TWallpaperStyle { wsCenterW = 0, wsTileW = 1, wsStretchW = 2, wsFillW = 3, wsFitW = 4 };

namespace desktop {

// What an operation changed on the desktop; the recovery journal stores these bits.
enum ChangedElement : unsigned {
    kTaskbarHidden = 1,       // taskbar and Start hidden and disabled, the work area the whole screen
    kIconsHidden = 2,         // desktop icons hidden
    kBackgroundReplaced = 4,  // wallpaper or desktop colour replaced
};

// The wallpaper slideshow's state file below APPDATA.
inline constexpr const char* kSlideshowIni = "\\Microsoft\\Windows\\Themes\\slideshow.ini";

}  // namespace desktop

}  // namespace zl
