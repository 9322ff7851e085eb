// The skinned look where the system would otherwise draw its own: an open popup menu (separators,
// submenu arrow, outline), a spin edit's arrows and a dialog's small caption and frame. Each test
// reads the pixels the screen shows and looks for the system's colours among them.
#include "ui_fixture.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "ui/Controls.h"
#include "ui/Theme.h"

namespace {

using namespace uitest;

// Plain colours, none of them white, black or a system colour, so that any of those is the system's.
constexpr COLORREF kBody = RGB(60, 80, 100);
// Colours the skin draws with, none of which the system uses, so finding one in a capture shows
// the skin drew that part.
constexpr COLORREF kBorder = RGB(150, 100, 40);
constexpr COLORREF kText = RGB(235, 225, 180);
constexpr COLORREF kHead = RGB(110, 40, 90);
constexpr COLORREF kHeadText = RGB(240, 200, 60);
constexpr COLORREF kMenu = RGB(40, 70, 90);
constexpr COLORREF kMenuBorder = RGB(170, 120, 30);
constexpr COLORREF kMenuText = RGB(250, 240, 190);
constexpr COLORREF kFace = RGB(70, 110, 150);
constexpr COLORREF kFaceText = RGB(255, 220, 120);

// Skin that reports itself active and gives each part plain fills; only a hot menu item differs
// from the normal state.
class FlatSkin : public ui::Theme {
public:
    bool Active() const override { return true; }
    // Each look is four colours; the tests below expect the third as the part's outline and the
    // fourth as its text and arrows.
    ui::ThemeLook Look(ui::ThemePart part, ui::ThemeState state) const override {
        switch (part) {
            case ui::ThemePart::Menu:
                if (state == ui::ThemeState::Hot) return {RGB(90, 60, 120), RGB(90, 60, 120), kMenuBorder, kMenuText};
                return {kMenu, kMenu, kMenuBorder, kMenuText};
            case ui::ThemePart::Header: return {kHead, kHead, kBorder, kHeadText};
            case ui::ThemePart::Button: return {kFace, kFace, kBorder, kFaceText};
            default: return {kBody, kBody, kBorder, kText};
        }
    }
    // A radius of 0 and a flat surface give no rounded corners and no shading, so corner pixels
    // can be compared exactly with the outline colour.
    int Radius(ui::ThemePart) const override { return 0; }
    ui::Finish Surface() const override { return ui::Finish::Flat; }
    ui::ThemeAnimations Animations() const override { return {}; }
};

// White and black are looked for in captures as the system's own edges and arrows, since the skin
// uses neither.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class UiSkin : public UiTest {
protected:
    // The skin is installed in the constructor, before the form is made, so every window of the
    // form is created with it.
    UiSkin() { app.Skin = &skin; }
    void ShowForm(int w, int h) {
        form.SetBounds(60, 60, w, h);
        form.CreateView();
        form.Show();
        Pump();
        // The condition never holds, so PumpUntil pumps for the full 300 bound to let the window
        // paint.
        PumpUntil([] { return false; }, 300);  // let the window paint
    }
    // Creates a menu item owned by the form and sets its caption; "-" makes a separator.
    ui::MenuItem& Item(const char* name, const char* caption) {
        auto& m = form.Make<ui::MenuItem>(name);
        m.SetCaption(caption);
        return m;
    }
    FlatSkin skin;
    ui::Form form{app, "frmMain", "TfrmMain"};
};

