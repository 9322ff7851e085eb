// The Skin Style page on its own: built on a bare form with a skin manager of its own and a frame that
// writes down what the page asks of the dialog, with the opacities of the moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sim/SimWindows.h"
#include "skin/SkinManager.h"
#include "skin/SkinStylePage.h"
#include "skin/Skins.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessHost.h"

namespace zl::skin {
namespace {

// The dialog as the page sees it. `page` is set once the page is made; the transparency request
// notes the bar's position it sees, each request the dialog's opacity at that moment.
class RecordingFrame : public SkinStylePageFrame {
public:
    // Stores only a reference, so the form must outlive the frame; the fixture declares `form`
    // before `frame`, which destroys the frame first.
    explicit RecordingFrame(const ui::Form& form) : form_(form) {}
    // Stays null until the fixture's constructor sets it after the page exists, so a transparency
    // request made while the page is being built is logged with position -1.
    const SkinStylePage* page = nullptr;
    // Every callback appends one entry in call order, and `Take()` empties the log, so each check
    // sees only what happened since the last `Take()`.
    std::vector<std::string> calls;

    void ConfigurationChanged() override { calls.push_back("changed" + Dialog()); }
    void TransparencyChanged() override {
        // Reads the bar's position through the page at the moment of the request, so the log shows
        // whether the page had already taken the new position before it called the frame.
        calls.push_back("transparency " + std::to_string(page ? page->Transparency() : -1) + Dialog());
    }
    void SetToolbarOpacity(int alpha) override { calls.push_back("toolbar " + std::to_string(alpha) + Dialog()); }

private:
    // Appends the form's opacity as it is during the callback, for example " (dialog 255)". This
    // shows whether the page changed the dialog before or after notifying.
    std::string Dialog() const { return " (dialog " + std::to_string(form_.AlphaBlendValue()) + ")"; }
    const ui::Form& form_;
};

// Member order is construction order: each of `sim`, `host`, `app` and `form` is built from the
// one before it. `skins` and `frame` precede `page` because the page's constructor takes them.
// Destruction runs in reverse, so the page goes first.
struct SkinStylePageAlone : ::testing::Test {
    platform::sim::SimWindows sim;
    ui::headless::HeadlessHost host{sim};
    ui::Application app{host};
    ui::Form form{app, "frmPages", "TfrmPages"};
    ui::TabSheet* sheet = nullptr;
    SkinManager skins;
    RecordingFrame frame{form};
    // Held by pointer because it can only be built in the constructor body, once the tab sheet it
    // sits on exists.
    std::unique_ptr<SkinStylePage> page;

    SkinStylePageAlone() {
        host.Attach(app);
        // The page control gets a null parent, so the control walk in the first test skips it; the
        // sheet is skipped there by name.
        auto& pages = form.Make<ui::PageControl>("pctrlPages", nullptr);
        sheet = &form.Make<ui::TabSheet>("tsSkinStyle", &pages);
        pages.AddPage(sheet);
        // The page receives the sheet as its parent and the engine and frame it reports to. The
        // frame's `page` is still null at this point.
        page = std::make_unique<SkinStylePage>(form, *sheet, skins, frame);
        frame.page = page.get();
    }
    const SkinStylePage::ControlSet& C() const { return page->Controls(); }
    // `std::exchange` returns the log and leaves it empty in one step.
    std::vector<std::string> Take() { return std::exchange(frame.calls, {}); }
    // A left-button event, used for both the press and the release.
    static ui::MouseArgs Press() {
        ui::MouseArgs a;
        a.leftDown = true;
        return a;
    }
};

TEST_F(SkinStylePageAlone, MakesItsControlsInOrderUnderTheNamesTheSkinSectionStores) {
    // Creation order is tab order and stacking order; the names are what the settings file and the
    // translator know.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"grpStyle", "tsSkinStyle"},          {"SkinsListBox", "grpStyle"},
        {"lblHue", "grpStyle"},               {"lblHueVal", "grpStyle"},
        {"trbHue", "grpStyle"},               {"lblSaturation", "grpStyle"},
        {"lblSaturationVal", "grpStyle"},     {"trbSaturation", "grpStyle"},
        {"btnResetHueSaturation", "grpStyle"}, {"grpTransparency", "tsSkinStyle"},
        {"trbAlphaBlend", "grpTransparency"}, {"btnTranspTest", "tsSkinStyle"},
        {"btnDefaultStyle", "tsSkinStyle"},
    };
    // Collects (name, parent name) for each control with a parent other than the sheet. Components
    // come in creation order, so this list also checks the order.
    std::vector<std::pair<std::string, std::string>> made;
    for (const auto& c : form.Components())
        if (auto* control = dynamic_cast<ui::Control*>(c.get()); control && control->Parent() && control != sheet)
            made.emplace_back(c->Name(), control->Parent()->Name());
    EXPECT_EQ(made, expected);

