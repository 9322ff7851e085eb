// The Win32 host: the real queue under the application's hook, timers, posted messages, the tray
// icon, message boxes, the cursor, popup menus and the application's own window.
#include "ui_fixture.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace uitest;

// Fixture that adds one form to the application from UiTest; each test calls ShowForm before it
// needs the form's window, except the application-window test, which first sets the title and the
// main form.
class UiHost : public UiTest {
protected:
    // The view is created and shown, then the queue is pumped, so the form's window exists and has
    // handled its first messages before a test posts or sends to it.
    void ShowForm() {
        form.SetCaption("zephLoom host test");
        form.SetBounds(40, 40, 200, 150);
        form.CreateView();
        form.Show();
        Pump();
    }
    ui::Form form{app, "frmMain", "TfrmMain"};
};

// Finds a window of this thread's process by class whose Static child has exactly `text`.
HWND FindBoxByText(const std::wstring& text) {
    // EnumWindows passes the callback only an LPARAM, so the text to match and the result travel
    // together in this struct, and its address goes through that argument.
    struct Search {
        std::wstring text;
        HWND found = nullptr;
    } s{text};
    ::EnumWindows(
        [](HWND h, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            DWORD pid = 0;
            ::GetWindowThreadProcessId(h, &pid);
            // Windows of other processes and windows not of the standard dialog class "#32770" are
            // skipped; returning TRUE lets the enumeration go on.
            if (pid != ::GetCurrentProcessId() || ClassOf(h) != L"#32770") return TRUE;
            if (::FindWindowExW(h, nullptr, L"Static", s->text.c_str())) {
                s->found = h;
                // Returning FALSE stops the enumeration at the first match, so found holds the
                // first box whose Static child has exactly this text.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.found;
}

// The timer's WM_TIMER must pass the application's hook before OnTimer runs, and an exception in a
// tick must reach OnException without stopping the loop.
TEST_F(UiHost, TimerTicksWhenItsMessagePassedTheHook) {
    ShowForm();
    std::vector<std::string> order;
    app.OnMessage = [&](const ui::Message& m, bool&) {
        // Only WM_TIMER for the host's timer window is recorded, so other messages the hook sees
        // do not get into the order.
        if (m.msg == WM_TIMER && m.window == host.TimerWindow()) order.push_back("hook");
    };
    auto& t = form.Make<ui::Timer>("tBtnHead");
    t.SetInterval(10);
    int ticks = 0;
    t.OnTimer = [&] {
        ++ticks;
        order.push_back("tick");
    };
    t.SetEnabled(true);
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 2; }));
    t.SetEnabled(false);
    // The first four entries are compared rather than the whole list, since more ticks may come
    // before SetEnabled(false); alternating hook and tick shows each tick followed its own message
    // through the hook.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
              (std::vector<std::string>{"hook", "tick", "hook", "tick"}));

    // A failing tick reaches the exception handler; the loop and the other timers go on.
    std::string failure;
    // DescribeException turns the stored exception into its text, which is compared with the
    // message thrown below.
    app.OnException = [&](std::exception_ptr e) { failure = ui::DescribeException(e); };
    t.OnTimer = [] { throw std::runtime_error("tick failed"); };
    t.SetEnabled(true);
    // Pumping ends once the handler has recorded a failure, so the loop kept running after the
    // throw.
    ASSERT_TRUE(PumpUntil([&] { return !failure.empty(); }));
    EXPECT_EQ(failure, "tick failed");
    t.SetEnabled(false);
}

