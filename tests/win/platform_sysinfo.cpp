// Win32SystemInfo against the real system, and the window region of Win32WindowManager.
#include "WinTestSupport.h"

#include "platform/win32/Win32SystemInfo.h"
#include "platform/win32/Win32WindowManager.h"

using namespace wintest;
using platform::win32::Win32SystemInfo;
using platform::win32::Win32WindowManager;

namespace {

// Logical cores are compared with GetNativeSystemInfo, which reports the machine's own processor
// count. The physical count must lie between 1 and that logical count.
TEST(PlatformSystemInfo, TheProcessorIsDescribedAsTheSystemDescribesIt) {
    const auto p = Win32SystemInfo().Processor();
    SYSTEM_INFO si{};
    ::GetNativeSystemInfo(&si);
    EXPECT_EQ(p.logicalCores, static_cast<int>(si.dwNumberOfProcessors));
    EXPECT_GE(p.physicalCores, 1);
    EXPECT_LE(p.physicalCores, p.logicalCores);
    wchar_t name[256] = {};
    // RegGetValueW takes the buffer size in bytes, so sizeof gives 512 for the 256 wide
    // characters.
    DWORD size = sizeof(name);
    // The name is checked only where the registry holds one. p.name need only appear somewhere
    // inside the registry string, so a trimmed name still passes.
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                       L"ProcessorNameString", RRF_RT_REG_SZ, nullptr, name, &size) == ERROR_SUCCESS) {
        EXPECT_FALSE(p.name.empty());
        EXPECT_NE(Narrow(name).find(p.name), std::string::npos) << p.name;
    }
}

TEST(PlatformSystemInfo, MemoryFiguresAreConsistent) {
    const auto m = Win32SystemInfo().Memory();
    EXPECT_GT(m.totalPhysical, 0u);
    EXPECT_LE(m.freePhysical, m.totalPhysical);
    EXPECT_LE(m.loadPercent, 100u);
    EXPECT_GT(m.totalVirtual, 0u);
    EXPECT_LE(m.freeVirtual, m.totalVirtual);
}

TEST(PlatformSystemInfo, NumberSeparatorsAreTheUserLocales) {
    const auto s = Win32SystemInfo().UserNumberSeparators();
    wchar_t decimal[8] = {}, thousands[8] = {};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8);
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousands, 8);
    // Both separators must match the user locale after Narrow. Only the decimal one must be
    // nonempty, so an empty thousands separator passes if the locale has none.
    EXPECT_EQ(s.decimal, Narrow(decimal));
    EXPECT_EQ(s.thousands, Narrow(thousands));
    EXPECT_FALSE(s.decimal.empty());
}

TEST(PlatformSystemInfo, TheEditionFollowsTheProductType) {
    OSVERSIONINFOEXW v{};
    v.dwOSVersionInfoSize = sizeof(v);
    // The size field says OSVERSIONINFOEXW, so GetVersionExW also fills wProductType through the
    // cast pointer.
    ASSERT_TRUE(::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&v)));
    const auto e = Win32SystemInfo().Edition();
    // A workstation may map to any of three editions. Any other product type must map to neither
    // Professional nor None.
    if (v.wProductType == VER_NT_WORKSTATION) {
        EXPECT_TRUE(e == platform::OsEdition::Professional || e == platform::OsEdition::HomeEdition ||
                    e == platform::OsEdition::Workstation);
    } else {
        EXPECT_NE(e, platform::OsEdition::Professional);
        EXPECT_NE(e, platform::OsEdition::None);
    }
}

TEST(PlatformWindowRegion, RoundedAndSquareOutlines) {
    TestWindow w(L"zl region", RECT{100, 100, 200, 160}, WS_POPUP | WS_VISIBLE);
    Win32WindowManager wm;
    struct Case {
        int corner;
        bool cornerInside;  // whether the very corner pixel belongs to the region
    };
    // The coordinates are relative to the 100x60 window. With corner 7 the rounding cuts pixel
    // (0,0) off; with 0 the region is a plain rectangle that keeps it. The centre (50,30) and the
    // last column (99,30) lie inside in both cases.
    for (const Case& c : {Case{7, false}, Case{0, true}}) {
        wm.SetWindowRegion(w.Id(), 100, 60, c.corner, c.corner);
        // GetWindowRgn copies into an existing region, so an empty one is made first and deleted
        // after each case.
        HRGN r = ::CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(::GetWindowRgn(w.Hwnd(), r), ERROR) << c.corner;
        EXPECT_EQ(::PtInRegion(r, 0, 0) != FALSE, c.cornerInside) << c.corner;
        EXPECT_TRUE(::PtInRegion(r, 50, 30)) << c.corner;
        EXPECT_TRUE(::PtInRegion(r, 99, 30)) << c.corner;
        ::DeleteObject(r);
    }
}

}  // namespace
