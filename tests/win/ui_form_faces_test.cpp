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
        if (part == ui::ThemePart::Button)
            return state == ui::ThemeState::Hot ? ui::ThemeLook{RGB(90, 130, 170), RGB(90, 130, 170), RGB(150, 100, 40), RGB(255, 255, 255)}
                                                : ui::ThemeLook{RGB(70, 110, 150), RGB(70, 110, 150), RGB(150, 100, 40), RGB(255, 220, 120)};
        return {RGB(60, 80, 100), RGB(60, 80, 100), RGB(150, 100, 40), RGB(235, 225, 180)};
    }
    int Radius(ui::ThemePart) const override { return 0; }
    ui::Finish Surface() const override { return ui::Finish::Flat; }
    ui::ThemeAnimations Animations() const override { return {}; }
};

// A 6 x 6 square of one colour for every picture.
class Squares : public ui::ImageSource {
public:
    ui::Bitmap Image(ui::ImageListKind, int index, int) const override {
        ui::Bitmap b{6, 6, {}};
        b.argb.assign(36, index == 2 ? 0xFFC03020u : 0xFF20A040u);
        return b;
    }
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
    bool FacesHaveWindows() const {
        return Child(L"Button", L"Clean Desktop") && Child(L"Button", L"A&B") && Child(L"Button", L"Colour");
    }
    void PaintNow() { ::RedrawWindow(FormHwnd(form), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

    PlainSkin skin;
    Squares squares;
    ui::Form form{app, "frmMain", "TfrmMain"};
    ui::Panel& panel = form.Make<ui::Panel>("pnlMain", nullptr);
    ui::Button& picture = form.Make<ui::Button>("btnPicture", &panel);
    ui::Button& named = form.Make<ui::Button>("btnNamed", &panel);
    ui::ColorSelect& colour = form.Make<ui::ColorSelect>("sColor", &panel);
    ui::Label& over = form.Make<ui::Label>("imgOver", &panel);
    ui::Button& plain = form.Make<ui::Button>("btnPlain", &panel);
};

TEST_P(UiFormFaces, ButtonsArePaintedFirstAndGetTheirWindowsRightAfterLookingTheSame) {
    form.Show();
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
    EXPECT_EQ(order, (std::vector<std::wstring>{L"Plain", L"L", L"Colour", L"A&B", L"Clean Desktop"}))
        << "later made, higher, as if all had been made at once";

    PumpUntil([] { return false; }, 300);  // the new windows paint themselves
    const Pixels windowed = Capture(FormHwnd(form));
    ASSERT_EQ(windowed.px.size(), painted.px.size());
    int differ = 0;
    for (std::size_t i = 0; i < painted.px.size(); ++i) differ += painted.px[i] != windowed.px[i];
    EXPECT_EQ(differ, 0) << "pixels that changed when the windows came";
}

TEST_P(UiFormFaces, APressWhereAButtonIsPaintedMakesTheWindowsAtOnceAndReachesNoControl) {
    int panelDowns = 0, clicks = 0;
    panel.OnMouseDown = [&](const ui::MouseArgs&) { ++panelDowns; };
    picture.OnClick = [&] { ++clicks; };
    form.Show();
    PaintNow();
    HWND host = ::GetParent(Child(L"Button", L"Plain"));
    ::SendMessageW(host, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    ::SendMessageW(host, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_TRUE(FacesHaveWindows());
    EXPECT_EQ(panelDowns, 0) << "the press was the button's, not the panel's";
    EXPECT_EQ(clicks, 0) << "the button was not there to take it";
    // The panel's own presses are the panel's again.
    ::SendMessageW(host, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 100));
    ::SendMessageW(host, WM_LBUTTONUP, 0, MAKELPARAM(200, 100));
    EXPECT_EQ(panelDowns, 1);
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
