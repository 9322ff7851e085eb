// The Win32 view of forms and controls: real windows of the right classes and texts, kept in step
// with the model in both directions, and real input turned into each model event exactly once.
#include "ui_fixture.h"

#include <initializer_list>
#include <vector>

namespace {

using namespace uitest;

// Counts what one control fires.
struct Events {
    // Each counter rises by one per call of the matching handler, and a test zeroes all of them at
    // once by assigning an empty Events, as the checkbox test does with `ce = {}`.
    int click = 0, down = 0, up = 0, change = 0;
    // The lambdas capture this, so an Events object must outlive the control's handlers; here both
    // live in one test body. Assigning OnClick, OnMouseDown or OnMouseUp replaces whatever handler
    // the control had. A test that sets one of them after Watch therefore wins over the counter.
    void Watch(ui::Control& c) {
        c.OnClick = [this] { ++click; };
        c.OnMouseDown = [this](const ui::MouseArgs&) { ++down; };
        c.OnMouseUp = [this](const ui::MouseArgs&) { ++up; };
    }
};

// Each test gets a fresh UiForm and so a fresh form member. The base UiTest supplies app, host,
// Pump, PumpUntil and the window-finding helpers used below.
class UiForm : public UiTest {
protected:
    // The order is bounds, then the window, then showing, then Pump, so pending messages are
    // handled before a test inspects real windows. The default 420 by 320 is large enough for the
    // controls the tests place; the stacking test passes 200 by 30 to leave some controls out of
    // view.
    void ShowForm(int w = 420, int h = 320) {
        form.SetBounds(60, 60, w, h);
        form.CreateView();
        form.Show();
        Pump();
    }
    // Searches the form window's descendants by class and text through FindChild. Tests rely on a
    // nullptr result to show that no window was made, or that a text did not reach one.
    HWND Child(const std::wstring& cls, const std::wstring& text) const {
        return FindChild(FormHwnd(form), cls, text);
    }
    // Compares class names case-insensitively and returns the first match in Descendants order, or
    // nullptr when none matches. It therefore only suits classes the form holds once, such as the
    // single combo box, track bar or tree.
    HWND ChildOfClass(const std::wstring& cls) const {
        for (const auto& c : Descendants(FormHwnd(form)))
            if (::lstrcmpiW(c.cls.c_str(), cls.c_str()) == 0) return c.hwnd;
        return nullptr;
    }
    // What a control's parent window receives when the user works the control.
    static LRESULT Command(HWND ctl, UINT code) {
        // Follows the WM_COMMAND layout: the low word is the control ID, the high word is the
        // notification code, and lParam is the control handle. SendMessageW is synchronous, so the
        // model has reacted by the time this returns.
        return ::SendMessageW(::GetParent(ctl), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(ctl), code),
                              reinterpret_cast<LPARAM>(ctl));
    }
    // The NMHDR lives on this stack frame, which is enough because SendMessageW returns only after
    // the parent has handled WM_NOTIFY. As the WM_NOTIFY convention requires, wParam repeats
    // idFrom.
    static LRESULT Notify(HWND ctl, UINT code) {
        // The aggregate fills NMHDR in field order: hwndFrom, idFrom, code.
        NMHDR hdr{ctl, static_cast<UINT_PTR>(::GetDlgCtrlID(ctl)), code};
        return ::SendMessageW(::GetParent(ctl), WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
    }

    // The third argument is the name that the first test looks up as a window class with
    // FindWindowW.
    ui::Form form{app, "frmMain", "TfrmMain"};
};

// All controls are set up before ShowForm, so the test checks what the window creation itself
// applies, not later updates.
TEST_F(UiForm, FormIsAWindowOfItsClassWithOneCaptionedChildPerControl) {
    form.SetCaption("zephLoom");
    form.Border = ui::BorderStyle::None;
    form.DropShadow = true;
    // A nullptr parent puts the control straight on the form. The radio button below passes &grp
    // instead, and its window is expected under the group box's window.
    auto& btn = form.Make<ui::Button>("btnAdvSettings", nullptr);
    btn.SetCaption("Advanced");
    auto& chk = form.Make<ui::CheckBox>("chkStayOnTop", nullptr);
    chk.SetCaption("Stay on Top");
    auto& grp = form.Make<ui::GroupBox>("grpStart", nullptr);
    grp.SetCaption("Start...");
    grp.SetBounds(0, 0, 200, 100);
    auto& rb = form.Make<ui::RadioButton>("rbtnStartInTray", &grp);
    rb.SetCaption("in Tray");
    auto& lbl = form.Make<ui::Label>("lblShortCut", nullptr);
    lbl.SetCaption("ShortCut:");
    auto& pnl = form.Make<ui::Panel>("pnlBottom", nullptr);
    pnl.SetCaption("www");
    auto& edt = form.Make<ui::Edit>("edtSetName", nullptr);
    edt.SetText("Set one");
    // This button has an image and a hint but no caption. The expected table looks for it as an
    // owner-drawn Button whose text is the hint.
    auto& tray = form.Make<ui::Button>("btnTray", nullptr);
    tray.Images = ui::ImageListKind::Icons16;
    tray.SetImageIndex(3);
    tray.SetHint("Minimize to Tray");
    ShowForm();

    // Finding the window by class and caption together proves that the registered class name and
    // the caption both reached the real window.
    HWND w = ::FindWindowW(L"TfrmMain", L"zephLoom");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w, FormHwnd(form));
    EXPECT_TRUE(::IsWindowVisible(w));
    // WS_CAPTION is WS_BORDER together with WS_DLGFRAME, so comparing the masked value with zero
    // requires both bits to be off.
    EXPECT_EQ(::GetWindowLongPtrW(w, GWL_STYLE) & WS_CAPTION, 0) << "borderless";
    // CS_DROPSHADOW is a class style, so it is read with GetClassLongPtrW from the registered
    // class, not from the window's own style.
    EXPECT_NE(::GetClassLongPtrW(w, GCL_STYLE) & CS_DROPSHADOW, 0u);

    struct Expected {
        const wchar_t* cls;
        const wchar_t* text;
        LONG_PTR type;  // BS_TYPEMASK bits for buttons, -1 otherwise
    };
    // The order of entries does not matter, because each one is looked up by class and text.
    const Expected expected[] = {
        {L"Button", L"Advanced", BS_PUSHBUTTON},      {L"Button", L"Stay on Top", BS_AUTOCHECKBOX},
        {L"Button", L"Start...", BS_GROUPBOX},        {L"Button", L"in Tray", BS_AUTORADIOBUTTON},
        {L"Static", L"ShortCut:", -1},                {L"Static", L"www", -1},
        {L"Edit", L"Set one", -1},                    {L"Button", L"Minimize to Tray", BS_OWNERDRAW},
    };
    for (const auto& e : expected) {
        HWND c = Child(e.cls, e.text);
        ASSERT_NE(c, nullptr) << Narrow(e.cls) << " \"" << Narrow(e.text) << "\"";
        // A type of -1 skips the style check. BS_TYPEMASK keeps only the low button-type bits; for
        // example, the check box must carry BS_AUTOCHECKBOX, which makes Windows toggle it on a
        // click.
        if (e.type >= 0) {
            EXPECT_EQ(::GetWindowLongPtrW(c, GWL_STYLE) & BS_TYPEMASK, e.type) << Narrow(e.text);
        }
        EXPECT_TRUE(::IsWindowVisible(c)) << Narrow(e.text);
    }
    // Descendants counts every level, the radio button under the group box included, so the total
    // of eight rules out any extra window beyond one per control.
    EXPECT_EQ(Descendants(w).size(), std::size(expected)) << "one window per control";
    EXPECT_EQ(::GetParent(Child(L"Button", L"in Tray")), Child(L"Button", L"Start...")) << "parent follows the model";
}