// A message posted through the host, and one posted by the system, must pass the hook and then
// reach the form's OnWindowMessage; one the hook marks handled must stop at the hook.
TEST_F(UiHost, PostedMessagesPassTheHookAndReachTheFormsWindowMessage) {
    ShowForm();
    // kWmUser plus 7 gives a private message number that only this test posts.
    const unsigned kNotify = ui::kWmUser + 7;
    std::vector<std::string> order;
    bool swallow = false;
    app.OnMessage = [&](const ui::Message& m, bool& handled) {
        if (m.msg == kNotify || m.msg == ui::kWmHotKey) order.push_back("hook");
        // Setting handled is what keeps the message from the form, as the last part of the test
        // checks.
        if (swallow && m.msg == kNotify) handled = true;
    };
    std::vector<std::uint64_t> seen;
    form.OnWindowMessage = [&](const ui::Message& m) {
        // Every other message returns false here; only the two recorded messages return true.
        if (m.msg != kNotify && m.msg != ui::kWmHotKey) return false;
        order.push_back("form");
        seen.push_back(m.wParam);
        EXPECT_EQ(m.window, form.Handle());
        return true;
    };

    // From another thread; the wait ends when it arrives (not by its timeout).
    std::thread poster([&] { host.PostMessage(ui::Message{form.Handle(), kNotify, 11, 22}); });
    // The wait is given a long bound; the test counts on the post from the other thread waking it.
    app.WaitMessage(10000);
    poster.join();
    // The wait only wakes the loop, so the queue is pumped until the form has seen the message.
    ASSERT_TRUE(PumpUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"hook", "form"}));
    EXPECT_EQ(seen, std::vector<std::uint64_t>{11});

    // A hotkey message as the system posts it.
    ::PostMessageW(FormHwnd(form), WM_HOTKEY, 3, MAKELPARAM(MOD_CONTROL | MOD_SHIFT, 'D'));
    // The hotkey's wParam 3 must be the second value seen, after 11 from the posted message.
    ASSERT_TRUE(PumpUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen.back(), 3u);

    // A message the hook swallows never reaches the form.
    swallow = true;
    // The order is cleared, so the check below sees only what happens to the swallowed message.
    order.clear();
    host.PostMessage(ui::Message{form.Handle(), kNotify, 12, 0});
    ASSERT_TRUE(PumpUntil([&] { return !order.empty(); }));
    // One more pump after the hook has fired gives the form every chance to receive the message,
    // so an empty form side is meaningful.
    Pump();
    EXPECT_EQ(order, std::vector<std::string>{"hook"});
    EXPECT_EQ(seen.size(), 2u);
}

// Idle handlers must run only after the queued messages, and one posted from inside an idle turn
// must wake a loop that has gone to WaitMessage.
TEST_F(UiHost, IdleHandlersRunAfterTheQueuedMessagesAndWakeALoopThatWaits) {
    ShowForm();
    const unsigned kNotify = ui::kWmUser + 8;
    std::vector<std::string> order;
    form.OnWindowMessage = [&](const ui::Message& m) {
        if (m.msg != kNotify) return false;
        order.push_back("message");
        return true;
    };
    bool done = false;
    ::PostMessageW(FormHwnd(form), kNotify, 0, 0);
    app.PostIdle([&] {
        order.push_back("first");
        // Queued from the idle turn itself, just before the loop goes to sleep.
        app.PostIdle([&] {
            order.push_back("second");
            done = true;
        });
    });
    // The application's loop, with a bound: without its wake-up the second handler would wait for
    // a message that never comes.
    const DWORD start = ::GetTickCount();
    // GetTickCount is a DWORD, and unsigned subtraction keeps the elapsed time correct across its
    // wraparound; the 5000 bound ends the loop if the wake-up never comes.
    while (!done && ::GetTickCount() - start < 5000) {
        // A message that was processed restarts the loop, so RunIdle runs only once the queue is
        // empty; that is why "message" must come before "first".
        if (app.ProcessOneMessage()) continue;
        app.RunIdle();
        // WaitMessage is reached only while the second handler is pending, so the test depends on
        // PostIdle waking this wait.
        if (!done) app.WaitMessage(5000);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"message", "first", "second"}));
}