    // Every stored property is one of the page's controls with that property, so a renamed control
    // cannot silently drop out of the settings file.
    for (std::string_view stored : SkinStylePage::kStoredProperties) {
        SCOPED_TRACE(stored);
        const auto dot = stored.find('.');
        // An `ASSERT` here ends the whole test body, not just this entry, since it returns from
        // the test function.
        ASSERT_NE(dot, std::string_view::npos);
        const std::string name(stored.substr(0, dot));
        EXPECT_TRUE(std::any_of(made.begin(), made.end(), [&](const auto& m) { return m.first == name; }));
        const ui::Component* c = form.FindComponent(name);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->GetProperty(stored.substr(dot + 1)).has_value());
    }
}

TEST_F(SkinStylePageAlone, TheTransparencyShowsOnTheDialogAsItMovesAndOnTheToolbarWhileHeld) {
    // Both callbacks see the dialog still at 255, and the form reads 155 only afterwards, so the
    // page writes the opacity after notifying. The expected values fit 255 minus the position: 100
    // gives 155.
    C().trbAlphaBlend->SetPosition(100);
    EXPECT_EQ(Take(), (std::vector<std::string>{"transparency 100 (dialog 255)", "changed (dialog 255)"}));
    EXPECT_EQ(form.AlphaBlendValue(), 155);

    // The toolbar gets the dialog's new opacity, not the one before the press.
    form.SetAlphaBlendValue(255);
    for (ui::Control* held : std::vector<ui::Control*>{C().btnTranspTest, C().trbAlphaBlend}) {
        SCOPED_TRACE(held->Name());
        // On press, the transparency request and the change mark still see 255. The toolbar call
        // then sees 155, so the dialog's opacity is applied between "changed" and the toolbar
        // call.
        held->UserMouseDown(Press());
        EXPECT_EQ(Take(), (std::vector<std::string>{"transparency 100 (dialog 255)", "changed (dialog 255)",
                                                    "toolbar 155 (dialog 155)"}));
        // On release, the change mark still sees 155, and the dialog is opaque again before the
        // toolbar receives 255.
        held->UserMouseUp(Press());
        EXPECT_EQ(Take(), (std::vector<std::string>{"changed (dialog 155)", "toolbar 255 (dialog 255)"}));
    }
}

