// The shared window and shell routines of desktop/WindowUtils over the real Win32 platform: real
// windows, the real registry, real processes and files.
#include "WinTestSupport.h"

#include <algorithm>
#include <cctype>

#include "desktop/WindowUtils.h"
#include "platform/win32/Win32Platform.h"

using namespace wintest;
using platform::Point;
using platform::WindowId;
using platform::win32::Win32Platform;
namespace desk = zl::desktop;

namespace {

// Lowercases byte by byte; the cast to unsigned char keeps std::tolower defined for bytes above
// 127. Used to compare paths whose letter case may differ.
std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Visible popup windows without caption or border, used to stack rectangles over a target.
constexpr DWORD kPopup = WS_POPUP | WS_VISIBLE;

// Moves the window to the top of the z-order without moving, sizing or activating it, so focus
// stays where it was.
void Raise(const TestWindow& w) {
    ::SetWindowPos(w.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Restores every top-level window that became minimised while it lived, so that a test that
// minimises all windows leaves the fixture shell and other tests' windows as they were.
class RestoreMinimised {
public:
    // Remembers the windows already minimised, so the destructor restores only those minimised
    // while this object lived.
    RestoreMinimised() {
        for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT))
            if (::IsIconic(h)) before_.push_back(h);
    }
    ~RestoreMinimised() {
        for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT))
            if (::IsIconic(h) && std::find(before_.begin(), before_.end(), h) == before_.end())
                ::ShowWindow(h, SW_RESTORE);
    }

private:
    std::vector<HWND> before_;
};

}  // namespace

// Untitled windows are spared along with the program's own and tool windows; the fixture shell's
// windows are checked alongside the test's own.
TEST(DesktopWindowUtils, MinimizeAllWindowsSparesTheProgramsToolAndUntitledWindows) {
    ASSERT_TRUE(EnsureFixtureShell());
    Win32Platform win;
    RestoreMinimised restore;
    TestWindow normal(L"zl an editor", RECT{100, 100, 400, 300});
    TestWindow second(L"zl a browser", RECT{150, 150, 450, 350});
    // Titled exactly "zephLoom" it stays restored, while "zephLoom - settings" is minimised: the
    // match is on the whole title, not its start.
    TestWindow own(L"zephLoom", RECT{200, 200, 500, 400});
    TestWindow ownLike(L"zephLoom - settings", RECT{200, 200, 500, 400});
    TestWindow tool(L"zl a palette", RECT{250, 250, 400, 400}, WS_OVERLAPPEDWINDOW | WS_VISIBLE, WS_EX_TOOLWINDOW);
    TestWindow untitled(L"", RECT{300, 300, 450, 450});
    // Created without WS_VISIBLE; it must stay neither minimised nor shown.
    TestWindow hidden(L"zl hidden", RECT{300, 300, 450, 450}, WS_OVERLAPPEDWINDOW);

    desk::MinimizeAllWindows(win.windows);
    PumpMessages();

    EXPECT_TRUE(::IsIconic(normal.Hwnd()));
    EXPECT_TRUE(::IsIconic(second.Hwnd()));
    EXPECT_TRUE(::IsIconic(ownLike.Hwnd()));
    EXPECT_FALSE(::IsIconic(own.Hwnd()));
    EXPECT_FALSE(::IsIconic(tool.Hwnd()));
    EXPECT_FALSE(::IsIconic(untitled.Hwnd()));
    EXPECT_FALSE(::IsIconic(hidden.Hwnd()));
    EXPECT_FALSE(::IsWindowVisible(hidden.Hwnd()));
    // The fixture shell's windows are tool windows or untitled: none is minimised.
    EXPECT_FALSE(::IsIconic(FindFixtureProgman()));
    EXPECT_FALSE(::IsIconic(::FindWindowW(L"Button", L"Start")));
}

