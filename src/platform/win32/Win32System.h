// ISystem over ntdll, user32, gdi32 and kernel32.
#pragma once

#include "platform/Platform.h"

namespace platform::win32 {

class Win32System final : public ISystem {
public:
    // RtlGetVersion, which reports the real version whatever the program's manifest says
    // (GetVersionEx stops at 6.2 for a program that does not declare Windows 10 support).
    OsVersion Version() override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    Rect VirtualScreen() override;
    bool PointOnMonitor(Point p) override;
    int PixelsPerInch() override;
    std::uint32_t TickCount() override;
    std::uint32_t AnsiCodePage() override;
    // GetLocaleInfo's ISO 639 language and ISO 3166 country names of the user's locale.
    std::string UserLanguage() override;
};

}  // namespace platform::win32
