// A form whose skin paints every control it shows (the toolbar: a panel with a heading, picture
// buttons, a page control with its tabs down the left, a page, a colour box and a label) paints all of
// it from its own window at first; the windows follow the first paint and leave the screen as it was.
#include "ui_fixture.h"

#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/Controls.h"
#include "ui/Theme.h"

namespace {

using namespace uitest;

// A colour for each part and state, in gradients over a streaked surface: a face painted a pixel off,
// or in another part's colours, shows.
class PartSkin : public ui::Theme {
public:
    bool Active() const override { return active; }
    ui::ThemeLook Look(ui::ThemePart part, ui::ThemeState state) const override {
        const int p = static_cast<int>(part) * 19, s = static_cast<int>(state) * 37;
        return {RGB(40 + p, 60 + s, 90), RGB(90, 40 + p, 60 + s), RGB(200, 30 + p, 30 + s), RGB(250, 250 - p, 200 - s)};
    }
    int Radius(ui::ThemePart part) const override { return part == ui::ThemePart::Tab ? 3 : 2; }
    ui::Finish Surface() const override { return ui::Finish::Brushed; }
    ui::ThemeAnimations Animations() const override { return {0, 0, 150}; }
    bool active = true;
};

class UiFormWholeFaces : public UiTest {
protected:
    UiFormWholeFaces() {
        app.Skin = &skin;
        app.Images = &squares;
        ::SetCursorPos(0, 0);  // away from the form: nothing under the pointer looks hot
        form.ButtonWindowsAfterFirstPaint = true;
        form.Border = ui::BorderStyle::None;
        form.SetBounds(60, 60, 122, 190);
        panel.SetBounds(0, 0, 122, 190);
        panel.HeaderHeight = 20;
        Picture(head, "Menu", 3, 2, 16, 16);
        pages.SetBounds(0, 20, 122, 170);
        pages.TabPosition = ui::TabSide::Left;
        pages.TabWidth = 49;
        pages.TabHeight = 15;
        one.SetCaption("Control");
        two.SetCaption("Sets");
        three.TabVisible = false;
        for (auto* page : {&one, &two, &three}) {
            page->SetBounds(20, 0, 100, 170);
            pages.AddPage(page);
        }
        pages.SetActivePageIndex(0);
        Picture(icons, "", 3, 1, 94, 30);
        icons.SetCaption("Icons");
        colour.SetHint("Colour");
        colour.SetColorValue(0x2080C0);
        colour.SetEnabled(false);
        colour.SetBounds(67, 133, 30, 27);
        over.SetCaption("L");
        over.SetBounds(67, 133, 16, 16);
        Picture(column, "Help", 2, 123, 16, 16);  // over the page control's tab column
        form.CreateView();
    }
    void Picture(ui::Button& b, const char* hint, int left, int top, int width, int height) {
        b.Images = ui::ImageListKind::Icons16;
        b.SetImageIndex(2);
        b.SetHint(hint);
        b.SetBounds(left, top, width, height);
    }
    HWND Form() const { return FormHwnd(form); }
    HWND TabWindow() const { return FindChild(Form(), WC_TABCONTROLW, L""); }
    void PaintNow() { uitest::PaintNow(FormHwnd(form)); }

