// Plain value types that cross the platform boundary. Nothing Win32-typed appears here.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Error.h"

namespace platform {

// An opaque window identity (an HWND on Windows, a counter in SimWindows). 0 is "no window".
using WindowId = std::uint64_t;
inline constexpr WindowId kNoWindow = 0;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool Empty() const { return right <= left || bottom <= top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// What the window manager reports of a top-level window's placement (GetWindowPlacement): the
// placement flags and the positions it takes when minimised and when maximised ((-1, -1) while the
// window manager has not set one).
struct WindowPlacement {
    std::uint32_t flags = 0;
    Point minPosition{-1, -1};
    Point maxPosition{-1, -1};
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// Colours are 0x00BBGGRR, as Windows keeps them.
using Color = std::uint32_t;

// ShowWindow commands the program uses (values as Windows defines them).
enum class ShowCmd : int {
    Hide = 0,
    ShowNormal = 1,
    ShowMinimized = 2,
    ShowMaximized = 3,
    Show = 5,
    Minimize = 6,
    ShowNoActivate = 8,
    Restore = 9,
};

inline constexpr std::uint32_t kWsExToolWindow = 0x80;
inline constexpr std::uint32_t kWsExTopmost = 0x8;
inline constexpr std::uint32_t kWsExLayered = 0x80000;

// Registry roots the program touches.
enum class RegRoot { CurrentUser, ClassesRoot };

// A failure reported by the operating system (GetLastError style); it reaches the
// application's exception handler like any other failure.
class OsError : public zl::Error {
public:
    OsError(unsigned code, const std::string& what) : zl::Error(what), code_(code) {}
    unsigned Code() const { return code_; }

private:
    unsigned code_;
};

// A registry value of an unexpected type, or another failure reading a value that exists.
class RegistryError : public zl::Error {
public:
    using zl::Error::Error;
};

struct OsVersion {
    int major = 6;
    int minor = 1;
    int build = 7601;
    int servicePackMajor = 1;
    std::string servicePack = "Service Pack 1";
    // major * 10 + min(minor, 9): 51 XP, 60 Vista, 61..99 Windows 7 and later.
    int Code() const { return major * 10 + (minor < 9 ? minor : 9); }
};

struct ProcessEntry {
    std::uint32_t pid = 0;
    std::string exeFile;  // as the process snapshot reports it: a bare name or a full path
};

// Message box flags of the program's own messages: system-modal, no focus, set foreground, topmost.
inline constexpr unsigned kMbProgramFlags = 0x59000;
inline constexpr unsigned kMbOk = 0x00;
inline constexpr unsigned kMbOkCancel = 0x01;
inline constexpr unsigned kMbYesNo = 0x04;
inline constexpr unsigned kMbIconError = 0x10;
inline constexpr unsigned kMbIconQuestion = 0x20;
inline constexpr unsigned kMbIconWarning = 0x30;
inline constexpr unsigned kMbIconInformation = 0x40;

enum class MsgResult : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

}  // namespace platform
