// A form whose picture buttons get their windows after its first paint: until then the windows they
// sit in paint them, so the form looks whole at once; the windows follow, stacked as always and
// looking the same; a press, a lookup by name or a change in between is handled without a window.
#include "ui_fixture.h"

#include <string>

#include "ui/Controls.h"
#include "ui/Theme.h"

namespace {

using namespace uitest;

class PlainSkin : public ui::Theme {
public:
    bool Active() const override { return true; }
    ui::ThemeLook Look(ui::ThemePart part, ui::ThemeState state) const override {
        const COLORREF border = RGB(150, 100, 40);
        if (part != ui::ThemePart::Button) return {RGB(60, 80, 100), RGB(60, 80, 100), border, RGB(235, 225, 180)};
        if (state == ui::ThemeState::Hot) return {RGB(90, 130, 170), RGB(90, 130, 170), border, RGB(255, 255, 255)};
        return {RGB(70, 110, 150), RGB(70, 110, 150), border, RGB(255, 220, 120)};
    }
    int Radius(ui::ThemePart) const override { return 0; }
    ui::Finish Surface() const override { return ui::Finish::Flat; }
    ui::ThemeAnimations Animations() const override { return {}; }
};

class UiFormFaces : public UiTest, public ::testing::WithParamInterface<bool> {
protected:
    UiFormFaces() {
        if (GetParam()) app.Skin = &skin;
        app.Images = &squares;
        // Away from the form: a button under the pointer would show its hot look.
        ::SetCursorPos(0, 0);
        form.ButtonWindowsAfterFirstPaint = true;
        panel.SetBounds(0, 0, 220, 110);
        picture.Images = ui::ImageListKind::Icons16;
        picture.SetImageIndex(2);
        picture.SetHint("Clean Desktop");
        picture.SetBounds(5, 5, 30, 27);
        named.SetCaption("A&B");
        named.ShowAccelChar = false;  // drawn by the view
        named.SetBounds(40, 5, 90, 25);
        colour.SetHint("Colour");
        colour.SetColorValue(0x2080C0);
        colour.SetEnabled(false);  // hatched, as the toolbar's is at first: the hatch must line up
        colour.SetBounds(5, 40, 30, 27);
        over.SetCaption("L");
        over.SetBounds(5, 40, 12, 12);
        plain.SetCaption("Plain");
        plain.SetBounds(40, 40, 90, 25);
        form.Border = ui::BorderStyle::None;
        form.SetBounds(60, 60, 220, 110);
        form.CreateView();
    }
    HWND Child(const std::wstring& cls, const std::wstring& text) const { return FindChild(FormHwnd(form), cls, text); }
    // A 20 x 20 picture-only button (its window's text is its hint).
    ui::Button& PictureButton(const char* name, ui::Control& parent, const char* hint, int left, int top) {
        auto& b = form.Make<ui::Button>(name, &parent);
        b.Images = ui::ImageListKind::Icons16;
        b.SetImageIndex(2);
        b.SetHint(hint);
        b.SetBounds(left, top, 20, 20);
        return b;
    }
    bool FacesHaveWindows() const {
        return Child(L"Button", L"Clean Desktop") && Child(L"Button", L"A&B") && Child(L"Button", L"Colour") &&
               (!form.FindAs<ui::Control>("btnSide") || Child(L"Button", L"Side"));
    }
    void PaintNow() { uitest::PaintNow(FormHwnd(form)); }