TEST(DesktopWindowUtils, IsWindowCoveredByTheVisibleWindowsAbove) {
    Win32Platform win;
    TestWindow target(L"zl target", RECT{100, 100, 300, 300}, kPopup);
    TestWindow cover(L"zl cover", RECT{50, 50, 350, 350}, kPopup);
    TestWindow left(L"zl left half", RECT{90, 90, 200, 310}, kPopup);
    TestWindow right(L"zl right half", RECT{200, 90, 310, 310}, kPopup);

    // Each case raises the target, then the windows in above in order, then hides those in hidden,
    // which may include a raised one.
    struct Case {
        const char* what;
        std::vector<const TestWindow*> above;  // raised in this order, after the target
        std::vector<const TestWindow*> hidden;
        bool covered;
    } cases[] = {
        {"nothing above", {}, {}, false},
        {"one bigger window above", {&cover}, {}, true},
        {"two halves above together", {&left, &right}, {&cover}, true},
        {"only one half above", {&left}, {&cover, &right}, false},
        {"the cover above but hidden", {&cover}, {&cover}, false},
    };
    // Every case first shows all three covering windows and raises the target, so no state carries
    // over from the case before.
    for (const auto& c : cases) {
        for (const TestWindow* w : {&cover, &left, &right}) ::ShowWindow(w->Hwnd(), SW_SHOWNOACTIVATE);
        Raise(target);
        for (const TestWindow* w : c.above) Raise(*w);
        for (const TestWindow* w : c.hidden) ::ShowWindow(w->Hwnd(), SW_HIDE);
        PumpMessages();
        EXPECT_EQ(desk::IsWindowCovered(win.windows, target.Id()), c.covered) << c.what;
    }
}

TEST(DesktopWindowUtils, IsCursorInClientArea) {
    Win32Platform win;
    TestWindow w(L"zl pointer", RECT{100, 100, 400, 350});
    WINDOWINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetWindowInfo(w.Hwnd(), &info));
    const RECT& c = info.rcClient;

    // Under Wine's virtual desktop a late pointer motion from the X server can move the pointer back
    // for a moment after SetCursorPos: an answer counts only when the pointer was at p before and after.
    auto at = [&](Point p) {
        // Up to five tries: a try is dropped when the pointer never reaches p, and an answer is
        // kept only if the pointer is still at p after the call.
        for (int attempt = 0; attempt < 5; ++attempt) {
            win.windows.SetCursorPos(p);
            if (!WaitUntil([&] { return win.windows.CursorPos() == p; })) continue;
            bool inside = desk::IsCursorInClientArea(win.windows, w.Id());
            if (win.windows.CursorPos() == p) return inside;
        }
        ADD_FAILURE() << "the pointer did not stay at " << p.x << "," << p.y;
        return false;
    };
    // The centre and the top-left corner lie inside; RECT right and bottom are exclusive, so the
    // bottom-right corner is outside, as is 600,600 beyond the window's 100..400 by 100..350.
    EXPECT_TRUE(at(Point{(c.left + c.right) / 2, (c.top + c.bottom) / 2}));
    EXPECT_TRUE(at(Point{c.left, c.top}));
    EXPECT_FALSE(at(Point{c.right, c.bottom}));
    EXPECT_FALSE(at(Point{600, 600}));
    // Only when the window has a caption or border above the client area is there a point inside
    // the window but outside the client area to try.
    if (c.top > info.rcWindow.top) {  // a caption or border above the client area
        EXPECT_FALSE(at(Point{(c.left + c.right) / 2, info.rcWindow.top}));
    }
}

TEST(DesktopWindowUtils, IsProcessRunningFindsTheSidebarByNameWhateverTheCase) {
    Win32Platform win;
    {
        // Scoped so the child process is killed and its handle dropped before the check that the
        // name is gone.
        ChildProcess sidebar(L"\"" + ExeDir() + L"\\sidebar.exe\" 60");
        ASSERT_TRUE(sidebar.Started());
        EXPECT_TRUE(WaitUntil([&] { return desk::IsProcessRunning(win.processes, "SIDEBAR.EXE"); }));
        EXPECT_TRUE(desk::IsProcessRunning(win.processes, "sidebar.exe"));
        // The name must match whole: neither the bare stem nor a suffix of it counts.
        EXPECT_FALSE(desk::IsProcessRunning(win.processes, "sidebar"));
        EXPECT_FALSE(desk::IsProcessRunning(win.processes, "idebar.exe"));
        sidebar.Kill();
    }
    EXPECT_TRUE(WaitUntil([&] { return !desk::IsProcessRunning(win.processes, "SIDEBAR.EXE"); }));
    // The test program's own name in capitals is still found, since the match ignores case.
    EXPECT_TRUE(desk::IsProcessRunning(win.processes, "ZL_WIN_TESTS.EXE"));
}

