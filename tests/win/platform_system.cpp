// Win32System against the real system. The version test is also run by scripts/test-win with the
// prefix set to other Windows versions (every test named *OsVersion*); ZL_EXPECT_WINVER names the
// version the prefix was set to.
#include "WinTestSupport.h"

#include "platform/win32/Win32System.h"

using namespace wintest;
using platform::Point;
using platform::Rect;
using platform::win32::Win32System;

namespace {

// The check is only whether ntdll exports wine_get_version.
bool UnderWine() {
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The vector's address travels through LPARAM into the captureless lambda. Returning TRUE keeps
// the enumeration going, so every monitor's rectangle is added in virtual-screen coordinates.
std::vector<Rect> Monitors() {
    std::vector<Rect> out;
    ::EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR, HDC, LPRECT r, LPARAM lp) -> BOOL {
            reinterpret_cast<std::vector<Rect>*>(lp)->push_back(Rect{r->left, r->top, r->right, r->bottom});
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&out));
    return out;
}

// Returns nullopt when the value is missing, is not a string, or does not fit. size is in bytes,
// so the limit is 512 wide characters including the terminator.
std::optional<std::wstring> ReadHklmString(const wchar_t* key, const wchar_t* name) {
    wchar_t buf[512] = {};
    DWORD size = sizeof(buf);
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, key, name, RRF_RT_REG_SZ, nullptr, buf, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(buf);
}

constexpr const wchar_t* kCurrentVersion = L"Software\\Microsoft\\Windows NT\\CurrentVersion";

}  // namespace

TEST(PlatformSystem, ScreenMetricsDescribeTheMonitors) {
    Win32System sys;
    auto monitors = Monitors();
    ASSERT_FALSE(monitors.empty());
    // The test only requires some monitor to have exactly this rectangle, with its top-left corner
    // at 0,0.
    Rect primary{0, 0, sys.ScreenWidth(), sys.ScreenHeight()};
    EXPECT_NE(std::find(monitors.begin(), monitors.end(), primary), monitors.end());

    // The union of all monitor rectangles. For example, a 1920x1080 monitor at 0,0 and a 1280x1024
    // one to its left give {-1280, 0, 1920, 1080}.
    Rect all = monitors.front();
    for (const auto& m : monitors) {
        all.left = std::min(all.left, m.left);
        all.top = std::min(all.top, m.top);
        all.right = std::max(all.right, m.right);
        all.bottom = std::max(all.bottom, m.bottom);
    }
    EXPECT_EQ(sys.VirtualScreen(), all);

    if (UnderWine()) {  // scripts/test-win runs Xvfb at 1280x800
        EXPECT_EQ(sys.ScreenWidth(), 1280);
        EXPECT_EQ(sys.ScreenHeight(), 800);
    }
}

TEST(PlatformSystem, PointOnMonitor) {
    Win32System sys;
    const int w = sys.ScreenWidth(), h = sys.ScreenHeight();
    Rect all = sys.VirtualScreen();
    struct Case {
        Point p;
        bool on;
    } cases[] = {
        {{0, 0}, true},          {{w / 2, h / 2}, true},           {{w - 1, h - 1}, true},
        {{all.right, 0}, false}, {{0, all.bottom}, false},         {{all.left - 1, 0}, false},
        {{-5000, -5000}, false}, {{all.right + 100, h / 2}, false},
    };
    // Right and bottom edges are exclusive. So (w-1, h-1) lies on a monitor, while (all.right, 0)
    // and (0, all.bottom) lie just outside the virtual screen.
    for (const auto& c : cases) EXPECT_EQ(sys.PointOnMonitor(c.p), c.on) << c.p.x << "," << c.p.y;
}

TEST(PlatformSystem, PixelsPerInch) {
    int ppi = Win32System().PixelsPerInch();
    if (UnderWine()) {
        EXPECT_EQ(ppi, 96);  // Wine's default
    } else {
        EXPECT_GE(ppi, 72);
    }
}

