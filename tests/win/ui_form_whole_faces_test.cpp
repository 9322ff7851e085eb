// A form whose skin paints every control it shows (the toolbar: a panel with a heading, picture
// buttons, a page control with its tabs down the left, a page, a colour box and a label) paints all of
// it from its own window at first; the windows follow the first paint and leave the screen as it was.
#include "ui_fixture.h"

#include <commctrl.h>

#include <string>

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

TEST_F(UiFormWholeFaces, ThePointersFirstMoveOrAPressMakesTheWindowsForTheControlUnderIt) {
    int panelEnters = 0, downs = 0, clicks = 0;
    panel.OnMouseEnter = [&] { ++panelEnters; };
    icons.OnMouseDown = [&](const ui::MouseArgs&) { ++downs; };
    icons.OnClick = [&] { ++clicks; };
    form.Show();
    PaintNow();
    ::SendMessageW(Form(), WM_MOUSEMOVE, 0, MAKELPARAM(100, 10));  // on the heading, beside the buttons
    EXPECT_NE(TabWindow(), nullptr) << "the windows came with the move";
    EXPECT_EQ(panelEnters, 1) << "the panel heard the pointer come in";

    ui::Form second{app, "frmSecond", "TfrmSecond"};
    second.ButtonWindowsAfterFirstPaint = true;
    second.Border = ui::BorderStyle::None;
    second.SetBounds(300, 60, 122, 190);
    auto& button = second.Make<ui::Button>("btnOnly", nullptr);
    Picture(button, "Only", 10, 10, 40, 30);
    int secondDowns = 0;
    button.OnMouseDown = [&](const ui::MouseArgs&) { ++secondDowns; };
    second.CreateView();
    second.Show();
    uitest::PaintNow(FormHwnd(second));
    ASSERT_TRUE(FindChild(FormHwnd(second), L"Button", L"Only") == nullptr);
    ::SendMessageW(FormHwnd(second), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    HWND only = FindChild(FormHwnd(second), L"Button", L"Only");
    ASSERT_NE(only, nullptr) << "a press makes the windows at once";
    EXPECT_EQ(::GetCapture(), only) << "and goes to the button under it";
    EXPECT_EQ(secondDowns, 1);
    ::SendMessageW(only, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    Pump();
    EXPECT_EQ(downs + clicks, 0) << "the first form's button had nothing of it";
}

TEST_F(UiFormWholeFaces, AChangeBeforeTheWindowsCameMakesThemAndShowsIt) {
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