TEST(DesktopWindowUtils, SetAutostartWritesAndRemovesTheRunValue) {
    KeyBackup backup(L"HKCU\\" + Widen(desk::kRunKey), L"Run");
    // An unrelated value that must survive when autostart is switched off.
    ASSERT_TRUE(Reg(L"add \"HKCU\\" + Widen(desk::kRunKey) + L"\" /v Other /d \"C:\\other.exe\" /f"));
    Win32Platform win;

    desk::SetAutostart(win.registry, win.processes, true);
    auto v = ReadRaw(HKEY_CURRENT_USER, desk::kRunKey, desk::kAppTitle);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->type, static_cast<DWORD>(REG_SZ));
    // Built piecewise: GCC 12 warns falsely (-Wrestrict) about a literal + string concatenation.
    std::string expected = "\"";
    expected += Narrow(ExeDir());
    expected += "\\zl_win_tests.exe\"";
    // Both sides are lowercased, since the folder reported for the running program may differ in
    // case from ExeDir.
    EXPECT_EQ(Lower(Narrow(v->text)), Lower(expected));

    desk::SetAutostart(win.registry, win.processes, false);
    EXPECT_FALSE(ReadRaw(HKEY_CURRENT_USER, desk::kRunKey, desk::kAppTitle));
    EXPECT_TRUE(ReadRaw(HKEY_CURRENT_USER, desk::kRunKey, "Other"));
    // The value is already gone here; the call must not fail or remove anything else.
    desk::SetAutostart(win.registry, win.processes, false);  // nothing to remove: no harm
}

TEST(DesktopWindowUtils, SetAutostartWithoutARunKeyCreatesNothing) {
    KeyBackup backup(L"HKCU\\" + Widen(desk::kRunKey), L"Run");
    // (reg.exe fails to delete a key that is not there: what counts is that it is gone.)
    Reg(L"delete \"HKCU\\" + Widen(desk::kRunKey) + L"\" /f");
    ASSERT_FALSE(Reg(L"query \"HKCU\\" + Widen(desk::kRunKey) + L"\"")) << "the Run key is still there";
    Win32Platform win;

    desk::SetAutostart(win.registry, win.processes, true);
    HKEY k = nullptr;
    // Switching autostart on must not create the missing key, so opening it fails with
    // ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, Widen(desk::kRunKey).c_str(), 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
    if (k) ::RegCloseKey(k);
    desk::SetAutostart(win.registry, win.processes, false);
}

TEST(DesktopWindowUtils, GetDefaultBrowserIsTheProgramOfTheHttpOpenCommand) {
    const std::wstring key = L"HKCR\\HTTP\\shell\\open\\command";
    KeyBackup backup(key, L"Http");
    Win32Platform win;
    struct Case {
        // Quotes are written as \" because reg.exe takes the whole command inside one quoted
        // argument.
        const wchar_t* command;  // as reg.exe takes it
        std::string browser;
    } cases[] = {
        {L"\\\"C:\\Program Files\\Fake Browser\\fakebrowser.exe\\\" -osint -url \\\"%1\\\"",
         "C:\\Program Files\\Fake Browser\\fakebrowser.exe"},
        {L"C:\\Browsers\\plain.EXE %1", "C:\\Browsers\\plain.EXE"},
        {L"\\\"C:\\windows\\system32\\winebrowser.exe\\\" \\\"%1\\\"", "C:\\windows\\system32\\winebrowser.exe"},
        {L"no program here", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Reg(L"add \"" + key + L"\" /ve /d \"" + c.command + L"\" /f"));
        EXPECT_EQ(desk::GetDefaultBrowser(win.registry), c.browser) << Narrow(c.command);
    }
    // With the command key deleted there is nothing to read, and the answer is "".
    ASSERT_TRUE(Reg(L"delete \"" + key + L"\" /f"));
    EXPECT_EQ(desk::GetDefaultBrowser(win.registry), "");
}