    PlainSkin skin;
    SquarePictures squares;
    ui::Form form{app, "frmMain", "TfrmMain"};
    ui::Panel& panel = form.Make<ui::Panel>("pnlMain", nullptr);
    ui::Button& picture = form.Make<ui::Button>("btnPicture", &panel);
    ui::Button& named = form.Make<ui::Button>("btnNamed", &panel);
    ui::ColorSelect& colour = form.Make<ui::ColorSelect>("sColor", &panel);
    ui::Label& over = form.Make<ui::Label>("imgOver", &panel);
    ui::Button& plain = form.Make<ui::Button>("btnPlain", &panel);
};

TEST_P(UiFormFaces, ButtonsArePaintedFirstAndGetTheirWindowsRightAfterLookingTheSame) {
    // A button over a window made before it (a panel here, the page control under the toolbar's side
    // column there): that window paints it too.
    auto& under = form.Make<ui::Panel>("pnlUnder", &panel);
    under.SetBounds(150, 5, 60, 60);
    under.SetCaption("Under");
    PictureButton("btnSide", panel, "Side", 160, 20);
    form.Show();
    EXPECT_EQ(Child(L"Button", L"Side"), nullptr);
    EXPECT_TRUE(::IsWindowVisible(FormHwnd(form)));
    EXPECT_FALSE(FacesHaveWindows()) << "no picture button has a window before the first paint";
    EXPECT_NE(Child(L"Button", L"Plain"), nullptr) << "a button the system draws is made at once";
    EXPECT_NE(Child(L"Static", L"L"), nullptr);

    PaintNow();
    const Pixels painted = Capture(FormHwnd(form));
    EXPECT_TRUE(painted.Has(RGB(0xC0, 0x30, 0x20))) << "the picture button's picture is on the screen";
    EXPECT_TRUE(painted.Has(RGB(0xC0, 0x80, 0x20))) << "the colour box's colour is on the screen";
    EXPECT_FALSE(FacesHaveWindows());

    ASSERT_TRUE(PumpUntil([&] { return FacesHaveWindows(); })) << "the windows follow the first paint";
    std::vector<std::wstring> order;  // the panel's child windows, top first
    HWND host = ::GetParent(Child(L"Button", L"Plain"));
    for (HWND w = ::GetWindow(host, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
        order.push_back(TextOf(w));
        EXPECT_TRUE(::IsWindowVisible(w)) << Narrow(order.back());
    }
    const std::vector<std::wstring> expected{L"Side", L"Under", L"Plain", L"L", L"Colour", L"A&B", L"Clean Desktop"};
    EXPECT_EQ(order, expected)
        << "later made, higher, as if all had been made at once";

    // The new windows leave the faces on the screen as they are; made to paint, they paint the same.
    EXPECT_EQ(DifferingPixels(painted, Capture(FormHwnd(form))), 0) << "pixels that changed when the windows came";
    PaintNow();
    EXPECT_EQ(DifferingPixels(painted, Capture(FormHwnd(form))), 0)
        << "pixels the windows paint otherwise than the faces";
}

TEST_P(UiFormFaces, APressWhereAButtonIsPaintedMakesTheWindowsAtOnceAndGoesToThatButton) {
    int panelDowns = 0, downs = 0, clicks = 0;
    panel.OnMouseDown = [&](const ui::MouseArgs&) { ++panelDowns; };
    picture.OnMouseDown = [&](const ui::MouseArgs&) { ++downs; };
    picture.OnClick = [&] { ++clicks; };
    form.Show();
    PaintNow();
    HWND host = ::GetParent(Child(L"Button", L"Plain"));
    ::SendMessageW(host, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_TRUE(FacesHaveWindows());
    HWND pic = Child(L"Button", L"Clean Desktop");
    EXPECT_EQ(::GetCapture(), pic) << "the button took the press, and the pointer with it";
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(panelDowns, 0) << "the press was the button's, not the panel's";
    // The release goes where the pointer is held, as the system sends it.
    RECT r{};
    ::GetClientRect(pic, &r);
    ::SendMessageW(::GetCapture(), WM_LBUTTONUP, 0, MAKELPARAM(r.right / 2, r.bottom / 2));
    Pump();
    EXPECT_EQ(clicks, 1);
    // The panel's own presses are the panel's.
    ::SendMessageW(host, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 100));
    ::SendMessageW(host, WM_LBUTTONUP, 0, MAKELPARAM(200, 100));
    EXPECT_EQ(panelDowns, 1);
}

TEST_P(UiFormFaces, APageHiddenBeforeItsButtonsGetWindowsStaysHidden) {
    // A page control whose page is switched while its buttons are still painted by the page.
    auto& pages = form.Make<ui::PageControl>("pctrl", &panel);
    pages.SetBounds(140, 0, 80, 110);
    auto& first = form.Make<ui::TabSheet>("tsFirst", &pages);
    first.SetCaption("One");
    auto& second = form.Make<ui::TabSheet>("tsSecond", &pages);
    second.SetCaption("Two");
    for (auto* page : {&first, &second}) pages.AddPage(page);
    pages.SetActivePageIndex(0);
    PictureButton("btnOnPage", first, "On the page", 2, 2);
    form.Show();
    PaintNow();
    EXPECT_EQ(Child(L"Button", L"On the page"), nullptr);
    pages.SetActivePageIndex(1);
    ASSERT_TRUE(PumpUntil([&] { return FacesHaveWindows(); }));
    PumpUntil([] { return false; }, 100);
    EXPECT_FALSE(::IsWindowVisible(HwndOf(form.View()->ControlHandle(first)))) << "the first page stays hidden";
    EXPECT_TRUE(::IsWindowVisible(HwndOf(form.View()->ControlHandle(second))));
    pages.SetActivePageIndex(0);
    HWND button = Child(L"Button", L"On the page");
    ASSERT_NE(button, nullptr) << "back in view, the page's button gets its window";
    EXPECT_TRUE(::IsWindowVisible(button));
}

TEST_P(UiFormFaces, AButtonAskedForByNameOrChangedWhilePaintedIsHandledWithoutLosingIt) {
    form.Show();
    HWND asked = HwndOf(form.View()->ControlHandle(named));
    ASSERT_NE(asked, nullptr) << "asked for by name, a button gets its window at once";
    EXPECT_EQ(Child(L"Button", L"A&B"), asked);
    EXPECT_EQ(Child(L"Button", L"Clean Desktop"), nullptr) << "the others still wait";

    picture.SetEnabled(false);
    picture.SetHint("Clear Desktop");
    colour.SetVisible(false);
    EXPECT_EQ(Child(L"Button", L"Clear Desktop"), nullptr) << "a change repaints a painted button";
    PaintNow();
    ASSERT_TRUE(PumpUntil([&] { return Child(L"Button", L"Clear Desktop") != nullptr; }));
    HWND pic = Child(L"Button", L"Clear Desktop");
    EXPECT_FALSE(::IsWindowEnabled(pic)) << "made as the model says now";
    EXPECT_EQ(Child(L"Button", L"Colour"), nullptr) << "hidden meanwhile: no window";
    colour.SetVisible(true);
    HWND box = Child(L"Button", L"Colour");
    ASSERT_NE(box, nullptr) << "shown again, it gets its window as any control coming into view";
    EXPECT_TRUE(::IsWindowVisible(box));
}

INSTANTIATE_TEST_SUITE_P(SkinnedAndPlain, UiFormFaces, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Skinned" : "Plain"; });

}  // namespace
