// Scroll boxes, controls moved into another form's controls, and the "&" mnemonics of captions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sim/SimWindows.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/ScrollBox.h"
#include "ui/headless/HeadlessHost.h"

using namespace ui;

namespace {

// The box is 200 by 100 and lblTall ends at 30+170=200, so the content starts out 100 taller than
// the box.
struct ScrollFixture : ::testing::Test {
    platform::sim::SimWindows sim;
    headless::HeadlessHost host{sim};
    Application app{host};
    Form form{app, "frmTest", "TfrmTest"};
    ScrollBox& box = form.Make<ScrollBox>("scrlbx", nullptr);
    Label& top = form.Make<Label>("lblTop", &box);
    Label& tall = form.Make<Label>("lblTall", &box);
    ScrollFixture() {
        host.Attach(app);
        box.SetBounds(0, 0, 200, 100);
        top.SetBounds(4, 2, 150, 20);
        tall.SetBounds(4, 30, 150, 170);  // reaches down to 200
    }
};

// Range is the content's bottom minus the box's height, with a floor of 0. For example,
// 30+170-100=100 and 30+70-100=0. With lblTall hidden, only lblTop counts: 2+20=22, which gives 0.
TEST_F(ScrollFixture, TheRangeIsWhatTheContentReachesBelowTheBox) {
    struct Case {
        const char* what;
        int tallHeight;
        bool tallVisible;
        int range;
    };
    const Case cases[] = {
        {"content twice the box", 170, true, 100},
        {"content exactly the box", 70, true, 0},
        {"content shorter than the box", 10, true, 0},
        {"the tall child hidden", 170, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tall.SetHeight(c.tallHeight);
        tall.SetVisible(c.tallVisible);
        EXPECT_EQ(box.Range(), c.range);
        // Scrolled as far as it goes, the content's height is still its own.
        box.ScrollTo(1000);
        EXPECT_EQ(box.Position(), c.range);
        EXPECT_EQ(box.ContentHeight(), c.tallVisible ? 30 + c.tallHeight : 22);
        box.ScrollTo(0);
    }
}

TEST_F(ScrollFixture, ScrollingMovesTheChildrenAndStaysWithinTheRange) {
    struct Step {
        const char* what;
        std::function<void()> act;
        int position;
    };
    // The steps run in order from position 0, each starting where the last ended. A wheel value of
    // -1 scrolls down by kWheelLines*kLineStep, and +1 scrolls back up.
    const Step steps[] = {
        {"down by 30", [&] { box.ScrollBy(30); }, 30},
        {"one wheel notch towards the user", [&] { box.UserWheel(-1); }, 30 + ScrollBox::kWheelLines * ScrollBox::kLineStep},
        {"past the end", [&] { box.ScrollTo(500); }, 100},
        {"one wheel notch away from the user", [&] { box.UserWheel(1); }, 100 - ScrollBox::kWheelLines * ScrollBox::kLineStep},
        {"above the top", [&] { box.ScrollBy(-1000); }, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(box.Position(), s.position);
        // Scrolling moves each child up by the position, so a child's Top is its unscrolled Top
        // minus the position.
        EXPECT_EQ(top.Top(), 2 - s.position);
        EXPECT_EQ(tall.Top(), 30 - s.position);
        EXPECT_EQ(box.Range(), 100);
    }
}

TEST_F(ScrollFixture, ScalingBringsTheBoxBackToTheTopBeforeTheChildrenScale) {
    // At 60 the children sit at -58 and -30. Because the scroll is undone before scaling, the
    // expected Tops are 0.8 times 2 and 30 rather than of those values.
    box.ScrollTo(60);
    form.ScaleBy(96, 120);
    EXPECT_EQ(box.Position(), 0);
    EXPECT_EQ(top.Top(), 2);        // 2 * 0.8, rounded
    EXPECT_EQ(tall.Top(), 24);      // 30 * 0.8
    // The range is tall's new bottom, 24 + 170*0.8, minus the box's new height of 100*0.8 = 80.
    EXPECT_EQ(box.Range(), 80);     // 24 + 136 - 80
}

struct TwoForms : ::testing::Test {
    platform::sim::SimWindows sim;
    headless::HeadlessHost host{sim};
    Application app{host};
    TwoForms() { host.Attach(app); }
};

TEST_F(TwoForms, AControlMovedIntoAnotherFormShowsWithItAndStaysItsOwnFormsComponent) {
    Form dialog(app, "frmDialog", "TfrmDialog");
    auto& home = dialog.Make<Panel>("pnlHome", nullptr);
    auto& list = dialog.Make<ComboBox>("cmbList", &home);
    auto guestHost = std::make_unique<Form>(app, "frmGuestHost", "TfrmGuestHost");
    auto& away = guestHost->Make<Panel>("pnlAway", nullptr);

    // Moving the control changes its Parent and ParentForm, but its Owner and FindComponent lookup
    // stay with dialog. The receiving form lists it in Guests.
    list.SetParent(&away);
    EXPECT_EQ(list.Parent(), &away);
    EXPECT_EQ(list.ParentForm(), guestHost.get());
    EXPECT_EQ(list.Owner(), &dialog);
    EXPECT_EQ(dialog.FindComponent("cmbList"), &list);
    EXPECT_EQ(guestHost->Guests(), std::vector<Control*>{&list});
    // It shows when the form it was moved into shows, whatever its own form does.
    guestHost->Show();
    EXPECT_TRUE(list.Showing());
    guestHost->Hide();
    dialog.Show();
    EXPECT_FALSE(list.Showing());

    list.SetParent(&home);
    EXPECT_EQ(list.ParentForm(), &dialog);
    EXPECT_TRUE(list.Showing());
    EXPECT_TRUE(guestHost->Guests().empty());

    // A form that goes while it holds a guest puts it back onto its own form first.
    list.SetParent(&away);
    // Destroying guestHost hands the combo back to dialog with no parent. Since dialog is shown,
    // the combo is showing again.
    guestHost.reset();
    EXPECT_EQ(list.Parent(), nullptr);
    EXPECT_EQ(list.ParentForm(), &dialog);
    EXPECT_TRUE(list.Showing());
}

TEST_F(TwoForms, AGuestThatGoesFirstIsForgottenByTheFormItWasIn) {
    // This local form named host hides the fixture's member of the same name inside this test.
    Form host(app, "frmHost", "TfrmHost");
    auto& away = host.Make<Panel>("pnlAway", nullptr);
    {
        Form dialog(app, "frmDialog", "TfrmDialog");
        // The combo is moved into away, then destroyed together with dialog when the block ends.
        dialog.Make<ComboBox>("cmbList", nullptr).SetParent(&away);
        EXPECT_EQ(host.Guests().size(), 1u);
    }
    EXPECT_TRUE(host.Guests().empty());
}

// The result is the lowercase form of the character after a single "&". "&&" is a literal
// ampersand, and a trailing "&" marks nothing; both of these give 0.
TEST(Mnemonics, AnAmpersandMarksTheNextCharacterAndTwoMarkNothing) {
    struct Case {
        const char* caption;
        char mnemonic;
    };
    const Case cases[] = {
        {"&Help", 'h'}, {"&OK", 'o'},       {"Sa&ve", 'v'},   {"Sets && more", 0},
        {"A && &B", 'b'}, {"no mark", 0},   {"ends with &", 0}, {"&1st", '1'},
    };
    for (const Case& c : cases) EXPECT_EQ(MnemonicOf(c.caption), c.mnemonic) << c.caption;
}

TEST_F(TwoForms, AltWithAMnemonicPressesTheFirstShowingEnabledControlThatMarksIt) {
    Form form(app, "frmTest", "TfrmTest");
    auto& hidden = form.Make<Button>("btnHidden", nullptr);
    auto& disabled = form.Make<Button>("btnDisabled", nullptr);
    auto& named = form.Make<Button>("btnNamed", nullptr);
    auto& ok = form.Make<Button>("btnOk", nullptr);
    auto& check = form.Make<CheckBox>("chkKeep", nullptr);
    auto& label = form.Make<Label>("lblOther", nullptr);
    hidden.SetCaption("&OK");
    hidden.SetVisible(false);
    disabled.SetCaption("&OK");
    disabled.SetEnabled(false);
    named.SetCaption("Work &Play");  // the user's own name: its "&" is a character
    named.ShowAccelChar = false;
    ok.SetCaption("&OK");
    check.SetCaption("&Keep");
    label.SetCaption("&Label");
    int okClicks = 0, namedClicks = 0, hiddenClicks = 0, disabledClicks = 0, labelClicks = 0;
    ok.OnClick = [&] { ++okClicks; };
    named.OnClick = [&] { ++namedClicks; };
    hidden.OnClick = [&] { ++hiddenClicks; };
    disabled.OnClick = [&] { ++disabledClicks; };
    label.OnClick = [&] { ++labelClicks; };
    form.Show();

    // Letters match regardless of case. 'O' skips the hidden and the disabled "&OK" buttons and
    // presses btnOk. 'k' checks the checkbox.
    EXPECT_TRUE(form.UserMnemonic('O'));
    EXPECT_TRUE(form.UserMnemonic('k'));
    // 'p' finds nothing, because btnNamed has ShowAccelChar off. 'l' also returns false, and the
    // label's OnClick is never called.
    EXPECT_FALSE(form.UserMnemonic('p'));
    EXPECT_FALSE(form.UserMnemonic('l'));
    EXPECT_FALSE(form.UserMnemonic('x'));
    EXPECT_EQ(okClicks, 1);
    EXPECT_TRUE(check.Checked());
    EXPECT_EQ(namedClicks + hiddenClicks + disabledClicks + labelClicks, 0);
}

}  // namespace
