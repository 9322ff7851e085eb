// Win32WindowManager against real windows: the test's own, and the fixture shell's in another process.
#include "WinTestSupport.h"

#include <algorithm>

#include "platform/win32/Win32WindowManager.h"

using namespace wintest;
using platform::Rect;
using platform::ShowCmd;
using platform::WindowId;
using platform::win32::Win32WindowManager;

namespace {

// The system's own walk of top-level windows, used as the reference order. Each HWND is turned
// into a WindowId with IdOf.
std::vector<WindowId> EnumTopLevel() {
    std::vector<WindowId> out;
    ::EnumWindows(
        [](HWND h, LPARAM lp) -> BOOL {
            reinterpret_cast<std::vector<WindowId>*>(lp)->push_back(IdOf(h));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&out));
    return out;
}

// Gives -1 for a missing window, so ASSERT_GE with 0 checks presence and EXPECT_LT compares
// positions.
std::ptrdiff_t IndexOf(const std::vector<WindowId>& v, WindowId w) {
    auto it = std::find(v.begin(), v.end(), w);
    return it == v.end() ? -1 : it - v.begin();
}

// Visible popups have no caption or frame, so their outer rectangle is exactly the one asked for.
// The move test relies on this.
constexpr DWORD kPopup = WS_POPUP | WS_VISIBLE;

}  // namespace