// The tray icon's window and icon are created lazily by the loop; the icon must update in place,
// come back after TaskbarCreated, and go away when switched off.
TEST_F(UiHost, TrayIconIsAddedChangedReAddedAndRemoved) {
    ShowForm();
    auto& tray = form.Make<ui::TrayIcon>("TrayIcon");
    tray.SetHint("zephLoom");
    int dbl = 0;
    tray.OnDblClick = [&] { ++dbl; };
    // The icon's window is made, and the icon added, once the message loop has taken what waited (not
    // inside the start-up that asked for it, nor before the user's input); one switched off before
    // that never comes.
    auto trayWindow = [] { return ::FindWindowW(L"zephLoomTrayWindow", nullptr); };
    // Switched on and off again before any pumping, so no window may ever appear for this request.
    tray.SetActive(true);
    tray.SetActive(false);
    // A condition that never holds makes PumpUntil pump for its full 100 bound.
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(trayWindow(), nullptr) << "made after it was switched off";
    tray.SetActive(true);
    EXPECT_EQ(trayWindow(), nullptr) << "made before the loop ran";
    ::PostMessageW(FormHwnd(form), WM_NULL, 0, 0);
    // Processing exactly the WM_NULL that was already queued must still not create the window; it
    // appears only on a later turn of the loop.
    ASSERT_TRUE(app.ProcessOneMessage());
    EXPECT_EQ(trayWindow(), nullptr) << "made before a message that waited";
    ASSERT_TRUE(PumpUntil([&] { return trayWindow() != nullptr; }));
    HWND tw = trayWindow();

    // The probe uses the tray window and id 1: NIM_ADD fails when an icon with the same window and
    // id already exists, which is how the test checks that the icon is present.
    NOTIFYICONDATAW probe{};
    probe.cbSize = NOTIFYICONDATAW_V2_SIZE;
    probe.hWnd = tw;
    probe.uID = 1;
    probe.uFlags = NIF_ICON;
    probe.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
    EXPECT_FALSE(::Shell_NotifyIconW(NIM_ADD, &probe)) << "the icon is there already";

    // Changing the hint must not remove the icon, so the probe's NIM_ADD still fails afterwards.
    tray.SetHint("zephLoom (hidden)");  // modifies the icon in place
    EXPECT_FALSE(::Shell_NotifyIconW(NIM_ADD, &probe));

    ::SendMessageW(tw, WM_APP + 0x100, 1, WM_LBUTTONDBLCLK);
    // SendMessageW returns only after the window procedure has run, so the double-click has
    // already been counted.
    EXPECT_EQ(dbl, 1);

    // Explorer restarted: the notification area is empty, the broadcast brings the icon back.
    ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &probe));
    ::SendMessageW(tw, ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    // The probe was deleted just before, so this NIM_ADD fails only if the TaskbarCreated handler
    // added the icon again.
    EXPECT_FALSE(::Shell_NotifyIconW(NIM_ADD, &probe)) << "added again";

    // Switching off destroys the window and removes the icon, so both the lookup and NIM_MODIFY
    // must fail.
    tray.SetActive(false);
    EXPECT_EQ(::FindWindowW(L"zephLoomTrayWindow", nullptr), nullptr);
    EXPECT_FALSE(::Shell_NotifyIconW(NIM_MODIFY, &probe)) << "removed";
}

// Each case shows a message box, a second thread presses the button for it, and the answer the box
// returns is compared with the expected value.
TEST_F(UiHost, MessageBoxShowsTheTextAndReturnsTheAnswerGiven) {
    struct Case {
        unsigned flags;
        int press;
        platform::MsgResult expected;
    };
    const Case cases[] = {
        {platform::kMbProgramFlags | platform::kMbIconInformation | platform::kMbOk, IDOK, platform::MsgResult::Ok},
        {platform::kMbProgramFlags | platform::kMbIconQuestion | platform::kMbYesNo, IDNO, platform::MsgResult::No},
        {platform::kMbYesNo, IDYES, platform::MsgResult::Yes},
        {platform::kMbOkCancel | platform::kMbIconWarning, IDCANCEL, platform::MsgResult::Cancel},
    };
    // The test thread's id is captured for the fallback, which closes any dialog on this thread if
    // the box is never found by its text.
    const DWORD uiThread = ::GetCurrentThreadId();
    int n = 0;
    for (const auto& c : cases) {
        // The counter puts a different text in each case, so the watchdog cannot match a box left
        // over from an earlier case.
        const std::wstring text = L"zephLoom box " + std::to_wstring(++n);
        // Written by the watchdog and read on the test thread after the join.
        std::atomic<bool> found{false};
        std::atomic<bool> topmost{false};
        std::thread watchdog([&] {
            const DWORD start = ::GetTickCount();
            while (::GetTickCount() - start < 10000) {
                if (HWND box = FindBoxByText(text)) {
                    found = true;
                    // The extended style is read before the button is pressed, while the box still
                    // exists.
                    topmost = (::GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
                    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(c.press, BN_CLICKED), 0);
                    return;
                }
                ::Sleep(20);  // the watchdog polls; the test thread is inside the box's own loop
            }
            // Not found: end whatever box the test thread shows, so the test fails instead of hanging.
            ::EnumThreadWindows(
                uiThread,
                [](HWND h, LPARAM lp) -> BOOL {
                    // The id of the button to press goes in wParam, as in a WM_COMMAND sent by a
                    // button, so even the fallback returns the expected answer.
                    if (ClassOf(h) == L"#32770") ::PostMessageW(h, WM_COMMAND, static_cast<WPARAM>(lp), 0);
                    return TRUE;
                },
                static_cast<LPARAM>(c.press));
        });
        // MessageBox runs its own modal loop on this thread and returns only after the watchdog's
        // WM_COMMAND has closed the box.
        platform::MsgResult r = app.MessageBox(platform::kNoWindow, Narrow(text), "zephLoom", c.flags);
        watchdog.join();
        EXPECT_TRUE(found) << Narrow(text);
        EXPECT_EQ(r, c.expected) << Narrow(text);
        // Topmost is checked only for cases whose flags carry the system's MB_TOPMOST bit.
        if (c.flags & MB_TOPMOST) {
            EXPECT_TRUE(topmost) << Narrow(text);
        }
    }
}