TEST(DesktopWindowUtils, FindAssociatedExecutable) {
    // Windows associates .txt with txtfile; Debian's Wine prefix has txtfile but not the extension.
    KeyBackup backup(L"HKCR\\.txt", L"Txt");
    ASSERT_TRUE(Reg(L"add HKCR\\.txt /ve /d txtfile /f"));
    TempDir dir("assoc");
    dir.Put("notes.txt", "x");
    dir.Put("data.zl-unknown-ext", "x");
    Win32Platform win;

    // The association must lead to an existing file, and the bare name with the directory passed
    // separately must find the same program.
    std::string txt = desk::FindAssociatedExecutable(win.shell, dir / "notes.txt", "");
    EXPECT_FALSE(txt.empty());
    EXPECT_NE(::GetFileAttributesW(Widen(txt).c_str()), INVALID_FILE_ATTRIBUTES) << txt;
    EXPECT_EQ(Lower(desk::FindAssociatedExecutable(win.shell, "notes.txt", dir.Path())), Lower(txt));
    // An extension with no association and a file that does not exist both give "".
    EXPECT_EQ(desk::FindAssociatedExecutable(win.shell, dir / "data.zl-unknown-ext", ""), "");
    EXPECT_EQ(desk::FindAssociatedExecutable(win.shell, dir / "missing.txt", ""), "");
}

TEST(DesktopWindowUtils, VersionPartsComeFromThisProgramsVersionResource) {
    Win32Platform win;
    struct Case {
        int index;
        std::string part;
    } cases[] = {{0, "3"}, {1, "14"}, {2, "15"}, {3, "926"}, {4, ""}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(desk::GetVersionPart(win.files, c.index), c.part) << c.index;
    // The version string joins only the first three parts, so 926 is left out.
    EXPECT_EQ(desk::GetVersionString(win.files), "3.14.15");
}

TEST(DesktopWindowUtils, FileSizeOf) {
    TempDir dir("filesize");
    dir.Put("cfg.xml", std::string(12345, 'x'));
    dir.Put("empty", "");
    Win32Platform win;
    EXPECT_EQ(desk::FileSizeOf(win.files, dir / "cfg.xml"), 12345);
    EXPECT_EQ(desk::FileSizeOf(win.files, dir / "empty"), 0);
    // A missing file gives -1, kept apart from the 0 of an empty file.
    EXPECT_EQ(desk::FileSizeOf(win.files, dir / "missing"), -1);
}

TEST(DesktopWindowUtils, IsWow64IsFalseForA64BitBuild) {
    Win32Platform win;
#ifdef _WIN64
    // A 64-bit build never runs under WOW64; a 32-bit build must agree with the platform's own
    // query, read as false when that gives no answer.
    EXPECT_FALSE(desk::IsWow64(win.processes));
#else
    EXPECT_EQ(desk::IsWow64(win.processes), win.processes.IsWow64Process().value_or(false));
#endif
}

TEST(DesktopWindowUtils, ThePlatformBundleHandsOutTheRealServices) {
    Win32Platform win;
    platform::Platform p = win.AsPlatform();
    // The addresses are compared, so the bundle must refer to the Win32Platform's own service
    // objects, not copies of them.
    EXPECT_EQ(&p.windows, &win.windows);
    EXPECT_EQ(&p.registry, &win.registry);
    EXPECT_EQ(&p.processes, &win.processes);
    EXPECT_EQ(&p.files, &win.files);
    EXPECT_EQ(&p.shell, &win.shell);
    EXPECT_EQ(&p.system, &win.system);
    // Routines given the bundle reach the real Windows.
    EXPECT_TRUE(desk::IsProcessRunning(p.processes, "zl_win_tests.exe"));
    EXPECT_EQ(desk::GetVersionString(p.files), "3.14.15");
}
