// The window routines of desktop/WindowUtils that take the program's forms and message loop, over the
// real Win32 view and platform: a form's exposure among real windows, and the delay that keeps the
// user interface alive.
#include "ui_fixture.h"

#include "desktop/WindowUtils.h"
#include "platform/win32/Win32Platform.h"

namespace {

using namespace uitest;
using wintest::TestWindow;
namespace desk = zl::desktop;

class DesktopUi : public UiTest {
protected:
    void ShowForm() {
        form.SetBounds(100, 100, 300, 200);
        form.CreateView();
        form.Show();
        Pump();
    }
    ui::Form form{app, "frmMain", "TfrmMain"};
    platform::win32::Win32Platform win;
};

TEST_F(DesktopUi, IsFormExposedUnlessHiddenCoveredOrWithoutAWindow) {
    EXPECT_FALSE(desk::IsFormExposed(win.windows, form));  // no window yet

    ShowForm();
    HWND h = HwndOf(form.Handle());
    ASSERT_NE(h, nullptr);
    ::SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Pump();
    EXPECT_TRUE(desk::IsFormExposed(win.windows, form));

    {
        RECT r{};
        ::GetWindowRect(h, &r);
        TestWindow cover(L"zl cover", RECT{r.left - 10, r.top - 10, r.right + 10, r.bottom + 10},
                         WS_POPUP | WS_VISIBLE);
        ::SetWindowPos(cover.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        Pump();
        EXPECT_FALSE(desk::IsFormExposed(win.windows, form));
    }
    Pump();
    EXPECT_TRUE(desk::IsFormExposed(win.windows, form));

    form.Hide();
    Pump();
    EXPECT_FALSE(desk::IsFormExposed(win.windows, form));
}

TEST_F(DesktopUi, DelayWithMessagesKeepsTimersAndPostedMessagesRunning) {
    ShowForm();
    int ticks = 0;
    auto timer = host.StartTimer(10, [&] { ++ticks; });
    const std::uint32_t start = host.TickCount();

    desk::DelayWithMessages(app, 150);

    EXPECT_GE(host.TickCount() - start, 150u);  // it lasts the time asked for
    EXPECT_GT(ticks, 0);                        // and the timer ran meanwhile
    host.StopTimer(timer);

    // A message posted to the form before the delay is handled during it.
    bool painted = false;
    form.OnPaint = [&] { painted = true; };
    ::InvalidateRect(HwndOf(form.Handle()), nullptr, TRUE);
    desk::DelayWithMessages(app, 30);
    EXPECT_TRUE(painted);
}

}  // namespace