// A cursor set for the screen must be current at once, and must stay the one shown when the form
// answers WM_SETCURSOR.
TEST_F(UiHost, ScreenCursorIsTheOneEveryWindowShows) {
    ShowForm();
    struct Case {
        ui::Cursor cursor;
        LPCWSTR id;
    };
    const Case cases[] = {{ui::Cursor::HourGlass, IDC_WAIT},
                          {ui::Cursor::Drag, IDC_SIZEALL},
                          {ui::Cursor::HandPoint, IDC_HAND},
                          {ui::Cursor::Default, IDC_ARROW}};
    HWND w = FormHwnd(form);
    for (const auto& c : cases) {
        app.SetScreenCursor(c.cursor);
        // LoadCursorW with a null instance returns the system's shared cursor, so comparing
        // handles is enough.
        EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, c.id)) << int(c.cursor);
        ::SetCursor(nullptr);
        ::SendMessageW(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        // The cursor is cleared and WM_SETCURSOR is sent; the Default case is not checked
        // afterwards, since it is left to the window's own cursor.
        if (c.cursor != ui::Cursor::Default) {
            EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, c.id)) << int(c.cursor);
        }
    }
}

// A popup menu must be built from the item properties, and the chosen item's OnClick must run only
// after the menu window is gone.
TEST_F(UiHost, PopupMenuIsBuiltFromTheItemsAndRunsTheChosenItemAfterItClosed) {
    ShowForm();
    auto& menu = form.Make<ui::PopupMenu>("PopupMenu");
    auto item = [&](const char* name, const char* caption) -> ui::MenuItem& {
        auto& m = form.Make<ui::MenuItem>(name);
        m.SetCaption(caption);
        return m;
    };
    auto& toggle = item("mnuToggleZephLoom", "Toggle zephLoom");
    toggle.Enabled = false;
    auto& sep = item("N1", "-");
    auto& bravo = item("mnuBravo", "&Bravo");
    bravo.ImageIndex = 3;
    auto& charlie = item("mnuCharlie", "Charlie");
    charlie.Checked = true;
    auto& hidden = item("mnuHidden", "Hidden");
    // An invisible item is left out of the built menu, so after it the indices move down by one:
    // the Sets item ends up at position 4.
    hidden.Visible = false;
    auto& sets = item("mnuSets", "Sets");
    auto& set1 = item("mnuSet1", "Set 1");
    sets.Items = {&set1};
    menu.Items = {&toggle, &sep, &bravo, &charlie, &hidden, &sets};
    int clicks = 0, others = 0;
    bool menuWindowGone = false;
    bravo.OnClick = [&] {
        ++clicks;
        // Checked inside the click handler: if no menu window of this thread remains, the command
        // ran after the menu closed.
        menuWindowGone = FindMenuWindow(::GetCurrentThreadId()) == nullptr;
    };
    // Clicks on any other item are counted, so choosing Bravo must leave this count at zero.
    for (auto* m : {&toggle, &charlie, &set1}) m->OnClick = [&] { ++others; };

    // The -1 values show that the watchdog never read the menu.
    struct Seen {
        int count = -1;
        UINT toggleState = 0, sepType = 0, charlieState = 0;
        bool subMenu = false;
        int subCount = -1;
    } seen;
    const DWORD uiThread = ::GetCurrentThreadId();
    HWND owner = FormHwnd(form);
    std::atomic<bool> found{false};
    std::thread watchdog([&] {
        const DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < 10000) {
            if (HWND mw = FindMenuWindow(uiThread)) {
                // MN_GETHMENU asks the menu window for its menu handle; positions 0, 1, 3 and 4
                // are toggle, separator, Charlie and Sets.
                auto hm = reinterpret_cast<HMENU>(::SendMessageW(mw, MN_GETHMENU, 0, 0));
                if (hm) {
                    seen.count = ::GetMenuItemCount(hm);
                    MENUITEMINFOW mii{};
                    mii.cbSize = sizeof(mii);
                    mii.fMask = MIIM_STATE | MIIM_FTYPE | MIIM_SUBMENU;
                    ::GetMenuItemInfoW(hm, 0, TRUE, &mii);
                    seen.toggleState = mii.fState;
                    ::GetMenuItemInfoW(hm, 1, TRUE, &mii);
                    seen.sepType = mii.fType;
                    ::GetMenuItemInfoW(hm, 3, TRUE, &mii);
                    seen.charlieState = mii.fState;
                    ::GetMenuItemInfoW(hm, 4, TRUE, &mii);
                    seen.subMenu = mii.hSubMenu != nullptr;
                    if (mii.hSubMenu) seen.subCount = ::GetMenuItemCount(mii.hSubMenu);
                }
                // The menu was found even if no handle came back; the assertions then fail on the
                // -1 defaults.
                found = true;
                ::PostMessageW(mw, WM_CHAR, 'b', 0);  // the mnemonic of "&Bravo"
                return;
            }
            ::Sleep(20);
        }
        ::PostMessageW(owner, WM_CANCELMODE, 0, 0);  // not found: close it so the test fails, not hangs
    });
    // Popup returns only when the menu's modal loop ends, whether the mnemonic or the fallback
    // WM_CANCELMODE ended it.
    menu.Popup(platform::Point{80, 80});
    watchdog.join();

    ASSERT_TRUE(found);
    EXPECT_EQ(seen.count, 5) << "the invisible item is left out";
    EXPECT_NE(seen.toggleState & MFS_DISABLED, 0u);
    EXPECT_NE(seen.sepType & MFT_SEPARATOR, 0u);
    EXPECT_NE(seen.charlieState & MFS_CHECKED, 0u);
    EXPECT_TRUE(seen.subMenu);
    EXPECT_EQ(seen.subCount, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(menuWindowGone) << "the command runs after the menu closed";
    EXPECT_FALSE(menu.IsOpen());
}

