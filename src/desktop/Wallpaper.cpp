// The wallpaper (classic registry values and system parameter, or the Active Desktop object) and the
// desktop colour.
#include <algorithm>
#include <cctype>
#include <iterator>

#include "desktop/Desktop.h"

namespace zl::desktop {

using platform::RegRoot;

namespace {

// A decimal integer with optional blanks around it and an optional sign; anything else counts as 0.
int ParseIntOrZero(const std::string& text) {
    std::size_t i = 0, n = text.size();
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    while (n > i && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == n) return 0;
    long long value = 0;
    for (; i < n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
        value = value * 10 + (text[i] - '0');
        if (value > 0x7FFFFFFFLL) return 0;
    }
    return static_cast<int>(negative ? -value : value);
}

// A value of "Control Panel\Desktop" as an integer: a number value as it is, a string converted;
// missing or unreadable counts as 0.
int ReadDesktopInt(platform::IRegistry& registry, const char* name) {
    if (!registry.ValueExists(RegRoot::CurrentUser, kDesktopKey, name)) return 0;
    try {
        if (auto s = registry.ReadString(RegRoot::CurrentUser, kDesktopKey, name)) return ParseIntOrZero(*s);
    } catch (const platform::RegistryError&) {
    }
    try {
        if (auto d = registry.ReadDword(RegRoot::CurrentUser, kDesktopKey, name)) return static_cast<int>(*d);
    } catch (const platform::RegistryError&) {
    }
    return 0;
}

std::string ClassicWallpaper(platform::IRegistry& registry) {
    return registry.ReadString(RegRoot::CurrentUser, kDesktopKey, "Wallpaper").value_or("");
}

TWallpaperStyle ClassicOrientation(platform::IRegistry& registry) {
    if (ReadDesktopInt(registry, "TileWallpaper") == 1) return wsTileW;
    switch (ReadDesktopInt(registry, "WallpaperStyle")) {
        case 2: return wsStretchW;
        case 6: return wsFitW;
        case 10: return wsFillW;
        default: return wsCenterW;
    }
}

struct StyleValues {
    const char* tile;
    const char* style;
};
constexpr StyleValues kStyleValues[] = {
    {"0", "0"},   // wsCenterW
    {"1", "0"},   // wsTileW
    {"0", "2"},   // wsStretchW
    {"0", "10"},  // wsFillW
    {"0", "6"},   // wsFitW
};

// Bytes of the UTF-8 sequence that starts with `lead`, and the UTF-16 units of its character.
void SequenceOf(unsigned char lead, std::size_t& bytes, std::size_t& units) {
    units = 1;
    if (lead < 0x80) {
        bytes = 1;
    } else if ((lead & 0xE0) == 0xC0) {
        bytes = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        bytes = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        bytes = 4;
        units = 2;
    } else {
        bytes = 1;  // a stray byte stands for one replacement character
    }
}

}  // namespace

std::string CutToWideChars(const std::string& utf8, std::size_t maxUnits) {
    std::size_t pos = 0, units = 0;
    while (pos < utf8.size()) {
        std::size_t bytes = 0, u = 0;
        SequenceOf(static_cast<unsigned char>(utf8[pos]), bytes, u);
        if (units + u > maxUnits) break;
        units += u;
        pos = std::min(pos + bytes, utf8.size());
    }
    return utf8.substr(0, pos);
}

bool IsActiveDesktopOn(platform::IWindowManager& wm) {
    try {
        const platform::WindowId progman =
            wm.FindWindowEx(platform::kNoWindow, platform::kNoWindow, "Progman", std::nullopt);
        if (progman == platform::kNoWindow) return false;
        const platform::WindowId view = wm.FindWindowEx(progman, platform::kNoWindow, "SHELLDLL_DefView", std::nullopt);
        if (view == platform::kNoWindow) return false;
        return wm.FindWindowEx(view, platform::kNoWindow, "Internet Explorer_Server", std::nullopt) !=
               platform::kNoWindow;
    } catch (const std::exception&) {
        return false;
    }
}

std::string GetWallpaper(const platform::Platform& os) {
    if (IsActiveDesktopOn(os.windows)) {
        // An object that refuses to answer (Wine has no Active Desktop) leaves the registry, which
        // holds the same path; an empty answer here would make the restore remove the wallpaper.
        if (auto path = os.desktop.ActiveDesktopWallpaper()) return *path;
    }
    return ClassicWallpaper(os.registry);
}

TWallpaperStyle GetWallpaperOrientation(const platform::Platform& os) {
    if (IsActiveDesktopOn(os.windows)) {
        if (auto style = os.desktop.ActiveDesktopWallpaperStyle()) {
            switch (*style) {
                case platform::kWpStyleTile: return wsTileW;
                case platform::kWpStyleStretch: return wsStretchW;
                default: return wsCenterW;
            }
        }
    }
    return ClassicOrientation(os.registry);
}

void SetWallpaper(const platform::Platform& os, bool wallpaperChanged, const std::string& path, TWallpaperStyle style) {
    // A wallpaper the program has not touched is never rewritten.
    if (!wallpaperChanged) return;
    auto& reg = os.registry;
    const int index = static_cast<int>(style);
    if (index >= 0 && index < static_cast<int>(std::size(kStyleValues)) && reg.KeyExists(RegRoot::CurrentUser, kDesktopKey) &&
        reg.ValueExists(RegRoot::CurrentUser, kDesktopKey, "TileWallpaper") &&
        reg.ValueExists(RegRoot::CurrentUser, kDesktopKey, "WallpaperStyle")) {
        reg.WriteString(RegRoot::CurrentUser, kDesktopKey, "TileWallpaper", kStyleValues[index].tile);
        reg.WriteString(RegRoot::CurrentUser, kDesktopKey, "WallpaperStyle", kStyleValues[index].style);
    }
    if (IsActiveDesktopOn(os.windows)) {
        // The object takes at most 259 characters and the terminating zero. When it refuses the change,
        // the system parameter still sets the wallpaper.
        if (os.desktop.ActiveDesktopSetWallpaper(CutToWideChars(path, 259), platform::kAdApplyAll)) return;
    }
    // Broadcast the change, but do not ask the system to write the user profile.
    os.desktop.SetDeskWallpaper(path, platform::kSpifSendWinIniChange);
}

void SetDesktopColor(platform::IDesktopSettings& desktop, int colorKind, platform::Color color) {
    desktop.SetSysColor(colorKind, color);
}

}  // namespace zl::desktop