// An open popup menu is captured while its own loop runs, and the pixels must show the skin's
// colours and none of the system's.
TEST_F(UiSkin, AnOpenPopupMenuShowsNoSystemColourInItsSeparatorsArrowOrOutline) {
    ShowForm(200, 150);
    auto& menu = form.Make<ui::PopupMenu>("PopupMenu");
    auto& alpha = Item("mnuAlpha", "Alpha");
    auto& sep = Item("N1", "-");
    auto& sets = Item("mnuSets", "Sets");
    auto& set1 = Item("mnuSet1", "Set 1");
    auto& sep2 = Item("N2", "-");
    auto& omega = Item("mnuOmega", "Omega");
    sets.Items = {&set1};
    menu.Items = {&alpha, &sep, &sets, &sep2, &omega};

    struct Seen {
        UINT sepType = 0;
        Pixels pixels;
        // GetMenuItemRect gives screen coordinates; they are shifted by the window's corner so
        // they match the captured pixels.
        RECT setsItem{};  // in the menu window's coordinates
    } seen;
    const DWORD uiThread = ::GetCurrentThreadId();
    HWND owner = FormHwnd(form);
    std::atomic<bool> found{false};
    std::thread watchdog([&] {
        const DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < 10000) {
            if (HWND mw = FindMenuWindow(uiThread)) {
                ::Sleep(400);  // painted by the menu's loop meanwhile
                // While the watchdog slept, the menu's loop painted it; the watchdog then reads
                // position 1 (the first separator) and position 2 (Sets) before capturing.
                auto hm = reinterpret_cast<HMENU>(::SendMessageW(mw, MN_GETHMENU, 0, 0));
                MENUITEMINFOW mii{};
                mii.cbSize = sizeof(mii);
                mii.fMask = MIIM_FTYPE;
                if (hm && ::GetMenuItemInfoW(hm, 1, TRUE, &mii)) seen.sepType = mii.fType;
                RECT window{};
                ::GetWindowRect(mw, &window);
                if (hm && ::GetMenuItemRect(nullptr, hm, 2, &seen.setsItem))
                    ::OffsetRect(&seen.setsItem, -window.left, -window.top);
                seen.pixels = Capture(mw);
                found = true;
                ::PostMessageW(mw, WM_KEYDOWN, VK_ESCAPE, 1);
                ::PostMessageW(owner, WM_CANCELMODE, 0, 0);
                // Escape closes the menu and WM_CANCELMODE to the owner ends the popup, so Popup
                // returns.
                return;
            }
            ::Sleep(20);
        }
        ::PostMessageW(owner, WM_CANCELMODE, 0, 0);  // not found: close it so the test fails, not hangs
    });
    menu.Popup(platform::Point{80, 80});
    watchdog.join();

    ASSERT_TRUE(found);
    // A separator must be both a separator and owner-drawn; if only one bit were set, the system
    // would draw it.
    EXPECT_EQ(seen.sepType & (MFT_SEPARATOR | MFT_OWNERDRAW), static_cast<UINT>(MFT_SEPARATOR | MFT_OWNERDRAW))
        << "the separator is drawn by the skin";
    const Pixels& p = seen.pixels;
    ASSERT_GT(p.width, 0);
    EXPECT_FALSE(p.Has(kWhite)) << "no white band or edge of the system's";
    EXPECT_FALSE(p.Has(kBlack)) << "no system arrow or outline";
    EXPECT_FALSE(p.Has(::GetSysColor(COLOR_MENU))) << "no ground of the system's";
    EXPECT_TRUE(p.Has(kMenuBorder)) << "the separators and the outline in the skin's line colour";
    // The top-left and bottom-right pixels must be the outline colour, so the outline goes round
    // the whole window.
    EXPECT_EQ(p.At(0, 0), kMenuBorder);
    EXPECT_EQ(p.At(p.width - 1, p.height - 1), kMenuBorder);
    ASSERT_GT(seen.setsItem.bottom, seen.setsItem.top);
    RECT arrow = seen.setsItem;
    // The rightmost 16 pixels of the Sets item hold the submenu arrow, which must be drawn in the
    // skin's text colour.
    arrow.left = arrow.right - 16;
    EXPECT_TRUE(p.Has(kMenuText, arrow)) << "the submenu arrow in the skin's text colour";
}