// The hidden application window must own the forms, carry the title, show and hide on request,
// pick up a new title only when shown or hidden, and close the program on WM_CLOSE.
TEST_F(UiHost, ApplicationWindowOwnsTheFormsAndCarriesTheTaskbarButton) {
    app.Title = "zephLoom";
    app.MainForm = &form;
    ShowForm();
    HWND aw = HwndOf(host.ApplicationWindow());
    ASSERT_NE(aw, nullptr);
    EXPECT_EQ(ClassOf(aw), L"TApplication");
    EXPECT_EQ(TextOf(aw), L"zephLoom");
    // Because the form is owned by the application window, the taskbar button belongs to that
    // window and not to the form.
    EXPECT_EQ(::GetWindow(FormHwnd(form), GW_OWNER), aw) << "forms have no taskbar button of their own";
    EXPECT_FALSE(::IsWindowVisible(aw));
    app.ShowApplicationWindow(true);
    EXPECT_TRUE(::IsWindowVisible(aw));
    app.ShowApplicationWindow(false);
    EXPECT_FALSE(::IsWindowVisible(aw));
    // A new title reaches the window the next time it is shown or hidden, and only then.
    app.Title = "zephLoom 2";
    // Setting the title alone does not change the window's text.
    EXPECT_EQ(TextOf(aw), L"zephLoom");
    app.ShowApplicationWindow(true);
    EXPECT_EQ(TextOf(aw), L"zephLoom 2");
    app.ShowApplicationWindow(false);
    EXPECT_EQ(TextOf(aw), L"zephLoom 2");

    // "Close" on the taskbar button closes the program as the main form's close does.
    int queries = 0;
    // Each close query is counted, so a WM_CLOSE sent to the application window must ask the main
    // form exactly once.
    form.OnCloseQuery = [&](bool&) { ++queries; };
    ::SendMessageW(aw, WM_CLOSE, 0, 0);
    EXPECT_EQ(queries, 1);
    // After the query the application is terminated, just as when the main form itself is closed.
    EXPECT_TRUE(app.Terminated());
}

}  // namespace