TEST_F(SkinStylePageAlone, EveryChangeOfTheUserMarksTheConfigurationChangedAndActsOnTheEngineAlone) {
    // `act` is the user's action, `calls` is the exact frame log it must produce, and `after`
    // checks the engine and controls once the action is done.
    struct Case {
        const char* what;
        std::function<void(SkinStylePageAlone&)> act;
        std::vector<std::string> calls;
        std::function<bool(const SkinStylePageAlone&)> after;
    };
    const std::vector<std::string> once = {"changed (dialog 255)"};
    const Case cases[] = {
        {"the hue moved", [](auto& t) { t.C().trbHue->SetPosition(90); }, once,
         [](const auto& t) { return t.skins.Hue() == 90 && t.C().btnResetHueSaturation->Enabled(); }},
        {"the saturation moved", [](auto& t) { t.C().trbSaturation->SetPosition(-40); }, once,
         [](const auto& t) { return t.skins.Saturation() == -40 && t.C().lblSaturationVal->Caption() == "-40"; }},
        {"a tone bar held", [](auto& t) { t.C().trbHue->UserMouseDown(Press()); }, once,
         [](const auto& t) { return !t.form.AlphaBlend; }},
        {"a tone bar let go", [](auto& t) { t.C().trbHue->UserMouseUp(Press()); }, once,
         [](const auto& t) { return t.form.AlphaBlend; }},
        // Reset marks the change, then each bar that moves back marks it again.
        {"hue and saturation reset", [](auto& t) { t.C().btnResetHueSaturation->UserPress(); },
         {"changed (dialog 255)", "changed (dialog 255)", "changed (dialog 255)"},
         [](const auto& t) { return t.skins.Hue() == 0 && t.skins.Saturation() == 0; }},
        {"a skin chosen", [](auto& t) { t.C().SkinsListBox->UserSelect(t.C().SkinsListBox->IndexOf("GrayPlastic")); },
         once, [](const auto& t) { return t.skins.SkinName() == "GrayPlastic" && !t.C().trbHue->Enabled(); }},
        {"the current skin chosen again",
         [](auto& t) { t.C().SkinsListBox->UserSelect(t.C().SkinsListBox->IndexOf("GrayPlastic")); }, once,
         [](const auto& t) { return t.skins.SkinName() == "GrayPlastic"; }},
        {"the default style", [](auto& t) { t.C().btnDefaultStyle->UserPress(); },
         {"changed (dialog 255)", "changed (dialog 255)"},
         [](const auto& t) {
             return t.skins.SkinName() == kDefaultSkin && t.C().SkinsListBox->Text() == kDefaultSkin &&
                    t.C().trbHue->Enabled() && !t.C().btnDefaultStyle->Enabled();
         }},
    };
    // Set on so that the hold and release cases can show it being turned off and back on.
    form.AlphaBlend = true;
    page->RefreshOnShow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Discards whatever the previous case or `RefreshOnShow` logged.
        Take();
        c.act(*this);
        EXPECT_EQ(Take(), c.calls);
        EXPECT_TRUE(c.after(*this));
    }
}

TEST_F(SkinStylePageAlone, RefreshShowsWhatTheEngineHoldsAndAnEmptyEngineOnlyTheNotice) {
    // Changes the engine directly, without going through the page, so `Refresh` is the only thing
    // that can bring the controls in line.
    skins.SetSkin("GrayPlastic");
    skins.SetHue(30);
    page->Refresh();
    EXPECT_EQ(C().SkinsListBox->Text(), "GrayPlastic");
    // With GrayPlastic the tone controls are disabled, but hue 30 still enables the reset button.
    EXPECT_FALSE(C().trbHue->Enabled());
    EXPECT_FALSE(C().lblSaturationVal->Enabled());
    EXPECT_TRUE(C().btnResetHueSaturation->Enabled());
    EXPECT_FALSE(C().btnDefaultStyle->Enabled()) << "only the dialog's showing offers the default style";
    page->RefreshOnShow();
    EXPECT_TRUE(C().btnDefaultStyle->Enabled());

    // Turning off the internal skins leaves the engine with no names, so the refreshed list holds
    // only the notice.
    skins.OfferInternalSkins(false);
    page->RefreshOnShow();
    EXPECT_EQ(C().SkinsListBox->Items(), std::vector<std::string>{"No skins available"});
    Take();
    // Selecting the notice still marks the configuration changed, but the engine keeps its last
    // skin.
    C().SkinsListBox->UserSelect(0);
    EXPECT_EQ(Take(), std::vector<std::string>{"changed (dialog 255)"});
    EXPECT_EQ(skins.SkinName(), "GrayPlastic") << "the notice is no skin";
}

}  // namespace
}  // namespace zl::skin