// The visible popup menu windows of a thread.
int OpenMenuWindows(DWORD thread) {
    // Menu windows of the standard class "#32768" that are visible are counted, so a shown submenu
    // adds one to the count.
    int count = 0;
    ::EnumThreadWindows(
        thread,
        [](HWND h, LPARAM lp) -> BOOL {
            if (ClassOf(h) == L"#32768" && ::IsWindowVisible(h)) ++*reinterpret_cast<int*>(lp);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// Opening and closing a skinned submenu, then choosing an item, must work, and the second round
// shows the menus still work after the first.
TEST_F(UiSkin, ASubmenuOpenedAndClosedLeavesTheMenusWorking) {
    ShowForm(200, 150);
    auto& menu = form.Make<ui::PopupMenu>("PopupMenu");
    auto& alpha = Item("mnuAlpha", "&Alpha");
    auto& sep = Item("N1", "-");
    auto& sets = Item("mnuSets", "Sets");
    auto& set1 = Item("mnuSet1", "Set 1");
    sets.Items = {&set1};
    menu.Items = {&alpha, &sep, &sets};
    int alphaClicks = 0;
    alpha.OnClick = [&] { ++alphaClicks; };

    const DWORD uiThread = ::GetCurrentThreadId();
    HWND owner = FormHwnd(form);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The highest number of menu windows seen open, written by the key thread.
        std::atomic<int> most{0};
        std::thread keys([&] {
            // Polls every 20 ms for up to 5000 ms and reports whether the condition came true.
            auto wait = [&](auto done) {
                for (DWORD start = ::GetTickCount(); ::GetTickCount() - start < 5000; ::Sleep(20))
                    if (done()) return true;
                return false;
            };
            auto key = [&](UINT vk) {
                if (HWND mw = FindMenuWindow(uiThread)) ::PostMessageW(mw, WM_KEYDOWN, vk, 1);
            };
            // If the menu never opens, WM_CANCELMODE ends Popup so the round fails and does not
            // hang.
            if (!wait([&] { return OpenMenuWindows(uiThread) == 1; })) {
                ::PostMessageW(owner, WM_CANCELMODE, 0, 0);
                return;
            }
            // Two downs and a right aim at Sets and open its submenu, which the later count of two
            // windows confirms.
            for (UINT vk : {VK_DOWN, VK_DOWN, VK_RIGHT}) {
                key(vk);
                ::Sleep(100);
            }
            wait([&] { return OpenMenuWindows(uiThread) == 2; });
            most = OpenMenuWindows(uiThread);
            ::Sleep(200);  // both painted in the skin
            // Escape closes only the submenu, so one menu window is left for the 'a' mnemonic to
            // choose Alpha.
            key(VK_ESCAPE);
            wait([&] { return OpenMenuWindows(uiThread) == 1; });
            if (HWND mw = FindMenuWindow(uiThread)) ::PostMessageW(mw, WM_CHAR, 'a', 0);  // "&Alpha"
            if (!wait([&] { return OpenMenuWindows(uiThread) == 0; })) ::PostMessageW(owner, WM_CANCELMODE, 0, 0);
        });
        menu.Popup(platform::Point{80, 80});
        keys.join();
        // The windows of the closed menus may still be sent messages; pumping lets them arrive
        // before the next round.
        PumpUntil([] { return false; }, 200);  // what the closed menus' windows still get
        EXPECT_EQ(most, 2) << "the submenu opened";
        // Alpha's click count grows by one per round: 1 after round 0 and 2 after round 1.
        EXPECT_EQ(alphaClicks, round + 1);
    }
}

// The spin edit's up-down control must draw two skinned buttons, each with an arrow.
TEST_F(UiSkin, SpinArrowsAreTwoSkinnedButtonsWithTheirArrows) {
    auto& spin = form.Make<ui::SpinEdit>("speValue", nullptr);
    spin.SetBounds(20, 20, 80, 26);
    spin.MinValue = 0;
    spin.MaxValue = 10;
    ShowForm(200, 120);
    HWND updown = nullptr;
    for (const auto& c : Descendants(FormHwnd(form)))
        if (::lstrcmpiW(c.cls.c_str(), UPDOWN_CLASSW) == 0) updown = c.hwnd;
    // The up-down child is found by its class name, compared case-insensitively.
    ASSERT_NE(updown, nullptr);
    ::RedrawWindow(updown, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump();
    const Pixels p = Capture(updown);
    ASSERT_GT(p.height, 4);
    // The control is split at half its height: with 26 rows, rows 0 to 12 are the upper button and
    // 13 to 25 the lower.
    const RECT upper{0, 0, p.width, p.height / 2}, lower{0, p.height / 2, p.width, p.height};
    for (const RECT& half : {upper, lower}) {
        SCOPED_TRACE(half.top == 0 ? "up" : "down");
        EXPECT_TRUE(p.Has(kFace, half)) << "the button's face";
        EXPECT_TRUE(p.Has(kFaceText, half)) << "the arrow";
        EXPECT_TRUE(p.Has(kBorder, half)) << "the button's outline";
    }
    // Searched over the whole capture, not per half.
    EXPECT_FALSE(p.Has(::GetSysColor(COLOR_BTNFACE))) << "no face of the system's";
    EXPECT_FALSE(p.Has(kBlack)) << "no arrow of the system's";
}

// A tool window's small caption and frame must be drawn in the skin in both activation states,
// while hit testing still reports the caption.
TEST_F(UiSkin, ASmallCaptionAndItsFrameAreDrawnInTheSkinAndStillMoveTheWindow) {
    form.Border = ui::BorderStyle::ToolWindow;
    form.SetCaption("Skinned caption");
    ShowForm(260, 160);
    HWND h = FormHwnd(form);
    RECT window{}, client{};
    ::GetWindowRect(h, &window);
    ::GetClientRect(h, &client);
    ::MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // Both rectangles are in screen coordinates now, so the client's top being below the window's
    // top means there is a caption.
    ASSERT_GT(client.top, window.top) << "the window has a caption";
    const int side = client.left - window.left;
    // The caption lies between the side frames and spans from the bottom frame's thickness to the
    // client's top. For example, with a 4-pixel bottom frame and the client 24 rows below the
    // window top, it covers rows 4 to 23 of the capture.
    const RECT caption{side, window.bottom - client.bottom, client.right - window.left, client.top - window.top};
    ASSERT_GT(caption.bottom, caption.top);

    // Both states are forced with WM_NCACTIVATE and the frame is repainted, since the skin draws
    // the inactive caption too.
    for (BOOL active : {TRUE, FALSE}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        ::SendMessageW(h, WM_NCACTIVATE, active, 0);
        ::RedrawWindow(h, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        Pump();
        const Pixels p = Capture(h);
        ASSERT_EQ(p.width, window.right - window.left);
        for (int colour : {COLOR_ACTIVECAPTION, COLOR_GRADIENTACTIVECAPTION, COLOR_INACTIVECAPTION,
                           COLOR_GRADIENTINACTIVECAPTION, COLOR_CAPTIONTEXT, COLOR_BTNFACE})
            EXPECT_FALSE(p.Has(::GetSysColor(colour), caption)) << "system colour " << colour;
        // Pixel (0, 0) is the window's outer corner, which must be the skin's border colour.
        EXPECT_EQ(p.At(0, 0), kBorder) << "the frame's outline";
        // One pixel inside the caption's corner must be the header fill.
        EXPECT_EQ(p.At(caption.left + 1, caption.top + 1), kHead) << "the caption's ground";
        // Caption text is checked only in the active state.
        if (active) {
            EXPECT_TRUE(p.Has(kHeadText, caption)) << "the caption's text";
        }
    }
    // Hit testing is the system's: the caption still moves the window.
    const POINT onCaption{window.left + caption.left + 2, window.top + (caption.top + caption.bottom) / 2};
    EXPECT_EQ(::SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(onCaption.x, onCaption.y)), HTCAPTION);
}

}  // namespace
