// The wallpaper and the desktop colour over the real platform, classic and with an Active Desktop that
// Wine does not implement: the wallpaper then still changes through the system parameter.
#include "desktop_elements_support.h"

#include "desktop/Desktop.h"

using namespace desktoptest;
namespace desk = zl::desktop;

namespace {

// Key under HKEY_CURRENT_USER whose TileWallpaper, WallpaperStyle and Wallpaper values the fixture
// saves and the tests set and read back.
constexpr const char* kDesktopKey = "Control Panel\\Desktop";

// Reads the wallpaper path straight from the system parameter, apart from the code under test; the
// zeroed buffer is one wider than MAX_PATH, so a terminator is left even after a full-length path.
std::string DeskWallpaper() {
    wchar_t buf[MAX_PATH + 1] = {};
    ::SystemParametersInfoW(SPI_GETDESKWALLPAPER, MAX_PATH, buf, 0);
    return Narrow(buf);
}

// Each SavedRegValue and SavedDesktop takes the system's state when the fixture is built and
// writes it back when it is torn down, so a test may change wallpaper and colour freely.
struct DesktopBackground : ::testing::Test {
    platform::win32::Win32Platform win;
    platform::Platform os = win.AsPlatform();
    SavedDesktop saved;
    SavedRegValue tile{kDesktopKey, "TileWallpaper"};
    SavedRegValue style{kDesktopKey, "WallpaperStyle"};
    SavedRegValue wallpaper{kDesktopKey, "Wallpaper"};
    TempDir dir{"background"};
    std::string bmp;

    void SetUp() override {
        const unsigned char bytes[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0,
                                       0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0,
                                       0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x80, 0x20, 0};
        dir.Put("wall.bmp", std::string(reinterpret_cast<const char*>(bytes), sizeof(bytes)));
        bmp = dir / "wall.bmp";
        // TileWallpaper "1" with WallpaperStyle "0" is the pair that GetWallpaperOrientation
        // reports as zl::wsTileW in the first test.
        ASSERT_TRUE(tile.SetString("1"));
        ASSERT_TRUE(style.SetString("0"));
    }
};

}  // namespace

TEST_F(DesktopBackground, TheWallpaperIsSwitchedOffAndPutBackWithItsStyle) {
    ASSERT_TRUE(wallpaper.SetString(bmp));
    // No Active Desktop browser window exists yet, so the classic registry values are the ones
    // read.
    EXPECT_FALSE(desk::IsActiveDesktopOn(win.windows));
    const std::string atStart = desk::GetWallpaper(os);
    const auto orientation = desk::GetWallpaperOrientation(os);
    EXPECT_EQ(atStart, bmp);
    EXPECT_EQ(orientation, zl::wsTileW);

    // Not changed by the program yet: nothing is written.
    desk::SetWallpaper(os, false, "", zl::wsStretchW);
    // The style is still the "0" set in SetUp although wsStretchW was asked for: with the flag
    // false nothing reaches the registry.
    EXPECT_EQ(ReadRaw(HKEY_CURRENT_USER, kDesktopKey, "WallpaperStyle")->text, L"0");

    desk::SetWallpaper(os, true, "", zl::wsStretchW);
    EXPECT_EQ(DeskWallpaper(), "");
    EXPECT_EQ(ReadRaw(HKEY_CURRENT_USER, kDesktopKey, "TileWallpaper")->text, L"0");
    // wsStretchW is stored as TileWallpaper "0" with WallpaperStyle "2".
    EXPECT_EQ(ReadRaw(HKEY_CURRENT_USER, kDesktopKey, "WallpaperStyle")->text, L"2");

    // Passing back the path and orientation read at the start restores the wallpaper and the tile
    // and style pair.
    desk::SetWallpaper(os, true, atStart, orientation);
    EXPECT_EQ(DeskWallpaper(), bmp);
    EXPECT_EQ(ReadRaw(HKEY_CURRENT_USER, kDesktopKey, "TileWallpaper")->text, L"1");
    EXPECT_EQ(ReadRaw(HKEY_CURRENT_USER, kDesktopKey, "WallpaperStyle")->text, L"0");
}

TEST_F(DesktopBackground, TheDesktopColourIsSetAndPutBack) {
    const COLORREF atStart = win.desktop.SysColor(platform::kColorDesktop);
    desk::SetDesktopColor(win.desktop, 1, 0x00008080);
    EXPECT_EQ(::GetSysColor(COLOR_DESKTOP), 0x00008080u);
    desk::SetDesktopColor(win.desktop, 1, atStart);
    EXPECT_EQ(::GetSysColor(COLOR_DESKTOP), atStart);
}

TEST_F(DesktopBackground, AnActiveDesktopThatRefusesLeavesTheWallpaperToTheClassicWay) {
    ASSERT_TRUE(EnsureFixtureShell());
    HWND view = nullptr;
    // The fixture's desktop view may appear some time after the shell is up, so the lookup is
    // retried and the lambda keeps the handle it found.
    ASSERT_TRUE(WaitUntil([&] { return (view = FixtureShell::Find().defView) != nullptr; }));
    // The browser window of an Active Desktop, made by this process inside the fixture's desktop view.
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"Internet Explorer_Server";
    ::RegisterClassExW(&wc);
    TestWindow ie(L"", RECT{0, 0, 10, 10}, WS_CHILD, 0, view, L"Internet Explorer_Server");
    ASSERT_TRUE(ie.Hwnd());
    // A child of the desktop view with this class name is what makes IsActiveDesktopOn answer
    // true.
    ASSERT_TRUE(desk::IsActiveDesktopOn(win.windows));

    ASSERT_TRUE(wallpaper.SetString(bmp));
    if (UnderWine()) {  // the object answers "not implemented": the registry's path
        EXPECT_EQ(desk::GetWallpaper(os), bmp);
        EXPECT_EQ(desk::GetWallpaperOrientation(os), zl::wsTileW);
    } else {
        // Outside Wine the object may answer from its own state, so only that no exception escapes
        // is checked.
        EXPECT_NO_THROW(desk::GetWallpaper(os));
        EXPECT_NO_THROW(desk::GetWallpaperOrientation(os));
    }
    desk::SetWallpaper(os, true, "", zl::wsCenterW);
    if (UnderWine()) {
        EXPECT_EQ(DeskWallpaper(), "");
    }
    desk::SetWallpaper(os, true, bmp, zl::wsCenterW);
    if (UnderWine()) {
        EXPECT_EQ(DeskWallpaper(), bmp);
    }
}