// SWP_NOACTIVATE with no move and no size changes only the Z order. After each raise, the window
// raised last must come earlier in the list.
TEST(PlatformWindows, TopLevelWindowsAreListedInZOrderTopmostFirst) {
    Win32WindowManager wm;
    TestWindow a(L"zl z-order A", RECT{100, 100, 200, 200}, kPopup);
    TestWindow b(L"zl z-order B", RECT{120, 120, 220, 220}, kPopup);

    ::SetWindowPos(a.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    auto list = wm.TopLevelWindows();
    ASSERT_GE(IndexOf(list, a.Id()), 0);
    ASSERT_GE(IndexOf(list, b.Id()), 0);
    EXPECT_LT(IndexOf(list, a.Id()), IndexOf(list, b.Id()));

    ::SetWindowPos(b.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    list = wm.TopLevelWindows();
    EXPECT_LT(IndexOf(list, b.Id()), IndexOf(list, a.Id()));

    // The same order as the system's own enumeration, for the windows both saw (other processes'
    // windows may come and go between the two walks).
    auto theirs = EnumTopLevel();
    // Keeps a's order but drops the windows that b lacks. If the two walks order their shared
    // windows alike, filtering each by the other yields equal vectors.
    auto common = [](const std::vector<WindowId>& a, const std::vector<WindowId>& b) {
        std::vector<WindowId> out;
        for (WindowId w : a)
            if (std::find(b.begin(), b.end(), w) != b.end()) out.push_back(w);
        return out;
    };
    auto mine = common(list, theirs);
    EXPECT_EQ(mine, common(theirs, list));
    // Allows up to four windows of our list to be missing from the system's later walk, for
    // windows that closed in between.
    EXPECT_GE(mine.size() + 4, list.size());
}

TEST(PlatformWindows, FindWindowExMatchesClassWithoutCaseAndTitleExactly) {
    Win32WindowManager wm;
    TestWindow w(L"zl find me", RECT{100, 100, 200, 200}, kPopup);
    TestWindow u(L"zl Grüße ✓", RECT{100, 100, 200, 200}, kPopup);

    struct Case {
        std::string cls;
        std::optional<std::string> title;
        WindowId expected;
    } cases[] = {
        {"ZlTestWindow", std::string("zl find me"), w.Id()},
        {"zltestwindow", std::string("zl find me"), w.Id()},
        {"ZLTESTWINDOW", std::string("zl Grüße ✓"), u.Id()},
        {"ZlTestWindow", std::string("zl find"), 0},
        {"ZlTestWindow", std::string("ZL FIND ME!"), 0},
        {"NoSuchClassAnywhere", std::string("zl find me"), 0},
        {"NoSuchClassAnywhere", std::nullopt, 0},
    };
    // Class names match without regard to case. The title must match whole and exactly: the prefix
    // "zl find" and the upper-case "ZL FIND ME!" both give 0. The non-ASCII title checks that
    // UTF-8 text reaches the search intact.
    for (const auto& c : cases)
        EXPECT_EQ(wm.FindWindowEx(0, 0, c.cls, c.title), c.expected) << c.cls << " / " << c.title.value_or("(any)");

    // Without a title any window of the class matches.
    WindowId any = wm.FindWindowEx(0, 0, "ZlTestWindow", std::nullopt);
    EXPECT_TRUE(any == w.Id() || any == u.Id());
}

TEST(PlatformWindows, FindWindowExContinuesAfterAGivenWindowAndSearchesChildren) {
    Win32WindowManager wm;
    TestWindow first(L"zl twin", RECT{100, 100, 300, 300}, kPopup);
    TestWindow second(L"zl twin", RECT{100, 100, 300, 300}, kPopup);
    TestWindow parent(L"zl parent", RECT{100, 100, 300, 300}, kPopup);
    TestWindow childA(L"A", RECT{0, 0, 50, 20}, WS_CHILD | WS_VISIBLE, 0, parent.Hwnd(), L"Button");
    TestWindow childB(L"B", RECT{0, 30, 50, 50}, WS_CHILD | WS_VISIBLE, 0, parent.Hwnd(), L"Button");

    // The search continues after the window passed in. So two calls find the two twins, and a
    // third, starting after the second, finds none.
    WindowId one = wm.FindWindowEx(0, 0, "ZlTestWindow", std::string("zl twin"));
    WindowId two = wm.FindWindowEx(0, one, "ZlTestWindow", std::string("zl twin"));
    EXPECT_NE(one, 0u);
    EXPECT_NE(two, 0u);
    EXPECT_NE(one, two);
    EXPECT_EQ(wm.FindWindowEx(0, two, "ZlTestWindow", std::string("zl twin")), 0u);

    // Searches under a parent reach its children, again with the class matched without regard to
    // case.
    EXPECT_EQ(wm.FindWindowEx(parent.Id(), 0, "button", std::string("B")), childB.Id());
    EXPECT_EQ(wm.FindWindowEx(parent.Id(), 0, "BUTTON", std::string("A")), childA.Id());
    EXPECT_EQ(wm.FindWindowEx(parent.Id(), 0, "Button", std::string("C")), 0u);
    // Children are not top-level windows.
    EXPECT_EQ(wm.FindWindowEx(0, 0, "Button", std::string("B")), 0u);
}

TEST(PlatformWindows, ChildrenAreTheDirectChildrenOnly) {
    Win32WindowManager wm;
    TestWindow parent(L"zl family", RECT{100, 100, 300, 300}, kPopup);
    TestWindow a(L"a", RECT{0, 0, 100, 100}, WS_CHILD | WS_VISIBLE, 0, parent.Hwnd());
    TestWindow b(L"b", RECT{0, 0, 100, 100}, WS_CHILD | WS_VISIBLE, 0, parent.Hwnd());
    TestWindow grandChild(L"g", RECT{0, 0, 10, 10}, WS_CHILD | WS_VISIBLE, 0, a.Hwnd());

    // Only a and b are listed, not grandChild, which belongs to a. Their order is not fixed, so
    // presence is checked with IndexOf.
    auto kids = wm.Children(parent.Id());
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_NE(IndexOf(kids, a.Id()), -1);
    EXPECT_NE(IndexOf(kids, b.Id()), -1);
    EXPECT_EQ(wm.Children(a.Id()), std::vector<WindowId>{grandChild.Id()});
    EXPECT_TRUE(wm.Children(grandChild.Id()).empty());
    // An absent window has no children, rather than being taken as the desktop.
    EXPECT_TRUE(wm.Children(platform::kNoWindow).empty());
}

TEST(PlatformWindows, IdentityClassAndText) {
    Win32WindowManager wm;
    WindowId gone;
    {
        // The block destroys w at its closing brace, so gone then names a window that no longer
        // exists.
        TestWindow w(L"zephLoom test ✓", RECT{100, 100, 200, 200}, kPopup);
        EXPECT_TRUE(wm.IsWindow(w.Id()));
        EXPECT_EQ(wm.ClassName(w.Id()), "ZlTestWindow");

        struct Case {
            int maxChars;
            std::string expected;
        } cases[] = {{255, "zephLoom test ✓"}, {16, "zephLoom test ✓"}, {15, "zephLoom test "},
                     {5, "zeph"},              {1, ""},                  {0, ""}};
        // maxChars counts UTF-16 units including the terminator. The title is 15 units, so 16
        // returns it whole, 15 drops the check mark, 5 gives the four units "zeph", and 1 or 0
        // gives empty.
        for (const auto& c : cases) EXPECT_EQ(wm.WindowText(w.Id(), c.maxChars), c.expected) << c.maxChars;
        gone = w.Id();
    }
    EXPECT_FALSE(wm.IsWindow(gone));
    EXPECT_FALSE(wm.IsWindow(platform::kNoWindow));
    EXPECT_EQ(wm.ClassName(gone), "");
    EXPECT_EQ(wm.WindowText(gone, 255), "");
}

TEST(PlatformWindows, ShowWindowReportsThePreviousVisibility) {
    Win32WindowManager wm;
    TestWindow w(L"zl show", RECT{100, 100, 300, 300});
    ASSERT_TRUE(wm.IsVisible(w.Id()));

    // ShowWindow returns whether the window was visible before the call. Hiding a hidden window
    // gives false, and ShowNoActivate from hidden also gives false while still making it visible.
    EXPECT_TRUE(wm.ShowWindow(w.Id(), ShowCmd::Hide));
    EXPECT_FALSE(wm.IsVisible(w.Id()));
    EXPECT_FALSE(wm.ShowWindow(w.Id(), ShowCmd::Hide));
    EXPECT_FALSE(wm.ShowWindow(w.Id(), ShowCmd::ShowNoActivate));
    EXPECT_TRUE(wm.IsVisible(w.Id()));

    EXPECT_FALSE(wm.IsIconic(w.Id()));
    // A minimized window still counts as visible, so Restore afterwards returns true as well.
    EXPECT_TRUE(wm.ShowWindow(w.Id(), ShowCmd::ShowMinimized));
    EXPECT_TRUE(wm.IsIconic(w.Id()));
    EXPECT_TRUE(wm.ShowWindow(w.Id(), ShowCmd::Restore));
    EXPECT_FALSE(wm.IsIconic(w.Id()));
    EXPECT_TRUE(wm.IsVisible(w.Id()));
}

TEST(PlatformWindows, EnableWindowReportsWhetherItWasDisabled) {
    Win32WindowManager wm;
    TestWindow w(L"zl enable", RECT{100, 100, 300, 300}, kPopup);
    EXPECT_TRUE(wm.IsEnabled(w.Id()));
    // EnableWindow returns true only when the window was disabled before the call. So the first
    // disable gives false, and a second disable or the re-enable gives true.
    EXPECT_FALSE(wm.EnableWindow(w.Id(), false));
    EXPECT_FALSE(wm.IsEnabled(w.Id()));
    EXPECT_TRUE(wm.EnableWindow(w.Id(), false));
    EXPECT_TRUE(wm.EnableWindow(w.Id(), true));
    EXPECT_TRUE(wm.IsEnabled(w.Id()));
}

TEST(PlatformWindows, ExStyleCarriesTheExtendedStyleBits) {
    Win32WindowManager wm;
    TestWindow tool(L"zl tool", RECT{100, 100, 200, 200}, kPopup, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    TestWindow plain(L"zl plain", RECT{100, 100, 200, 200}, kPopup);
    // Only the tool-window and topmost bits are masked, since the system may add others to the
    // style.
    EXPECT_EQ(wm.ExStyle(tool.Id()) & (platform::kWsExToolWindow | platform::kWsExTopmost),
              platform::kWsExToolWindow | platform::kWsExTopmost);
    EXPECT_EQ(wm.ExStyle(plain.Id()) & (platform::kWsExToolWindow | platform::kWsExTopmost), 0u);
    ::SetWindowLongPtrW(plain.Hwnd(), GWL_EXSTYLE, ::GetWindowLongPtrW(plain.Hwnd(), GWL_EXSTYLE) | WS_EX_LAYERED);
    EXPECT_NE(wm.ExStyle(plain.Id()) & platform::kWsExLayered, 0u);
}

TEST(PlatformWindows, MoveWindowAndWindowRectAgree) {
    Win32WindowManager wm;
    TestWindow w(L"zl move", RECT{100, 100, 300, 300}, kPopup);
    EXPECT_EQ(wm.WindowRect(w.Id()), (Rect{100, 100, 300, 300}));
    // Rect is left, top, right, bottom, so the window becomes 320x240 at 150,120.
    ASSERT_TRUE(wm.MoveWindow(w.Id(), Rect{150, 120, 470, 360}));
    EXPECT_EQ(wm.WindowRect(w.Id()), (Rect{150, 120, 470, 360}));
    // For kNoWindow, MoveWindow reports failure and WindowRect gives an empty Rect.
    EXPECT_FALSE(wm.MoveWindow(platform::kNoWindow, Rect{0, 0, 10, 10}));
    EXPECT_EQ(wm.WindowRect(platform::kNoWindow), Rect{});
}

TEST(PlatformWindows, PlacementReportsTheFlagsAndPositionsTheWindowManagerKeeps) {
    Win32WindowManager wm;
    TestWindow w(L"zl placement", RECT{100, 100, 300, 300}, kPopup);
    // Positions the window manager was told to keep come back as it reports them (its own
    // GetWindowPlacement), each in its place.
    WINDOWPLACEMENT set{};
    set.length = sizeof(set);
    // The placement is read first, so setting it back changes only the flags and the two
    // positions.
    ASSERT_TRUE(::GetWindowPlacement(w.Hwnd(), &set));
    set.flags = WPF_SETMINPOSITION;
    set.ptMinPosition = POINT{40, 700};
    set.ptMaxPosition = POINT{-8, -8};
    ASSERT_TRUE(::SetWindowPlacement(w.Hwnd(), &set));
    WINDOWPLACEMENT kept{};
    kept.length = sizeof(kept);
    ASSERT_TRUE(::GetWindowPlacement(w.Hwnd(), &kept));
    // The results are compared with what the system returns after the set, not with the values
    // passed in, since the system may adjust them. The minimum and maximum positions differ, so a
    // swap between them would fail the check.
    const auto placement = wm.Placement(w.Id());
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(placement->flags, kept.flags);
    EXPECT_EQ(placement->minPosition, (platform::Point{kept.ptMinPosition.x, kept.ptMinPosition.y}));
    EXPECT_EQ(placement->maxPosition, (platform::Point{kept.ptMaxPosition.x, kept.ptMaxPosition.y}));
    EXPECT_NE(placement->minPosition, placement->maxPosition) << "the two positions are told apart";
    EXPECT_FALSE(wm.Placement(platform::kNoWindow).has_value());
}

TEST(PlatformWindows, ClientRectOnScreenIsTheClientAreaInScreenCoordinates) {
    Win32WindowManager wm;
    TestWindow w(L"zl client", RECT{100, 100, 400, 350});
    RECT client{};
    ::GetClientRect(w.Hwnd(), &client);
    POINT tl{0, 0};
    ::ClientToScreen(w.Hwnd(), &tl);
    // GetClientRect puts its origin at 0,0, so right and bottom are the client width and height.
    // Added to the client's screen origin they give the expected rectangle.
    Rect expected{tl.x, tl.y, tl.x + client.right, tl.y + client.bottom};

    Rect got = wm.ClientRectOnScreen(w.Id());
    EXPECT_EQ(got, expected);
    Rect outer = wm.WindowRect(w.Id());
    // The client area must lie within the outer window rectangle.
    EXPECT_GE(got.left, outer.left);
    EXPECT_GE(got.top, outer.top);
    EXPECT_LE(got.right, outer.right);
    EXPECT_LE(got.bottom, outer.bottom);
}

TEST(PlatformWindows, CursorPositionFollowsSetCursorPos) {
    Win32WindowManager wm;
    TestWindow w(L"zl cursor", RECT{100, 100, 400, 400}, kPopup);  // the pointer moves once a window exists
    wm.SetCursorPos(platform::Point{300, 210});
    // WaitUntil allows the reported position to catch up with the move.
    EXPECT_TRUE(WaitUntil([&] { return wm.CursorPos() == platform::Point{300, 210}; }));
    wm.SetCursorPos(platform::Point{120, 130});
    EXPECT_TRUE(WaitUntil([&] { return wm.CursorPos() == platform::Point{120, 130}; }));
}

namespace {
// The button reports a click to its parent as WM_COMMAND with BN_CLICKED. The counter it bumps is
// the int whose address the host stores in GWLP_USERDATA.
LRESULT CALLBACK CountClicks(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED) {
        ++*reinterpret_cast<int*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
        return 0;
    }
    return ::DefWindowProcW(h, msg, wp, lp);
}
}  // namespace

TEST(PlatformWindows, MouseClickPressesAndReleasesTheLeftButtonWhereThePointerIs) {
    Win32WindowManager wm;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = CountClicks;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZlClickCounter";
    ::RegisterClassExW(&wc);
    int clicks = 0;
    // The host uses the counting class and stays topmost, so the pointer lands on it. The button's
    // rectangle is in the host's client coordinates.
    TestWindow host(L"zl click host", RECT{200, 150, 500, 400}, kPopup, WS_EX_TOPMOST, nullptr, L"ZlClickCounter");
    ::SetWindowLongPtrW(host.Hwnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&clicks));
    TestWindow button(L"Click me", RECT{50, 50, 200, 100}, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, host.Hwnd(),
                      L"Button");
    ::SetForegroundWindow(host.Hwnd());

    // r is in screen coordinates, as SetCursorPos expects.
    RECT r{};
    ::GetWindowRect(button.Hwnd(), &r);
    // What is under the pointer, for the failure message.
    auto under = [] {
        POINT p{};
        ::GetCursorPos(&p);
        HWND h = ::WindowFromPoint(p);
        wchar_t cls[128] = {}, text[128] = {};
        ::GetClassNameW(h, cls, 128);
        ::GetWindowTextW(h, text, 128);
        return Narrow(std::wstring(cls) + L" \"" + text + L"\" at " + std::to_wstring(p.x) + L"," +
                      std::to_wstring(p.y));
    };
    // Under Wine's virtual desktop a late pointer motion from the X server can still move the pointer
    // after SetCursorPos, so a click may land elsewhere now and then: each click gets a few tries, and
    // a click that arrives counts exactly once.
    auto clickAt = [&](platform::Point at, int expected) {
        // Each attempt waits for the pointer to arrive before clicking, then up to 2000 ms for the
        // cumulative count to reach the expected value.
        for (int attempt = 0; attempt < 3; ++attempt) {
            wm.SetCursorPos(at);
            if (!WaitUntil([&] { return wm.CursorPos() == at; })) continue;
            wm.MouseClick();
            if (WaitUntil([&] { return clicks >= expected; }, 2000)) return true;
        }
        return false;
    };
    EXPECT_TRUE(clickAt(platform::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, 1)) << under();
    // Again elsewhere on the button, so that the two clicks do not make a double click.
    EXPECT_TRUE(clickAt(platform::Point{r.left + 10, r.top + 10}, 2)) << under();
    // Messages still queued are handled first, so a stray extra click would show in the final
    // count of 2.
    PumpMessages();
    EXPECT_EQ(clicks, 2);
    // A released button: nothing is left pressed.
    EXPECT_EQ(::GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
}

// The fixture shell's windows live in another process, as the real shell's do.
TEST(PlatformWindows, FindsTheShellWindowsOfAnotherProcess) {
    ASSERT_TRUE(EnsureFixtureShell()) << "fixtureshell.exe did not come up";
    Win32WindowManager wm;

    // Follows the desktop chain from Progman to SHELLDLL_DefView to SysListView32, each found as a
    // child of the one before. A 0 at any step carries on as a failed lookup.
    WindowId progman = IdOf(FindFixtureProgman());
    WindowId defView = wm.FindWindowEx(progman, 0, "SHELLDLL_DefView", std::nullopt);
    WindowId list = wm.FindWindowEx(defView, 0, "SysListView32", std::nullopt);
    EXPECT_NE(defView, 0u);
    EXPECT_NE(list, 0u);
    EXPECT_EQ(wm.ClassName(list), "SysListView32");
    EXPECT_EQ(wm.WindowText(list, 255), "FolderView");
    EXPECT_EQ(wm.WindowText(progman, 255), "Program Manager");

    // Wine's explorer may have a Shell_TrayWnd of its own: take the one with the notification area.
    WindowId notify = 0;
    // Walks the top-level Shell_TrayWnd windows one after another, continuing after the previous
    // one. It stops at the first window with a TrayNotifyWnd child, or when the search returns 0.
    for (WindowId tray = wm.FindWindowEx(0, 0, "Shell_TrayWnd", std::nullopt); tray && !notify;
         tray = wm.FindWindowEx(0, tray, "Shell_TrayWnd", std::nullopt))
        notify = wm.FindWindowEx(tray, 0, "TrayNotifyWnd", std::nullopt);
    ASSERT_NE(notify, 0u);
    WindowId pager = wm.FindWindowEx(notify, 0, "SysPager", std::nullopt);
    WindowId toolbar = wm.FindWindowEx(pager, 0, "ToolbarWindow32", std::nullopt);
    EXPECT_NE(toolbar, 0u);
    // The pager's only child must be that toolbar.
    EXPECT_EQ(wm.Children(pager), std::vector<WindowId>{toolbar});

    EXPECT_NE(wm.FindWindowEx(0, 0, "Shell_SecondaryTrayWnd", std::nullopt), 0u);
    WindowId start = wm.FindWindowEx(0, 0, "Button", std::string("Start"));
    ASSERT_NE(start, 0u);
    // Another process's windows appear in the top-level list too.
    auto top = wm.TopLevelWindows();
    EXPECT_NE(IndexOf(top, start), -1);
    EXPECT_NE(IndexOf(top, progman), -1);
}

TEST(PlatformWindows, HidesShowsAndDisablesAnotherProcesssWindow) {
    ASSERT_TRUE(EnsureFixtureShell());
    Win32WindowManager wm;
    WindowId start = wm.FindWindowEx(0, 0, "Button", std::string("Start"));
    ASSERT_NE(start, 0u);
    ASSERT_TRUE(wm.IsVisible(start));

    // The window belongs to another process, so changes are awaited with WaitUntil. The button
    // ends visible and enabled again for later tests.
    EXPECT_TRUE(wm.ShowWindow(start, ShowCmd::Hide));
    EXPECT_TRUE(WaitUntil([&] { return !wm.IsVisible(start); }));
    wm.ShowWindow(start, ShowCmd::ShowNoActivate);
    EXPECT_TRUE(WaitUntil([&] { return wm.IsVisible(start); }));

    wm.EnableWindow(start, false);
    EXPECT_TRUE(WaitUntil([&] { return !wm.IsEnabled(start); }));
    // It was disabled just before, so re-enabling reports true.
    EXPECT_TRUE(wm.EnableWindow(start, true));
    EXPECT_TRUE(wm.IsEnabled(start));
}