// Each case makes its own form and checks the styles right after Show, without a Pump.
TEST_F(UiForm, BorderStayOnTopAndAlphaBecomeWindowStyles) {
    struct Case {
        ui::BorderStyle border;
        ui::FormStyle style;
        bool alpha;
        LONG_PTR styleOn, styleOff, exOn, exOff;
    };
    // Each case lists style and extended-style bits that must be on and bits that must be off. For
    // example, the first case needs WS_CAPTION without WS_SYSMENU, plus the tool-window, topmost
    // and layered extended styles.
    const Case cases[] = {
        // the dialog: tool-window frame without system buttons, on top, translucent
        {ui::BorderStyle::ToolWindow, ui::FormStyle::StayOnTop, true, WS_CAPTION, WS_SYSMENU,
         WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_LAYERED, 0},
        {ui::BorderStyle::None, ui::FormStyle::Normal, false, WS_POPUP, WS_CAPTION | WS_THICKFRAME, 0,
         WS_EX_TOPMOST | WS_EX_LAYERED | WS_EX_TOOLWINDOW},
        {ui::BorderStyle::Sizeable, ui::FormStyle::Normal, false, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0, 0,
         WS_EX_TOPMOST | WS_EX_LAYERED},
    };
    // f is a local of the loop body, so it is destroyed at the end of each round, and each case
    // starts from a form with default settings.
    for (const auto& c : cases) {
        ui::Form f(app, "frmAdvSettings", "TfrmAdvSettings");
        f.Border = c.border;
        f.SetStyle(c.style);
        f.AlphaBlend = c.alpha;
        // The value 128 is set even when AlphaBlend is false; only the cases with alpha read it
        // back.
        f.SetAlphaBlendValue(128);
        f.SetBounds(10, 10, 200, 150);
        f.CreateView();
        f.Show();
        HWND w = FormHwnd(f);
        ASSERT_NE(w, nullptr);
        LONG_PTR st = ::GetWindowLongPtrW(w, GWL_STYLE), ex = ::GetWindowLongPtrW(w, GWL_EXSTYLE);
        // `st & on == on` requires every listed bit, and `st & off == 0` requires none of them.
        // The streamed int(border) names the failing case.
        EXPECT_EQ(st & c.styleOn, c.styleOn) << int(c.border);
        EXPECT_EQ(st & c.styleOff, 0) << int(c.border);
        EXPECT_EQ(ex & c.exOn, c.exOn) << int(c.border);
        EXPECT_EQ(ex & c.exOff, 0) << int(c.border);
        if (c.alpha) {
            BYTE alpha = 0;
            DWORD flags = 0;
            // GetLayeredWindowAttributes succeeds only for a layered window whose attributes were
            // set with SetLayeredWindowAttributes, so the ASSERT proves that the alpha value was
            // applied.
            ASSERT_TRUE(::GetLayeredWindowAttributes(w, nullptr, &alpha, &flags));
            EXPECT_EQ(alpha, 128);
            EXPECT_NE(flags & LWA_ALPHA, 0u);
        }
    }

    // Changes at run time reach the window.
    form.SetBounds(10, 10, 200, 150);
    // This part uses the fixture's form and changes its settings after the window exists, so each
    // setter must write straight into the live window.
    form.CreateView();
    form.Show();
    HWND w = FormHwnd(form);
    form.SetStyle(ui::FormStyle::StayOnTop);
    EXPECT_NE(::GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    form.SetStyle(ui::FormStyle::Normal);
    EXPECT_EQ(::GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    // Switching topmost on and back off must leave the owner set to the application window.
    EXPECT_EQ(::GetWindow(w, GW_OWNER), HwndOf(host.ApplicationWindow())) << "still owned by the application";
    // AlphaBlend is a plain field. The SetAlphaBlendValue call that follows is the one expected to
    // bring the window to a layered state with alpha 215. Passing nullptr for the flags is
    // allowed.
    form.AlphaBlend = true;
    form.SetAlphaBlendValue(215);
    BYTE alpha = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(w, nullptr, &alpha, nullptr));
    EXPECT_EQ(alpha, 215);
}

TEST_F(UiForm, BoundsCaptionEnabledAndVisibilityFollowBothWays) {
    auto& btn = form.Make<ui::Button>("btnHelp", nullptr);
    btn.SetCaption("Help");
    btn.SetBounds(5, 6, 70, 22);
    ShowForm();
    HWND w = FormHwnd(form);
    HWND b = Child(L"Button", L"Help");
    ASSERT_NE(b, nullptr);

    // model -> window
    form.SetBounds(120, 130, 250, 180);
    // From here the form's bounds are compared with GetWindowRect, which gives screen coordinates
    // of the outer frame.
    RECT r{};
    ::GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 120);
    EXPECT_EQ(r.top, 130);
    EXPECT_EQ(r.right - r.left, 250);
    EXPECT_EQ(r.bottom - r.top, 180);
    // A child's bounds are relative to the form's client area. That is why its screen rectangle is
    // mapped into the form's client coordinates before comparing.
    btn.SetBounds(11, 12, 80, 24);
    ::GetWindowRect(b, &r);
    ::MapWindowPoints(nullptr, w, reinterpret_cast<POINT*>(&r), 2);
    // MapWindowPoints with a count of 2 converts both corners of the RECT, so left and top become
    // client coordinates, and right minus left stays the width.
    EXPECT_EQ(r.left, 11);
    EXPECT_EQ(r.top, 12);
    EXPECT_EQ(r.right - r.left, 80);
    btn.SetCaption("Help me");
    EXPECT_EQ(TextOf(b), L"Help me");
    btn.SetEnabled(false);
    EXPECT_FALSE(::IsWindowEnabled(b));
    btn.SetVisible(false);
    EXPECT_FALSE(::IsWindowVisible(b));

    // window -> model, without the model pushing its old values back
    ::SetWindowPos(w, nullptr, 300, 310, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // SWP_NOSIZE moves the window only. The model must take 300 and 310 from it and keep the width
    // of 250 from the earlier SetBounds.
    EXPECT_EQ(form.Left(), 300);
    EXPECT_EQ(form.Top(), 310);
    EXPECT_EQ(form.Width(), 250);
    ::GetWindowRect(w, &r);
    // The window still being at 300,310 shows that the model did not push its old 120,130 back on
    // top of the outside move.
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 310);
    ::SetWindowTextW(w, L"Renamed");
    // A WM_SETTEXT from outside must update the model's narrow Caption.
    EXPECT_EQ(form.Caption(), "Renamed");
    ::EnableWindow(w, FALSE);
    EXPECT_FALSE(form.Enabled());
    ::EnableWindow(w, TRUE);
    EXPECT_TRUE(form.Enabled());
    ::ShowWindow(w, SW_HIDE);
    // Hiding the window with ShowWindow must clear the model's Visible. Show then has to make the
    // window visible again, rather than treat the form as already shown.
    EXPECT_FALSE(form.Visible());
    form.Show();
    EXPECT_TRUE(::IsWindowVisible(w));
}