TEST(PlatformSystem, TickCountIsTheSystemsMillisecondClock) {
    Win32System sys;
    std::uint32_t a = sys.TickCount();
    // Only the low 32 bits of GetTickCount64 are kept. The unsigned difference then stays small
    // even when the 32-bit count wraps between the two reads.
    std::uint32_t sys64 = static_cast<std::uint32_t>(::GetTickCount64());
    EXPECT_LT(sys64 - a, 1000u);
    // The clock must then advance by at least 20 ms within 2000 ms. This shows it moves in
    // milliseconds rather than standing still.
    EXPECT_TRUE(WaitUntil([&] { return sys.TickCount() - a >= 20; }, 2000));
}

TEST(PlatformSystem, AnsiCodePageIsTheSystems) {
    // ACP is stored as decimal text, hence the stoul before comparing.
    auto acp = ReadHklmString(L"SYSTEM\\CurrentControlSet\\Control\\Nls\\CodePage", L"ACP");
    ASSERT_TRUE(acp);
    EXPECT_EQ(Win32System().AnsiCodePage(), static_cast<std::uint32_t>(std::stoul(*acp)));
}

// The version the system reports about itself in the registry, which does not depend on the
// program's manifest.
TEST(PlatformOsVersion, IsTheRealVersionOfTheSystem) {
    auto os = Win32System().Version();
    auto build = ReadHklmString(kCurrentVersion, L"CurrentBuildNumber");
    auto version = ReadHklmString(kCurrentVersion, L"CurrentVersion");
    ASSERT_TRUE(build && version);
    DWORD major = 0, size = sizeof(major);
    // Where the major-version value exists and is 10 or more, only the major number is compared
    // with it. Otherwise "major.minor" must equal the CurrentVersion string. The build is compared
    // in both cases.
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, kCurrentVersion, L"CurrentMajorVersionNumber", RRF_RT_REG_DWORD, nullptr,
                       &major, &size) == ERROR_SUCCESS &&
        major >= 10) {
        EXPECT_EQ(os.major, static_cast<int>(major));
        // This test program declares no Windows 10 support, so GetVersionEx would say 6.2 here.
    } else {
        EXPECT_EQ(std::to_wstring(os.major) + L"." + std::to_wstring(os.minor), *version);
    }
    EXPECT_EQ(std::to_wstring(os.build), *build);
    // With no CSDVersion value the service-pack name must be empty. servicePackMajor must be
    // positive exactly when that name is nonempty.
    auto csd = ReadHklmString(kCurrentVersion, L"CSDVersion");
    EXPECT_EQ(os.servicePack, csd ? Narrow(*csd) : std::string());
    EXPECT_EQ(os.servicePackMajor > 0, !os.servicePack.empty());
}

TEST(PlatformOsVersion, MatchesTheVersionThePrefixWasSetTo) {
    wchar_t want[32] = {};
    // GetEnvironmentVariableW returns 0 when the variable is unset, which skips the test.
    if (!::GetEnvironmentVariableW(L"ZL_EXPECT_WINVER", want, 32))
        GTEST_SKIP() << "ZL_EXPECT_WINVER is set by scripts/test-win only";
    struct Case {
        const wchar_t* name;
        int major, minor, build, spMajor;
        const char* sp;
        int code;
    } cases[] = {
        {L"xp", 5, 2, 3790, 2, "Service Pack 2", 52},  // 64-bit XP
        {L"vista", 6, 0, 6002, 2, "Service Pack 2", 60},
        {L"win7", 6, 1, 7601, 1, "Service Pack 1", 61},
        {L"win10", 10, 0, 18362, 0, "", 100},
    };
    auto os = Win32System().Version();
    // Only the row whose name equals the variable is checked, and then the test returns. A value
    // matching no row falls through to FAIL. In every row the code is ten times major plus minor,
    // e.g. 6.1 gives 61.
    for (const auto& c : cases) {
        if (std::wstring(want) != c.name) continue;
        EXPECT_EQ(os.major, c.major);
        EXPECT_EQ(os.minor, c.minor);
        EXPECT_EQ(os.build, c.build);
        EXPECT_EQ(os.servicePackMajor, c.spMajor);
        EXPECT_EQ(os.servicePack, c.sp);
        EXPECT_EQ(os.Code(), c.code);
        return;
    }
    FAIL() << "unknown ZL_EXPECT_WINVER " << Narrow(want);
}