    PartSkin skin;
    SquarePictures squares;
    ui::Form form{app, "frmMain", "TfrmMain"};
    ui::Panel& panel = form.Make<ui::Panel>("pnlMain", nullptr);
    ui::Button& head = form.Make<ui::Button>("btnHead", &panel);
    ui::PageControl& pages = form.Make<ui::PageControl>("pctrlMain", &panel);
    ui::TabSheet& one = form.Make<ui::TabSheet>("tsOne", &pages);
    ui::TabSheet& two = form.Make<ui::TabSheet>("tsTwo", &pages);
    ui::TabSheet& three = form.Make<ui::TabSheet>("tsThree", &pages);
    ui::Button& icons = form.Make<ui::Button>("btnIcons", &one);
    ui::ColorSelect& colour = form.Make<ui::ColorSelect>("sColor", &one);
    ui::Label& over = form.Make<ui::Label>("imgOver", &one);
    ui::Button& column = form.Make<ui::Button>("btnHelp", &panel);
};

TEST_F(UiFormWholeFaces, TheFormPaintsItAllFirstAndTheWindowsFollowWithoutChangingAPixel) {
    form.Show();
    EXPECT_TRUE(::IsWindowVisible(Form()));
    EXPECT_TRUE(Descendants(Form()).empty()) << "no control window before the first paint";
    PaintNow();
    const Pixels painted = Capture(Form());
    EXPECT_TRUE(painted.Has(RGB(0xC0, 0x30, 0x20))) << "the pictures are on the screen";
    EXPECT_TRUE(painted.Has(RGB(0xC0, 0x80, 0x20))) << "the colour box's colour is on the screen";
    const ui::ThemeLook selected = skin.Look(ui::ThemePart::Tab, ui::ThemeState::Pressed);
    EXPECT_TRUE(painted.Has(selected.border, RECT{2, 22, 17, 71})) << "the selected tab, first down the left";

    ASSERT_TRUE(PumpUntil([&] { return TabWindow() && FindChild(Form(), L"Button", L"Help"); }));
    // Each parent's windows, top first: later made, higher.
    auto order = [](HWND parent) {
        std::vector<std::wstring> texts;
        for (HWND w = ::GetWindow(parent, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
            texts.push_back(ClassOf(w) + L":" + TextOf(w));
            EXPECT_TRUE(::IsWindowVisible(w)) << Narrow(texts.back());
        }
        return texts;
    };
    HWND pnl = ::GetParent(TabWindow());
    EXPECT_EQ(order(pnl), (std::vector<std::wstring>{L"Button:Help", L"SysTabControl32:", L"Button:Menu"}));
    HWND page = ::GetParent(FindChild(Form(), L"Button", L"Icons"));
    EXPECT_EQ(order(page), (std::vector<std::wstring>{L"Static:L", L"Button:Colour", L"Button:Icons"}));
    EXPECT_EQ(FindChild(Form(), L"zephLoomPage", L"Control"), page) << "only the active page has a window";

    // The windows came without a pixel changing, and painting anew they paint what the form painted.
    EXPECT_EQ(DifferingPixels(painted, Capture(Form())), 0) << "pixels that changed when the windows came";
    PaintNow();
    EXPECT_EQ(DifferingPixels(painted, Capture(Form())), 0) << "pixels the windows paint otherwise than the form did";
}

TEST_F(UiFormWholeFaces, TheTabControlLaysItsTabsOutWhereTheFormPaintedThem) {
    // The form paints the tabs where the common controls put a single column of fixed-size tabs;
    // should a system's library lay them out otherwise, its window paints anew when it comes.
    form.Show();
    ASSERT_TRUE(PumpUntil([&] { return TabWindow() != nullptr; }));
    HWND tabs = TabWindow();
    RECT r{};
    ASSERT_TRUE(TabCtrl_GetItemRect(tabs, 0, &r));
    EXPECT_EQ(std::vector<LONG>({r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{2, 2, 17, 51}));
    ASSERT_TRUE(TabCtrl_GetItemRect(tabs, 1, &r));
    EXPECT_EQ(std::vector<LONG>({r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{2, 51, 17, 100}));
    ::GetClientRect(tabs, &r);
    TabCtrl_AdjustRect(tabs, FALSE, &r);
    EXPECT_EQ(std::vector<LONG>({r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{19, 4, 118, 166}));
}

// Where the controls lie in the form's client area: the page's area starts at (19, 24) (the page
// control at (0, 20), its tabs' column 15 wide); the picture button "Icons" at (22, 25), 94 x 30; the
// label over the disabled colour box at (86, 157), 16 x 16, the colour box to (116, 184).
TEST_F(UiFormWholeFaces, UntilTheWindowsComeTheFormAnswersThePointerForTheControlUnderIt) {
    std::vector<std::string> events;
    auto log = [&](const char* who, const char* what) {
        return [&events, who, what](const ui::MouseArgs& a) {
            events.push_back(std::string(who) + " " + what + " " + std::to_string(a.x) + "," + std::to_string(a.y));
        };
    };
    panel.OnMouseEnter = [&] { events.push_back("panel enter"); };
    panel.OnMouseLeave = [&] { events.push_back("panel leave"); };
    icons.OnMouseEnter = [&] { events.push_back("icons enter"); };
    icons.OnMouseLeave = [&] { events.push_back("icons leave"); };
    icons.OnMouseMove = log("icons", "move");
    icons.OnMouseDown = log("icons", "down");
    icons.OnMouseUp = log("icons", "up");
    icons.OnClick = [&] { events.push_back("icons click"); };
    over.OnClick = [&] { events.push_back("label click"); };
    one.OnMouseDown = log("page", "down");
    form.Show();
    PaintNow();
    auto send = [&](UINT msg, WPARAM wp, int x, int y) { ::SendMessageW(Form(), msg, wp, MAKELPARAM(x, y)); };
    auto take = [&] { return std::exchange(events, {}); };
    using Events = std::vector<std::string>;

    send(WM_MOUSEMOVE, 0, 100, 10);  // on the heading, beside the buttons
    send(WM_MOUSEMOVE, 0, 30, 35);   // onto the picture button
    EXPECT_EQ(take(), (Events{"panel enter", "panel leave", "icons enter", "icons move 8,10"}));
    send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 35);
    EXPECT_EQ(::GetCapture(), Form()) << "the form holds the pointer for the pressed button";
    send(WM_MOUSEMOVE, MK_LBUTTON, 10, 150);  // off it, still held: it still hears the pointer
    send(WM_MOUSEMOVE, MK_LBUTTON, 31, 36);
    send(WM_LBUTTONUP, 0, 31, 36);
    EXPECT_EQ(take(), (Events{"icons down 8,10", "icons move -12,125", "icons move 9,11", "icons up 9,11", "icons click"}));
    EXPECT_EQ(::GetCapture(), nullptr);

    send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 35);
    send(WM_LBUTTONUP, 0, 10, 150);
    EXPECT_EQ(take(), (Events{"icons down 8,10", "icons up -12,125"})) << "a release off the button is no click";
    send(WM_RBUTTONDOWN, MK_RBUTTON, 30, 35);
    send(WM_RBUTTONUP, 0, 30, 35);
    EXPECT_EQ(take(), (Events{"icons down 8,10", "icons up 8,10"})) << "nor is the right button's";

    send(WM_MOUSEMOVE, 0, 90, 160);
    send(WM_LBUTTONDOWN, MK_LBUTTON, 90, 160);  // the label: a static's click comes with the press
    send(WM_LBUTTONUP, 0, 90, 160);
    send(WM_MOUSEMOVE, 0, 110, 170);
    send(WM_LBUTTONDOWN, MK_LBUTTON, 110, 170);  // the disabled colour box: its page has the press
    send(WM_LBUTTONUP, 0, 110, 170);
    EXPECT_EQ(take(), (Events{"icons leave", "label click", "page down 91,146"}));
    EXPECT_TRUE(Descendants(Form()).empty()) << "no window was made for any of it";

    // The windows come; the control under the pointer hears no second entering, and as the pointer is
    // elsewhere by now (at the screen's corner), it hears it leave.
    send(WM_MOUSEMOVE, 0, 30, 35);
    EXPECT_EQ(take(), (Events{"icons enter", "icons move 8,10"}));
    ASSERT_TRUE(PumpUntil([&] { return TabWindow() && FindChild(Form(), L"Button", L"Help"); }));
    EXPECT_EQ(take(), (Events{"icons leave"}));
}

TEST_F(UiFormWholeFaces, APressOnAControlTheFormCannotAnswerForMakesTheWindowsAndGoesToIt) {
    form.Show();
    PaintNow();
    ASSERT_EQ(TabWindow(), nullptr);
    ::SendMessageW(Form(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 80));  // the second tab
    ASSERT_NE(TabWindow(), nullptr) << "a press on the tabs makes the windows at once";
    ::SendMessageW(TabWindow(), WM_LBUTTONUP, 0, MAKELPARAM(6, 58));
    Pump();
    EXPECT_EQ(pages.ActivePageIndex(), 1) << "and goes to the tab under it";
    EXPECT_EQ(TabCtrl_GetCurSel(TabWindow()), 1);
}

TEST_F(UiFormWholeFaces, AChangeBeforeTheWindowsCameIsPaintedOrMakesThemWhereWhatIsInViewChanged) {
    form.Show();
    PaintNow();
    icons.SetImageIndex(1);  // a change the form paints: no windows for it
    EXPECT_EQ(TabWindow(), nullptr);
    ::UpdateWindow(Form());  // what the change left to paint, and only that
    const RECT button{22, 25, 116, 55};
    EXPECT_FALSE(Capture(Form()).Has(RGB(0xC0, 0x30, 0x20), button)) << "the old picture is gone";
    EXPECT_TRUE(Capture(Form()).Has(RGB(0x20, 0xA0, 0x40), button)) << "the new one shows";
    colour.SetLeft(3);  // moved: painted where it went, and gone from where it was
    EXPECT_EQ(TabWindow(), nullptr);
    ::UpdateWindow(Form());
    const COLORREF shown = RGB(0xC0, 0x80, 0x20);
    EXPECT_TRUE(Capture(Form()).Has(shown, RECT{22, 157, 52, 184}));
    EXPECT_FALSE(Capture(Form()).Has(shown, RECT{86, 157, 116, 184}));
    ASSERT_TRUE(PumpUntil([&] { return FindChild(Form(), L"Button", L"Help") != nullptr; }));
    PaintNow();
    EXPECT_TRUE(Capture(Form()).Has(RGB(0x20, 0xA0, 0x40), button)) << "its window paints the new one";
}

TEST_F(UiFormWholeFaces, AChangeOfWhatIsInViewBeforeTheWindowsCameMakesThemAndShowsIt) {
    form.Show();
    PaintNow();
    pages.SetActivePageIndex(1);
    ASSERT_NE(TabWindow(), nullptr) << "the change made the windows";
    EXPECT_EQ(TabCtrl_GetCurSel(TabWindow()), 1);
    EXPECT_FALSE(::IsWindowVisible(::GetParent(FindChild(Form(), L"Button", L"Icons")))) << "the first page hid";
    PumpUntil([] { return false; }, 300);  // the page's animation, had there been one
    PaintNow();
    const ui::ThemeLook selected = skin.Look(ui::ThemePart::Tab, ui::ThemeState::Pressed);
    const Pixels now = Capture(Form());
    EXPECT_TRUE(now.Has(selected.border, RECT{2, 71, 17, 120})) << "the second tab shows selected";
    EXPECT_FALSE(now.Has(selected.border, RECT{2, 22, 17, 71}));
}

TEST_F(UiFormWholeFaces, AControlTheSkinCannotPaintOrNoSkinGivesTheContainersWindowsAtOnce) {
    {
        auto& check = form.Make<ui::CheckBox>("chkPlain", &one);
        check.SetCaption("Plain");
        check.SetBounds(3, 40, 90, 17);
        form.Show();
        EXPECT_NE(TabWindow(), nullptr) << "a check box is drawn by its window: its parents have theirs";
        EXPECT_EQ(FindChild(Form(), L"Button", L"Icons"), nullptr) << "picture buttons still follow the paint";
        form.Hide();
    }
    ui::Form plain{app, "frmPlain", "TfrmPlain"};
    plain.ButtonWindowsAfterFirstPaint = true;
    plain.SetBounds(300, 60, 122, 190);
    auto& pnl = plain.Make<ui::Panel>("pnlPlain", nullptr);
    pnl.SetBounds(0, 0, 122, 190);
    plain.CreateView();
    skin.active = false;
    plain.Show();
    EXPECT_NE(FindChild(FormHwnd(plain), L"Static", L""), nullptr) << "without a skin the system paints the panel";
}

}  // namespace