// The check box and radios are auto-style Buttons, so Windows toggles them itself on BM_CLICK, and
// the model must follow the window.
TEST_F(UiForm, CheckedStateFollowsTheModelAndARealClickFiresEachEventOnce) {
    auto& chk = form.Make<ui::CheckBox>("chkStayOnTop", nullptr);
    chk.SetCaption("Stay on Top");
    chk.SetBounds(5, 5, 120, 20);
    auto& grp = form.Make<ui::GroupBox>("grpStart", nullptr);
    grp.SetBounds(5, 30, 150, 80);
    auto& r1 = form.Make<ui::RadioButton>("rbtnStartCollapsed", &grp);
    r1.SetCaption("Collapsed");
    r1.SetBounds(5, 15, 120, 18);
    auto& r2 = form.Make<ui::RadioButton>("rbtnStartExpanded", &grp);
    r2.SetCaption("Expanded");
    r2.SetBounds(5, 35, 120, 18);
    auto& btn = form.Make<ui::Button>("btnCancel", nullptr);
    btn.SetCaption("Cancel");
    btn.SetBounds(5, 120, 80, 24);
    Events ce, r1e, r2e, be;
    ce.Watch(chk);
    r1e.Watch(r1);
    r2e.Watch(r2);
    be.Watch(btn);
    // Set before the window exists, so the checked state must be applied when the radio's window
    // is made.
    r1.SetChecked(true);
    ShowForm();
    HWND hc = Child(L"Button", L"Stay on Top"), h1 = Child(L"Button", L"Collapsed"), h2 = Child(L"Button", L"Expanded"),
         hb = Child(L"Button", L"Cancel");
    ASSERT_TRUE(hc && h1 && h2 && hb);
    EXPECT_EQ(::SendMessageW(h1, BM_GETCHECK, 0, 0), BST_CHECKED);

    // Once the window exists, the model change must reach the real box immediately.
    chk.SetChecked(true);
    EXPECT_EQ(::SendMessageW(hc, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(ce.click, 1);  // the model's own OnClick on a change of Checked

    // Clears all four counters so that only the real click below is counted.
    ce = {};
    ::SendMessageW(hc, BM_CLICK, 0, 0);
    // BM_CLICK makes the button receive a mouse down and a mouse up, as from a user. The box goes
    // from checked to unchecked, and down, up and click must each count once, not once per message
    // path.
    EXPECT_FALSE(chk.Checked());
    EXPECT_EQ(::SendMessageW(hc, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(ce.click, 1);
    EXPECT_EQ(ce.down, 1);
    EXPECT_EQ(ce.up, 1);

    ::SendMessageW(h2, BM_CLICK, 0, 0);
    // Clicking the second auto radio unchecks the first one in the window, and the model must
    // reflect both radios, not only the one clicked.
    EXPECT_TRUE(r2.Checked());
    EXPECT_FALSE(r1.Checked());
    EXPECT_EQ(::SendMessageW(h2, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(::SendMessageW(h1, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(r2e.click, 1);

    ::SendMessageW(hb, BM_CLICK, 0, 0);
    // A push button has no state, so the click is seen only through its events: one down, one up
    // and one click.
    EXPECT_EQ(be.click, 1);
    EXPECT_EQ(be.down, 1);
    EXPECT_EQ(be.up, 1);

    // A handler that refuses the new state: the real box shows what the model kept.
    chk.OnClick = [&] {
        if (chk.Checked()) chk.SetChecked(false);
    };
    ::SendMessageW(hc, BM_CLICK, 0, 0);
    EXPECT_FALSE(chk.Checked());
    EXPECT_EQ(::SendMessageW(hc, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(UiForm, RealPointerInputFiresEachMouseEventOnce) {
    auto& btn = form.Make<ui::Button>("btnIcons", nullptr);
    btn.SetCaption("Icons");
    btn.SetBounds(20, 20, 100, 30);
    Events e;
    e.Watch(btn);
    int enter = 0, leave = 0;
    // Default-constructed; the mouse-up handler below overwrites it with the last arguments
    // received.
    ui::MouseArgs lastUp;
    btn.OnMouseEnter = [&] { ++enter; };
    btn.OnMouseLeave = [&] { ++leave; };
    // This replaces the OnMouseUp from Watch but still counts into e.up, so the final counts stay
    // comparable.
    btn.OnMouseUp = [&](const ui::MouseArgs& a) {
        ++e.up;
        lastUp = a;
    };
    ShowForm();
    ::SetForegroundWindow(FormHwnd(form));
    HWND hb = Child(L"Button", L"Icons");
    ASSERT_NE(hb, nullptr);
    RECT r{};
    ::GetWindowRect(hb, &r);

    // Absolute pointer input as a real mouse gives it.
    auto send = [](int x, int y, DWORD buttons) {
        // SM_CXSCREEN and SM_CYSCREEN give the primary screen's size, which absolute mouse input
        // is normalised against.
        const int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
        INPUT in{};
        in.type = INPUT_MOUSE;
        // Absolute coordinates run from 0 to 65535 across the screen. For example, a width of 1920
        // and x = 959 gives 959*65535/1919, that is 32750.
        in.mi.dx = static_cast<LONG>(x * 65535 / (w - 1));
        in.mi.dy = static_cast<LONG>(y * 65535 / (h - 1));
        // MOVE is always set, so the pointer is at the point before any button change in the same
        // event takes effect.
        in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
        // SendInput returns the number of events it inserted, so 1 means success and 0 means the
        // input was blocked.
        return ::SendInput(1, &in, sizeof(in));
    };
    // The button's centre in screen coordinates, taken from its window rectangle.
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    ASSERT_EQ(send(cx, cy, 0), 1u);
    // Moving onto the button must fire OnMouseEnter. The ASSERT stops the test if that never
    // happens, because the click checks depend on it.
    ASSERT_TRUE(PumpUntil([&] { return enter == 1; }));
    ASSERT_EQ(send(cx, cy, MOUSEEVENTF_LEFTDOWN), 1u);
    ASSERT_EQ(send(cx, cy, MOUSEEVENTF_LEFTUP), 1u);
    // Waiting for both click and up ensures the whole press has been handled before the pointer
    // moves away.
    ASSERT_TRUE(PumpUntil([&] { return e.click == 1 && e.up == 1; }));
    // The pointer leaves as a hand moves it: a little within the button, then out and away.
    ASSERT_EQ(send(cx + 2, cy + 1, 0), 1u);
    Pump();
    // 150 pixels beyond the button's bottom-right corner, well off the button.
    ASSERT_EQ(send(r.right + 150, r.bottom + 150, 0), 1u);
    ASSERT_TRUE(PumpUntil([&] { return leave == 1; }));
    // An extra Pump gives any duplicate event time to arrive, so the counts of exactly one are
    // meaningful.
    Pump();
    EXPECT_EQ(e.down, 1);
    EXPECT_EQ(e.up, 1);
    EXPECT_EQ(e.click, 1);
    EXPECT_EQ(enter, 1);
    EXPECT_EQ(leave, 1);
    EXPECT_EQ(lastUp.button, ui::MouseButton::Left);
    // The mouse-up position is relative to the control. For example, a button whose left edge is
    // at screen x 500 with cx = 550 reports x = 50.
    EXPECT_EQ(lastUp.x, cx - r.left) << "position in the control";
    EXPECT_EQ(lastUp.y, cy - r.top);
}

TEST_F(UiForm, ValueControlsFollowTheModelAndReportTheUsersChanges) {
    auto& edt = form.Make<ui::Edit>("edtSetName", nullptr);
    edt.SetBounds(5, 5, 120, 22);
    auto& cmb = form.Make<ui::ComboBox>("cmbStartWithTab", nullptr);
    // Four items, so index 3 is "Select Automatic".
    cmb.SetItems({"Control Tab", "Sets Tab", "Last Selected Tab", "Select Automatic"});
    cmb.SetBounds(5, 30, 150, 22);
    auto& trb = form.Make<ui::TrackBar>("trbAlphaBlend", nullptr);
    // Max is set as a field before the window exists, and it is expected back as the track bar's
    // range maximum of 200.
    trb.Max = 200;
    trb.SetBounds(5, 60, 150, 30);
    auto& spn = form.Make<ui::SpinEdit>("edtAutoCollapseTime", nullptr);
    spn.MinValue = 1;
    spn.MaxValue = 20;
    spn.SetBounds(5, 95, 60, 22);
    auto& prb = form.Make<ui::ProgressBar>("prbarVolume", nullptr);
    prb.SetBounds(5, 125, 150, 16);
    auto& tabs = form.Make<ui::TabControl>("tabctrlSets", nullptr);
    tabs.SetTabs({"Set 1", "Set 2", "Set 3"});
    tabs.SetTabIndex(0);
    tabs.SetBounds(170, 5, 220, 120);
    int tabChanges = 0;
    tabs.OnChange = [&] { ++tabChanges; };
    int edtChanges = 0, trbChanges = 0, spnChanges = 0, cmbChange = 0, cmbSelect = 0, cmbClick = 0;
    edt.OnChange = [&] { ++edtChanges; };
    trb.OnChange = [&] { ++trbChanges; };
    spn.OnChange = [&] { ++spnChanges; };
    cmb.OnChange = [&] { ++cmbChange; };
    cmb.OnSelect = [&] { ++cmbSelect; };
    cmb.OnClick = [&] { ++cmbClick; };
    ShowForm();

    // The edit is looked up by the text just set, which also proves that SetText reached the
    // window.
    edt.SetText("abc");
    HWND he = Child(L"Edit", L"abc");
    ASSERT_NE(he, nullptr);
    // Cleared so that only the change from the window counts; the test does not check whether
    // SetText itself fires OnChange.
    edtChanges = 0;
    ::SetWindowTextW(he, L"typed");
    // An edit control sends EN_CHANGE to its parent after WM_SETTEXT. The model must read "typed"
    // from that notification and fire OnChange once.
    EXPECT_EQ(edt.Text(), "typed");
    EXPECT_EQ(edtChanges, 1);

    HWND hcb = ChildOfClass(L"ComboBox");
    ASSERT_NE(hcb, nullptr);
    EXPECT_EQ(::SendMessageW(hcb, CB_GETCOUNT, 0, 0), 4);
    // Index 3 from code; the window's selection must follow while no event fires.
    cmb.SetItemIndex(3);
    EXPECT_EQ(::SendMessageW(hcb, CB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(cmbChange, 0) << "ItemIndex from code fires nothing";
    ::SendMessageW(hcb, CB_SETCURSEL, 1, 0);
    // CB_SETCURSEL does not notify the parent, so the test sends the CBN_SELCHANGE a user's pick
    // would cause.
    Command(hcb, CBN_SELCHANGE);
    // One user selection must fire OnChange, OnSelect and OnClick once each and update ItemIndex
    // to 1.
    EXPECT_EQ(cmb.ItemIndex(), 1);
    EXPECT_EQ(cmbChange, 1);
    EXPECT_EQ(cmbSelect, 1);
    EXPECT_EQ(cmbClick, 1);

    HWND ht = ChildOfClass(TRACKBAR_CLASSW);
    ASSERT_NE(ht, nullptr);
    trb.SetPosition(40);
    EXPECT_EQ(::SendMessageW(ht, TBM_GETPOS, 0, 0), 40);
    EXPECT_EQ(::SendMessageW(ht, TBM_GETRANGEMAX, 0, 0), 200);
    trbChanges = 0;
    ::SendMessageW(ht, TBM_SETPOS, TRUE, 90);
    ::SendMessageW(::GetParent(ht), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 90), reinterpret_cast<LPARAM>(ht));
    // TBM_SETPOS does not notify, so the position reaches the model through the hand-sent
    // WM_HSCROLL, whose high word carries 90 with TB_THUMBPOSITION.
    EXPECT_EQ(trb.Position(), 90);
    EXPECT_EQ(trbChanges, 1);

    // The spin edit shows up as an Edit whose text is "5" and an up-down control whose position
    // must also be 5.
    spn.SetValue(5);
    HWND hs = Child(L"Edit", L"5");
    HWND hud = ChildOfClass(UPDOWN_CLASSW);
    ASSERT_TRUE(hs && hud);
    EXPECT_EQ(::SendMessageW(hud, UDM_GETPOS32, 0, 0), 5);
    spnChanges = 0;
    ::SetWindowTextW(hs, L"12");
    // Setting the Edit's text to "12" sends EN_CHANGE, and the model must parse it into Value with
    // one OnChange.
    EXPECT_EQ(spn.Value(), 12);
    EXPECT_EQ(spnChanges, 1);
    ::SetWindowTextW(hs, L"");  // being typed: the text goes empty, the value stays
    EXPECT_EQ(spn.Text(), "");
    // While the text is empty, Value keeps the last number parsed, 12.
    EXPECT_EQ(spn.Value(), 12);
    ::SendMessageW(hs, EM_SETSEL, 0, 0);
    // Typed keys keep their place, also after a text the number would write differently ("05").
    for (wchar_t ch : {L'0', L'5', L'7'}) ::SendMessageW(hs, WM_CHAR, ch, 0);
    // With the caret at 0 from EM_SETSEL, the three WM_CHARs type "057". The text must stay "057",
    // not be rewritten as "57", while Value becomes 57.
    EXPECT_EQ(TextOf(hs), L"057");
    EXPECT_EQ(spn.Value(), 57);

    prb.SetPosition(60);
    // ChildOfClass finds the single progress bar, whose position must be 60.
    EXPECT_EQ(::SendMessageW(ChildOfClass(PROGRESS_CLASSW), PBM_GETPOS, 0, 0), 60);

    HWND htc = ChildOfClass(WC_TABCONTROLW);
    ASSERT_NE(htc, nullptr);
    // One tab item per entry passed to SetTabs.
    EXPECT_EQ(TabCtrl_GetItemCount(htc), 3);
    tabs.SetTabText(1, "Set 2: Work");  // a set was renamed
    wchar_t buf[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = buf;
    // cchTextMax matches the 64-character buffer, so TCM_GETITEMW writes at most that many
    // characters.
    item.cchTextMax = 64;
    ::SendMessageW(htc, TCM_GETITEMW, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(std::wstring(buf), L"Set 2: Work");
    // TabCtrl_SetCurSel does not send TCN_SELCHANGE, so Notify supplies the notification a user's
    // click would send.
    TabCtrl_SetCurSel(htc, 2);
    Notify(htc, TCN_SELCHANGE);
    EXPECT_EQ(tabs.TabIndex(), 2);
    EXPECT_EQ(tabChanges, 1);
    // A selection from code moves the real tab but leaves tabChanges at 1.
    tabs.SetTabIndex(0);
    EXPECT_EQ(TabCtrl_GetCurSel(htc), 0);
    EXPECT_EQ(tabChanges, 1);
}

TEST_F(UiForm, HotKeyFieldAndShortcutWordConvertBothWays) {
    auto& hk = form.Make<ui::HotKeyEdit>("edthkCleanDesktop", nullptr);
    hk.SetBounds(5, 5, 150, 22);
    // Key codes in arrival order, so the test can check that each message fires its handler
    // exactly once.
    std::vector<int> downs, ups;
    hk.OnKeyDown = [&](int& key) { downs.push_back(key); };
    hk.OnKeyUp = [&](int& key) { ups.push_back(key); };
    ShowForm();
    HWND h = ChildOfClass(HOTKEY_CLASSW);
    ASSERT_NE(h, nullptr);

    struct Case {
        int word;
        WORD field;
    };
    // Each case pairs a model shortcut word with the value HKM_GETHOTKEY returns: the virtual key
    // in the low byte and the HOTKEYF_ flags in the high byte. The last case, 0 with 0, is an
    // empty field.
    const Case cases[] = {
        {0x6000 | 'D', MAKEWORD('D', HOTKEYF_CONTROL | HOTKEYF_SHIFT)},                    // Ctrl+Shift+D
        {0xE000 | 'R', MAKEWORD('R', HOTKEYF_CONTROL | HOTKEYF_SHIFT | HOTKEYF_ALT)},      // all three
        {0x8000 | VK_UP, MAKEWORD(VK_UP, HOTKEYF_ALT | HOTKEYF_EXT)},                      // extended key
        {VK_F5, MAKEWORD(VK_F5, 0)},
        {0, 0},
    };
    for (const auto& c : cases) {
        // Model to field: SetHotKey must write the matching word into the real control.
        hk.SetHotKey(c.word);
        EXPECT_EQ(static_cast<WORD>(::SendMessageW(h, HKM_GETHOTKEY, 0, 0)), c.field) << std::hex << c.word;
        // Moves the model to a different key first ('A', or 'B' when the case is 'A'), so the
        // read-back below cannot pass just because the model kept its value.
        hk.SetHotKey(c.word == 'A' ? 'B' : 'A');
        ::SendMessageW(h, HKM_SETHOTKEY, c.field, 0);
        // The test sends EN_CHANGE itself after HKM_SETHOTKEY; the model must then read the
        // field's word and convert it back.
        Command(h, EN_CHANGE);
        EXPECT_EQ(hk.HotKey(), c.word) << std::hex << c.word;
    }

    // Only Ctrl held so far: no shortcut yet, and the field keeps showing the modifier.
    hk.SetHotKey('A');
    ::SendMessageW(h, HKM_SETHOTKEY, MAKEWORD(0, HOTKEYF_CONTROL), 0);
    // A field holding Ctrl with no key must give the model a shortcut of 0.
    Command(h, EN_CHANGE);
    EXPECT_EQ(hk.HotKey(), 0);
    // The model must not clear the field, which still holds the bare Ctrl modifier.
    EXPECT_EQ(static_cast<WORD>(::SendMessageW(h, HKM_GETHOTKEY, 0, 0)), MAKEWORD(0, HOTKEYF_CONTROL));

    ::SendMessageW(h, WM_KEYDOWN, 'K', 0);
    ::SendMessageW(h, WM_KEYUP, 'K', 0);
    // One WM_KEYDOWN and one WM_KEYUP for 'K' must reach OnKeyDown and OnKeyUp exactly once each.
    EXPECT_EQ(downs, std::vector<int>{'K'});
    EXPECT_EQ(ups, std::vector<int>{'K'});
}

TEST_F(UiForm, AHotKeyFieldWithRulesRefusesABareKeyAndTakesCtrlShiftWithALetter) {
    auto& hk = form.Make<ui::HotKeyEdit>("edthkIcons", nullptr);
    hk.SetBounds(5, 5, 150, 22);
    // The rules the program gives its fields: no bare key, no Shift alone; Ctrl+Alt instead.
    hk.InvalidKeys = ui::HotKeyEdit::hcNone | ui::HotKeyEdit::hcShift;
    // The modifiers the field falls back to when a combination is refused.
    hk.Modifiers = ui::HotKeyEdit::hkCtrl | ui::HotKeyEdit::hkAlt;
    ShowForm();
    HWND h = ChildOfClass(HOTKEY_CLASSW);
    ASSERT_NE(h, nullptr);
    // Keys as the field receives them while it has the focus: modifiers down, the key, all up.
    const auto type = [&](const std::vector<WPARAM>& keys) {
        ::SendMessageW(h, HKM_SETHOTKEY, 0, 0);
        // Keys go down in the listed order and come up in reverse, as a hand releases them.
        for (WPARAM k : keys) ::SendMessageW(h, WM_KEYDOWN, k, 0);
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) ::SendMessageW(h, WM_KEYUP, *it, 0);
        // Pumping lets any work posted by the field or the model finish before the field is read.
        Pump();
        return static_cast<WORD>(::SendMessageW(h, HKM_GETHOTKEY, 0, 0));
    };
    struct Case {
        const char* what;
        std::vector<WPARAM> keys;
        bool refused;
    };
    // Three refused combinations and one taken one. Each case starts from an empty field, because
    // type clears it first.
    const Case cases[] = {
        {"a bare letter", {'Q'}, true},
        {"a bare function key", {VK_F5}, true},
        {"Shift with a letter", {VK_SHIFT, 'Q'}, true},
        {"Ctrl+Shift with a letter", {VK_CONTROL, VK_SHIFT, 'T'}, false},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE adds the case's label to every failure inside this iteration.
        SCOPED_TRACE(c.what);
        const WORD shown = type(c.keys);
        // LOBYTE is the virtual key and HIBYTE the HOTKEYF_ modifier flags.
        const BYTE key = LOBYTE(shown), mods = HIBYTE(shown);
        // Refused or not, the last key typed stays as the field's key.
        EXPECT_EQ(key, static_cast<BYTE>(c.keys.back()));
        if (c.refused) {
            // Not taken as typed: the field shows the key with Ctrl+Alt, and so does the model.
            EXPECT_EQ(mods & (HOTKEYF_CONTROL | HOTKEYF_ALT), HOTKEYF_CONTROL | HOTKEYF_ALT) << std::hex << shown;
            // The model's word must carry modifier bits, not be a bare key.
            EXPECT_NE(hk.HotKey() & 0xC000, 0) << std::hex << hk.HotKey();
        } else {
            EXPECT_EQ(shown, MAKEWORD('T', HOTKEYF_CONTROL | HOTKEYF_SHIFT));
            EXPECT_EQ(hk.HotKey(), 0x6000 | 'T');
        }
    }
}

TEST_F(UiForm, TreeIsBuiltFromTheFlatNodeListAndKeepsSelectionInStep) {
    auto& tv = form.Make<ui::TreeView>("treeAdvConfig", nullptr);
    tv.SetBounds(5, 5, 180, 200);
    // A flat list of text and level. Each level-1 entry is expected under the nearest level-0
    // entry before it, so both Set entries belong under "Sets Configuration".
    const std::pair<const char*, int> nodes[] = {{"General Settings", 0}, {"Hotkeys", 0}, {"Sets Configuration", 0},
                                                 {"Set1: ...", 1},        {"Set2: ...", 1}, {"Skin Style", 0}};
    // Appending to Nodes() alone does not reach the window; NodesChanged below must follow.
    for (const auto& [text, level] : nodes) tv.Nodes().push_back(ui::TreeNode{text, -1, -1, level, false});
    tv.Nodes()[2].Expanded = true;
    tv.NodesChanged();
    int changes = 0, dbl = 0;
    tv.OnChange = [&] { ++changes; };
    tv.OnDblClick = [&] { ++dbl; };
    ShowForm();
    HWND h = ChildOfClass(WC_TREEVIEWW);
    ASSERT_NE(h, nullptr);

    // Reads an item's text into a 128-character buffer. If TVM_GETITEMW fails, the zeroed buffer
    // yields an empty string.
    auto text = [&](HTREEITEM item) {
        wchar_t buf[128] = {};
        TVITEMW it{};
        it.mask = TVIF_TEXT;
        it.hItem = item;
        it.pszText = buf;
        it.cchTextMax = 128;
        ::SendMessageW(h, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it));
        return std::wstring(buf);
    };
    // The count includes items at every level: four roots plus two children.
    EXPECT_EQ(TreeView_GetCount(h), 6u);
    std::vector<std::wstring> roots;
    // Walks the root level only, by next sibling, which must give the four level-0 entries in list
    // order.
    for (HTREEITEM it = TreeView_GetRoot(h); it; it = TreeView_GetNextSibling(h, it)) roots.push_back(text(it));
    EXPECT_EQ(roots, (std::vector<std::wstring>{L"General Settings", L"Hotkeys", L"Sets Configuration", L"Skin Style"}));
    // The third root, "Sets Configuration", whose Expanded flag was set to true.
    HTREEITEM sets = TreeView_GetNextSibling(h, TreeView_GetNextSibling(h, TreeView_GetRoot(h)));
    HTREEITEM set1 = TreeView_GetChild(h, sets);
    ASSERT_NE(set1, nullptr);
    EXPECT_EQ(text(set1), L"Set1: ...");
    EXPECT_EQ(text(TreeView_GetNextSibling(h, set1)), L"Set2: ...");
    EXPECT_NE(TreeView_GetItemState(h, sets, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);

    // Indices count the flat list in order, so 4 is "Set2: ...". Unlike the combo box's ItemIndex,
    // a selection from code here fires OnChange.
    tv.SetSelected(4);
    EXPECT_EQ(text(TreeView_GetSelection(h)), L"Set2: ...");
    EXPECT_EQ(changes, 1);
    TreeView_SelectItem(h, TreeView_GetNextSibling(h, TreeView_GetRoot(h)));  // as a click on "Hotkeys"
    // Selecting the second root in the window must map back to flat index 1 and fire a second
    // OnChange.
    EXPECT_EQ(tv.Selected(), 1);
    EXPECT_EQ(changes, 2);

    tv.Nodes()[3].Text = "Set1: Work";
    tv.NodesChanged();
    // set1 is the handle taken before the rename, so the check requires the existing item to be
    // updated in place.
    EXPECT_EQ(text(set1), L"Set1: Work") << "a renamed node keeps its item";
    // Notify takes idFrom from the tree's control ID; one NM_DBLCLK must fire OnDblClick once.
    Notify(h, NM_DBLCLK);
    EXPECT_EQ(dbl, 1);
}

TEST_F(UiForm, PageControlShowsTabsOfTabVisiblePagesOnly) {
    auto& pc = form.Make<ui::PageControl>("pctrlMain", nullptr);
    pc.SetCaption("pctrlMain");
    pc.TabPosition = ui::TabSide::Left;
    pc.TabWidth = 49;
    pc.TabHeight = 15;
    pc.SetBounds(5, 5, 200, 200);
    const char* names[] = {"Control", "Sets", "Config"};
    std::vector<ui::TabSheet*> sheets;
    // Three sheets; only the first two have TabVisible set.
    for (int i = 0; i < 3; ++i) {
        auto& ts = form.Make<ui::TabSheet>(std::string("ts") + names[i], &pc);
        ts.SetCaption(names[i]);
        ts.TabVisible = i < 2;
        pc.AddPage(&ts);
        sheets.push_back(&ts);
    }
    pc.SetActivePageIndex(0);
    // A button on the "Sets" sheet, which is not active when the form shows.
    auto& applySet = form.Make<ui::Button>("btnApplySet", sheets[1]);
    applySet.SetCaption("Apply set");
    applySet.SetBounds(10, 10, 80, 24);
    // A second page control whose only page has no tab.
    auto& hidden = form.Make<ui::PageControl>("pctrlAdvConfig", nullptr);
    hidden.SetCaption("pctrlAdvConfig");
    hidden.SetBounds(210, 5, 200, 200);
    auto& only = form.Make<ui::TabSheet>("tsGeneralSettings", &hidden);
    only.SetCaption("General Settings");
    only.TabVisible = false;
    hidden.AddPage(&only);
    hidden.SetActivePageIndex(0);
    int changes = 0;
    pc.OnChange = [&] { ++changes; };
    ShowForm();

    // Child matches on window text, so each page control's caption is what finds it here.
    HWND h = Child(WC_TABCONTROLW, L"pctrlMain");
    ASSERT_NE(h, nullptr);
    EXPECT_NE(::GetWindowLongPtrW(h, GWL_STYLE) & TCS_VERTICAL, 0) << "tabs on the left";
    // Three pages, but only the two with TabVisible get a tab item.
    ASSERT_EQ(TabCtrl_GetItemCount(h), 2);
    for (int i = 0; i < 2; ++i) {
        wchar_t buf[64] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = buf;
        item.cchTextMax = 64;
        ::SendMessageW(h, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(std::wstring(buf), Widen(names[i]));
    }
    // Page windows have the class "zephLoomPage" and the sheet's caption as their text, and they
    // are searched for under the tab control.
    auto page = [&](int i) { return FindChild(h, L"zephLoomPage", Widen(names[i])); };
    ASSERT_NE(page(0), nullptr);
    EXPECT_EQ(::GetParent(page(0)), h);
    EXPECT_TRUE(::IsWindowVisible(page(0)));
    RECT area{}, at{};
    ::GetClientRect(h, &area);
    // With FALSE, TabCtrl_AdjustRect shrinks the client rectangle to the display area beside the
    // tabs.
    TabCtrl_AdjustRect(h, FALSE, &area);
    ::GetWindowRect(page(0), &at);
    ::MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&at), 2);
    EXPECT_TRUE(::EqualRect(&area, &at)) << "the page lies beside the tabs, whatever its own bounds";
    // A page that has not shown yet has no window, nor have its controls.
    EXPECT_EQ(page(1), nullptr);
    EXPECT_EQ(Child(L"Button", L"Apply set"), nullptr);

    TabCtrl_SetCurSel(h, 1);  // the user picks "Sets"
    // As with the plain tab control, TabCtrl_SetCurSel does not notify, so the test sends
    // TCN_SELCHANGE itself.
    Notify(h, TCN_SELCHANGE);
    EXPECT_EQ(pc.ActivePageIndex(), 1);
    EXPECT_EQ(changes, 1);
    ASSERT_NE(page(1), nullptr);
    EXPECT_EQ(::GetParent(page(1)), h);
    EXPECT_TRUE(::IsWindowVisible(page(1)));
    // Switching pages must hide the page that was active before.
    EXPECT_FALSE(::IsWindowVisible(page(0)));
    HWND apply = Child(L"Button", L"Apply set");
    ASSERT_NE(apply, nullptr) << "the page's controls come with it";
    // The button's window is made as a child of its page's window.
    EXPECT_EQ(::GetParent(apply), page(1));
    EXPECT_TRUE(::IsWindowVisible(apply));

    pc.SetActivePageIndex(2);  // the page without a tab
    // Page 2 has no tab, so the tab control must show no selection, which is -1.
    EXPECT_EQ(TabCtrl_GetCurSel(h), -1);
    ASSERT_NE(page(2), nullptr);
    EXPECT_TRUE(::IsWindowVisible(page(2)));
    EXPECT_EQ(changes, 1) << "selection from code fires nothing";

    HWND hh = Child(WC_TABCONTROLW, L"pctrlAdvConfig");
    ASSERT_NE(hh, nullptr);
    // The page's tab is hidden, so the tab control has no items at all.
    EXPECT_EQ(TabCtrl_GetItemCount(hh), 0);
    HWND onlyPage = FindChild(hh, L"zephLoomPage", L"General Settings");
    ASSERT_NE(onlyPage, nullptr);
    RECT client{}, r{};
    ::GetClientRect(hh, &client);
    ::GetWindowRect(onlyPage, &r);
    ::MapWindowPoints(nullptr, hh, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_TRUE(::EqualRect(&client, &r)) << "no tab row: the page fills the control";
}

TEST_F(UiForm, ControlWindowsAreMadeWhenTheyComeIntoViewAndStackInTheOrderTheControlsWereMade) {
    // A collapsed strip: the head row shows, and the top of a body whose controls lie below the
    // form's lower edge.
    struct Made {
        const char* text;
        int left, top, width, height;
    };
    // The four buttons in making order. At a form height of 30, Head and the top of Body fall
    // inside, while Under (top 40) and Over (top 45) start lower.
    const Made made[] = {{"Head", 0, 0, 100, 20}, {"Under", 20, 40, 100, 20}, {"Body", 0, 20, 200, 100}, {"Over", 40, 45, 100, 20}};
    for (const auto& m : made) {
        auto& c = form.Make<ui::Button>(std::string("btn") + m.text, nullptr);
        c.SetCaption(m.text);
        c.SetBounds(m.left, m.top, m.width, m.height);
    }
    // Inner sits on Body, 15 below Body's top, which is 35 within the form and so also out of view
    // at first.
    auto& inner = form.Make<ui::Button>("btnInner", form.FindAs<ui::Control>("btnBody"));
    inner.SetCaption("Inner");
    inner.SetBounds(5, 15, 50, 20);
    ShowForm(200, 30);
    EXPECT_NE(Child(L"Button", L"Head"), nullptr);
    EXPECT_NE(Child(L"Button", L"Body"), nullptr);
    for (const wchar_t* text : {L"Under", L"Over", L"Inner"})
        EXPECT_EQ(Child(L"Button", text), nullptr) << Narrow(text) << ": out of view";

    // Growing the form to 150 brings Under, Over and Inner into view, so their windows are made
    // now, after Head and Body.
    form.SetBounds(form.Left(), form.Top(), 200, 150);  // expanded
    Pump();
    std::vector<std::wstring> order;  // the form's child windows, top first
    // GW_CHILD gives the topmost child window, and GW_HWNDNEXT walks down the z-order.
    for (HWND w = ::GetWindow(FormHwnd(form), GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
        order.push_back(TextOf(w));
        EXPECT_TRUE(::IsWindowVisible(w)) << Narrow(order.back());
    }
    // The expected order is the reverse of the making order, even though Under and Over got their
    // windows after Body.
    EXPECT_EQ(order, (std::vector<std::wstring>{L"Over", L"Body", L"Under", L"Head"})) << "later made, higher";
    HWND in = Child(L"Button", L"Inner");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(::GetParent(in), Child(L"Button", L"Body"));
}

TEST_F(UiForm, TheWindowAppearsOnceAtWhatOnShowAndAHoldArrangedWithItsControlsWindows) {
    // The toolbar's start: shown as a strip, opened to full height, all before the window appears.
    auto& body = form.Make<ui::Button>("btnBody", nullptr);
    body.SetCaption("Body");
    body.SetBounds(0, 40, 100, 20);
    // 20 high, so Body at top 40 is out of view until the form grows.
    form.SetBounds(60, 60, 200, 20);
    form.CreateView();
    HWND w = FormHwnd(form);
    // Starts true, so the final check also fails if OnShow never ran.
    bool visibleInOnShow = true;
    // OnShow also moves the form to 90,80. The outside move below is expected to win over it.
    form.OnShow = [&] {
        visibleInOnShow = ::IsWindowVisible(w) != FALSE;
        form.SetBounds(90, 80, 200, 20);
    };
    {
        // While the hold lives, the test expects Show not to make the window visible. The window
        // appears when the hold leaves this scope.
        ui::Form::WindowHold hold(form);
        form.Show();
        // Growing to 150 inside the hold brings Body into view before the window appears.
        form.SetBounds(form.Left(), form.Top(), 200, 150);
        // Moved from outside while it waits: the form follows and does not take its hidden window
        // for a hiding.
        ::SetWindowPos(w, nullptr, 95, 85, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
        // 95 comes from the outside move, not the 90 that OnShow set.
        EXPECT_EQ(form.Left(), 95);
        // The model stays Visible, although the real window is still hidden.
        EXPECT_TRUE(form.Visible());
        EXPECT_FALSE(::IsWindowVisible(w));
    }
    EXPECT_FALSE(visibleInOnShow);
    EXPECT_TRUE(::IsWindowVisible(w));
    RECT r{};
    ::GetWindowRect(w, &r);
    // The place 95,85 comes from the outside move, and the size 200 by 150 from the SetBounds
    // inside the hold.
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right - r.left, r.bottom - r.top}), (std::vector<LONG>{95, 85, 200, 150}));
    HWND b = Child(L"Button", L"Body");
    ASSERT_NE(b, nullptr) << "the body's control has its window when the form appears";
    EXPECT_TRUE(::IsWindowVisible(b));
}

TEST_F(UiForm, AFormOnTheScreenOnlyOnceShownHasItsWindowFromTheStartAndKeepsIt) {
    // The dialog: its window receives the hotkeys through every start, and shows only on demand.
    ui::Form f(app, "frmAdvSettings", "TfrmAdvSettings");
    f.Border = ui::BorderStyle::ToolWindow;
    f.SetStyle(ui::FormStyle::StayOnTop);
    // This flag is what keeps the window message-only until the first Show.
    f.ScreenWindowWhenFirstShown = true;
    f.SetCaption("Dialog");
    f.SetBounds(30, 40, 220, 160);
    auto& button = f.Make<ui::Button>("btnInside", nullptr);
    button.SetCaption("Inside");
    button.SetBounds(5, 5, 60, 22);
    f.CreateView();
    HWND w = FormHwnd(f);
    ASSERT_NE(w, nullptr);
    // With HWND_MESSAGE, FindWindowExW searches only message-only windows of that class.
    EXPECT_EQ(::FindWindowExW(HWND_MESSAGE, nullptr, L"TfrmAdvSettings", nullptr), w) << "a message-only window";
    EXPECT_FALSE(::IsWindowVisible(w));
    ::SendMessageW(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Renamed"));
    EXPECT_EQ(f.Caption(), "Renamed") << "its messages arrive";
    // A hotkey registered on the message-only window; it is unregistered from the same HWND after
    // showing.
    ASSERT_TRUE(::RegisterHotKey(w, 0x7A01, MOD_CONTROL | MOD_ALT | MOD_SHIFT, VK_F13)) << "a hotkey registers for it";

    f.Show();
    Pump();
    // The form must keep the same HWND when it becomes a screen window.
    EXPECT_EQ(FormHwnd(f), w) << "the same window";
    // Its parent is now the desktop, so it is a top-level window.
    EXPECT_EQ(::GetAncestor(w, GA_PARENT), ::GetDesktopWindow());
    EXPECT_EQ(::GetWindow(w, GW_OWNER), HwndOf(host.ApplicationWindow()));
    EXPECT_TRUE(::IsWindowVisible(w));
    EXPECT_NE(::GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    RECT r{};
    ::GetWindowRect(w, &r);
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right - r.left, r.bottom - r.top}), (std::vector<LONG>{30, 40, 220, 160}));
    EXPECT_NE(FindChild(w, L"Button", L"Inside"), nullptr);
    // UnregisterHotKey succeeds only if the hotkey is still registered for w, so the window was
    // not recreated along the way.
    EXPECT_TRUE(::UnregisterHotKey(w, 0x7A01)) << "the hotkey stayed with the window";
    f.Hide();
    f.Show();
    Pump();
    // A second hide and show must keep the window at top level.
    EXPECT_EQ(::GetAncestor(w, GA_PARENT), ::GetDesktopWindow());
    EXPECT_TRUE(::IsWindowVisible(w));
}

TEST_F(UiForm, AHiddenFormsOwnerPlaceAndBandReachItsWindowWhenItShowsAndAMoveFromOutsideKeepsItsSize) {
    // Returns left, top, width and height, so a whole rectangle compares in one EXPECT.
    const auto rectOf = [](HWND w) {
        RECT r{};
        ::GetWindowRect(w, &r);
        return std::vector<LONG>{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    form.SetBounds(10, 10, 120, 40);
    form.CreateView();
    HWND w = FormHwnd(form);
    ASSERT_NE(w, nullptr);
    // Before the first showing the window has no owner.
    EXPECT_EQ(::GetWindow(w, GW_OWNER), nullptr) << "owned by the application's window from its first showing";
    for (int round = 0; round < 2; ++round) {  // before the first showing, and once hidden again
        // Place, size and stay-on-top are set while hidden; they are expected to take effect when
        // the form shows.
        form.SetBounds(50, 60, 200, 150);
        form.SetStyle(ui::FormStyle::StayOnTop);
        // Moved from outside while hidden: the form takes the new place and keeps the size it was given.
        ::SetWindowPos(w, nullptr, 70 + round, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
        // The place comes from the outside move and differs per round (70, then 71); the size 200
        // by 150 comes from SetBounds.
        EXPECT_EQ((std::vector<int>{form.Left(), form.Top(), form.Width(), form.Height()}),
                  (std::vector<int>{70 + round, 80, 200, 150})) << round;
        form.Show();
        Pump();
        EXPECT_TRUE(::IsWindowVisible(w)) << round;
        EXPECT_EQ(rectOf(w), (std::vector<LONG>{70 + round, 80, 200, 150})) << round;
        // Stay-on-top set while hidden must reach the window on Show.
        EXPECT_NE(::GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << round;
        EXPECT_EQ(::GetWindow(w, GW_OWNER), HwndOf(host.ApplicationWindow())) << round;
        form.Hide();
        // Normal is set while hidden, so the last Show must leave topmost off.
        form.SetStyle(ui::FormStyle::Normal);
        Pump();
    }
    form.Show();
    Pump();
    EXPECT_EQ(::GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "left the band while hidden";
}

TEST_F(UiForm, PictureOnlyButtonsCarryTheirHintAsWindowText) {
    // An image with no caption: the button must be owner-drawn with the hint as its window text.
    auto& pic = form.Make<ui::Button>("btnCleanDesktop", nullptr);
    pic.Images = ui::ImageListKind::Icons16;
    pic.SetImageIndex(2);
    pic.SetHotImageIndex(0);
    pic.SetHint("Clean Desktop");
    pic.SetBounds(5, 5, 30, 27);
    auto& both = form.Make<ui::Button>("btnAdvSettings", nullptr);
    both.Images = ui::ImageListKind::Icons16;
    both.SetImageIndex(5);
    both.SetCaption("Advanced");
    both.SetHint("zephLoom advanced configuration");
    both.SetBounds(40, 5, 90, 25);
    auto& plain = form.Make<ui::Button>("btnSet1", nullptr);
    plain.SetCaption("...");
    plain.SetHint("Set 1");
    plain.SetBounds(5, 40, 90, 25);
    ShowForm();

    HWND hp = Child(L"Button", L"Clean Desktop");
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(::GetWindowLongPtrW(hp, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    // Changing the hint must rewrite the text of the live window.
    pic.SetHint("Clear Desktop (Ctrl+Shift+D)");
    EXPECT_EQ(TextOf(hp), L"Clear Desktop (Ctrl+Shift+D)");
    EXPECT_NE(Child(L"Button", L"Advanced"), nullptr) << "a caption wins over the hint";
    HWND hs = Child(L"Button", L"...");
    ASSERT_NE(hs, nullptr);
    // With no image the button stays a plain push button, and its text is the caption "...", not
    // the hint.
    EXPECT_EQ(::GetWindowLongPtrW(hs, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

TEST_F(UiForm, BalloonHintsShowEachControlsHintWhileTheFormShowsHints) {
    // Milliseconds; they are expected back as the tooltip's initial and auto-pop delays.
    app.HintPause = 700;
    app.HintHidePause = 6000;
    auto& btn = form.Make<ui::Button>("btnPopupMenu", nullptr);
    btn.Images = ui::ImageListKind::Small10;
    btn.SetImageIndex(1);
    btn.SetHint("zephLoom Menu");
    btn.SetBounds(3, 2, 16, 16);
    ShowForm();
    HWND w = FormHwnd(form);
    HWND hb = Child(L"Button", L"zephLoom Menu");
    ASSERT_NE(hb, nullptr);

    // The form's tooltip control: the one whose tools report to the form. It is made when the
    // pointer first comes onto a control.
    std::pair<HWND, HWND> search(w, nullptr);
    // EnumThreadWindows visits this thread's top-level windows, which is where tooltip windows are
    // found. The search stops at the first tooltip whose first tool reports to the form.
    const auto findTip = [&] {
        ::EnumThreadWindows(
            ::GetCurrentThreadId(),
            [](HWND h, LPARAM lp) -> BOOL {
                // lp carries the pair: first is the form to match, second receives the tooltip
                // found.
                auto* out = reinterpret_cast<std::pair<HWND, HWND>*>(lp);
                if (::lstrcmpiW(ClassOf(h).c_str(), TOOLTIPS_CLASSW) != 0) return TRUE;
                wchar_t text[256] = {};
                TTTOOLINFOW ti{};
                // The V2 size asks for the tool fields this check needs without the newer trailing
                // member.
                ti.cbSize = TTTOOLINFOW_V2_SIZE;
                ti.lpszText = text;
                // TTM_ENUMTOOLSW with index 0 fills in the first tool; its hwnd is the window that
                // receives the tooltip's notifications.
                if (::SendMessageW(h, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&ti)) && ti.hwnd == out->first) {
                    out->second = h;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
    };
    findTip();
    // search.second is still nullptr, so no tooltip for the form exists yet.
    EXPECT_EQ(search.second, nullptr) << "no tooltip before the pointer came";
    ::SendMessageW(hb, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    findTip();
    HWND tip = search.second;
    ASSERT_NE(tip, nullptr) << "one tooltip control per form";
    EXPECT_NE(::GetWindowLongPtrW(tip, GWL_STYLE) & TTS_BALLOON, 0);
    // A maximum tip width of 200 makes the balloon wrap longer hints onto several lines.
    EXPECT_EQ(::SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), 200);
    EXPECT_EQ(::SendMessageW(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 700);
    EXPECT_EQ(::SendMessageW(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 6000);
    EXPECT_GE(::SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);

    // What the tooltip shows for the button when it asks.
    auto ask = [&] {
        // Built as the tooltip would send it: idFrom is the button's handle, and TTF_IDISHWND says
        // that it is one.
        NMTTDISPINFOW di{};
        di.hdr.hwndFrom = tip;
        di.hdr.idFrom = reinterpret_cast<UINT_PTR>(hb);
        di.hdr.code = TTN_GETDISPINFOW;
        di.uFlags = TTF_IDISHWND;
        ::SendMessageW(w, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&di));
        // A null lpszText is read as an empty string.
        return std::wstring(di.lpszText ? di.lpszText : L"");
    };
    EXPECT_EQ(ask(), L"zephLoom Menu");
    // The new hint is expected at the next request, with no re-registration of the tool.
    btn.SetHint("zephLoom Menu (Ctrl+Shift+Z)");
    EXPECT_EQ(ask(), L"zephLoom Menu (Ctrl+Shift+Z)");
    // Only the field changes, and the next request already returns nothing.
    form.ShowHint = false;
    EXPECT_EQ(ask(), L"") << "no hint while the form shows none";
}

// Closing: the system's close and the end of the session run the form's close path once.
TEST(UiFormClose, SystemCloseAndSessionEndRunTheClosePath) {
    // Each case gives the message sent first, its expected result, the close-query count after it
    // and after a following WM_ENDSESSION, and whether the application ends.
    struct Case {
        const char* name;
        bool main;
        bool refuse;
        UINT first;
        LRESULT firstResult;
        int queriesAfterFirst;
        int queriesAfterEnd;  // after a following WM_ENDSESSION(TRUE)
        bool terminated;
    };
    // For example, in the refused case the first query sets can to false, so WM_QUERYENDSESSION
    // returns FALSE and the application keeps running. The later WM_ENDSESSION(TRUE) runs the
    // query a second time. A form that is not the main form gets no query at all.
    const Case cases[] = {
        {"WM_CLOSE", true, false, WM_CLOSE, 0, 1, 1, true},
        {"session end accepted", true, false, WM_QUERYENDSESSION, TRUE, 1, 1, true},
        {"session end refused, then ends anyway", true, true, WM_QUERYENDSESSION, FALSE, 1, 2, false},
        {"not the main form", false, false, WM_QUERYENDSESSION, TRUE, 0, 0, false},
    };
    // Each case builds its own host and application, not the fixture's, so MainForm and Terminated
    // start fresh every round.
    for (const auto& c : cases) {
        ui::win32::Win32Host host;
        ui::Application app(host);
        ui::Form f(app, "frmMain", "TfrmMain");
        if (c.main) app.MainForm = &f;
        int queries = 0, closes = 0;
        // Only the first query refuses, so a second one accepts.
        f.OnCloseQuery = [&](bool& can) {
            ++queries;
            if (c.refuse && queries == 1) can = false;
        };
        f.OnClose = [&] { ++closes; };
        f.SetBounds(10, 10, 100, 80);
        f.CreateView();
        f.Show();
        HWND w = HwndOf(f.Handle());
        // WM_CLOSE is expected to return 0, and WM_QUERYENDSESSION TRUE or FALSE as the query
        // decided.
        EXPECT_EQ(::SendMessageW(w, c.first, 0, 0), c.firstResult) << c.name;
        EXPECT_EQ(queries, c.queriesAfterFirst) << c.name;
        EXPECT_EQ(app.Terminated(), c.terminated) << c.name;
        // Only the WM_CLOSE case is expected to run OnClose once and hide the window.
        if (c.first == WM_CLOSE) {
            EXPECT_EQ(closes, 1) << c.name;
            EXPECT_FALSE(::IsWindowVisible(w)) << c.name;
        }
        ::SendMessageW(w, WM_ENDSESSION, TRUE, 0);
        // A WM_ENDSESSION after a refused query runs the close path again, while in the other
        // cases the count stays where it was.
        EXPECT_EQ(queries, c.queriesAfterEnd) << c.name;
    }
}

}  // namespace
