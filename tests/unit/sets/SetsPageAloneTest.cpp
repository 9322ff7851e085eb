// The Sets page on its own: built on a bare form beside a bare toolbar, with the sets section and a
// frame that writes down what the page asks of the dialog and the toolbar.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "config/FormStorage.h"
#include "platform/sim/SimWindows.h"
#include "sets/SetsPage.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessHost.h"

namespace zl::sets {
namespace {

using platform::MsgResult;

// The dialog and the toolbar as the page sees them. A change is written down with whether changes
// were being tracked then: the dialog only counts the tracked ones.
class RecordingFrame : public SetsPageFrame {
public:
    // Each call the page makes is written down as one string, in order, so a test can compare the
    // whole sequence or count one kind with Count.
    std::vector<std::string> calls;
    // Mirrors the dialog's change-tracking flag: the page reads it through TrackingChanges and
    // sets it through SetTrackingChanges, and ConfigurationChanged records which state was in
    // force.
    bool tracking = false;
    // Index of the set run at start, 0 to 4 for a set; 5 lies past the five sets and is what
    // RunNoSetAtStart stores, so the default means no set is run at start.
    int runAtStart = 5;

    // Only calls made while tracking read "changed", so Count("changed") ignores the untracked
    // ones, as the dialog does.
    void ConfigurationChanged() override { calls.push_back(tracking ? "changed" : "changed untracked"); }
    bool TrackingChanges() const override { return tracking; }
    void SetTrackingChanges(bool on) override { tracking = on; }
    bool ProgramStarting() const override { return false; }
    void FollowShownSet(int set) override { calls.push_back("follow " + std::to_string(set)); }
    void ShowSetNameInNavigation(int set, const std::string& name) override {
        calls.push_back("navigation " + std::to_string(set) + " " + name);
    }
    void ShowSetNameOnToolbar(int set, const std::string& name) override {
        calls.push_back("toolbar " + std::to_string(set) + " " + name);
    }
    void SetsMenuChanged() override { calls.push_back("menu"); }
    int SetRunAtStart() const override { return runAtStart; }
    // Records the call and also resets runAtStart to 5, so a later uncheck of the same set no
    // longer counts as the set run at start.
    void RunNoSetAtStart() override {
        calls.push_back("run none");
        runAtStart = 5;
    }
    // Counts exact matches only: "changed untracked" does not count toward Count("changed").
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

// Builds the page outside the configuration dialog: a simulated Windows host, one form holding a
// page control with the sets sheet, a separate toolbar form, and the recording frame in place of
// the dialog.
struct SetsPageAloneTest : ::testing::Test {
    // The desktop colour the simulation reports; 0x123456 is 1193046 in decimal, the default the
    // section later shows for each colselDesktopSet value.
    static constexpr platform::Color kDesktop = 0x123456;
    platform::sim::SimWindows sim;
    ui::headless::HeadlessHost host{sim};
    ui::Application app{host};
    ui::Form form{app, "frmPages", "TfrmPages"};
    ui::Form toolbar{app, "frmBar", "TfrmBar"};
    ui::TabSheet* sheet = nullptr;
    RecordingFrame frame;
    std::unique_ptr<SetsPage> page;
    config::FormStorage* section = nullptr;

    SetsPageAloneTest() {
        host.Attach(app);
        // Set before AddStoredValues runs, because each new set's colour default is taken from the
        // desktop colour at that point.
        sim.SetSysColorValue(platform::kColorDesktop, kDesktop);
        // The page control and its sheet are the form's first two components, which is why the
        // next test looks up the page's controls from index 2 onward.
        auto& pages = form.Make<ui::PageControl>("pctrlPages", nullptr);
        sheet = &form.Make<ui::TabSheet>("tsSetsConfig", &pages);
        pages.AddPage(sheet);
        const platform::Platform os = sim.AsPlatform();
        SetsPageServices services{os.shell, os.registry, os.files, os.system, os.desktop, nullptr};
        page = std::make_unique<SetsPage>(form, *sheet, toolbar, std::move(services), frame);
        // As in the dialog: the section is made after the page, its values when the dialog is created.
        section = &form.Make<config::FormStorage>("frmstorSets");
        // The section has to be attached before AddStoredValues, which adds the set values into
        // it.
        page->UseSection(*section);
        page->AddStoredValues();
    }
    const SetsPageControls& Ctl() const { return page->Controls(); }
    std::vector<std::pair<std::string, std::string>> Values() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& v : section->StoredValues())
            out.emplace_back(v.name, section->StoredString(v.name).value_or("<none>"));
        return out;
    }
};

TEST_F(SetsPageAloneTest, MakesItsControlsUnderTheNamesTheSettingsFileAndTheSkinsKnow) {
    // Made in this order after the page control and the sheet: the page's tab order. The set's
    // stored values are named by the stems, the skins pick the file buttons by these names.
    const std::pair<const char*, const char*> rows[] = {
        {"tabctrlSets", "tsSetsConfig"},
        {"lblSetxName", "tsSetsConfig"},
        {"edtSetxName", "tsSetsConfig"},
        {"chkSetxActive", "tsSetsConfig"},
        {"lblSetxShortCut", "tsSetsConfig"},
        {"edtSetxhk", "tsSetsConfig"},
        {"ledSetxHk", "tsSetsConfig"},
        {"grpSetxActions", "tsSetsConfig"},
        {"chkSetxHideIcons", "grpSetxActions"},
        {"chkSetxHideGadgets", "grpSetxActions"},
        {"chkSetxHideTaskbar", "grpSetxActions"},
        {"chkSetxMinApplications", "grpSetxActions"},
        {"grpSetxRunApplication", "tsSetsConfig"},
        {"lblSetxFile", "grpSetxRunApplication"},
        {"edtSetxFile", "grpSetxRunApplication"},
        {"btnSetxFileOpen", "grpSetxRunApplication"},
        {"btnSetxFileClear", "grpSetxRunApplication"},
        {"lblSetxApp", "grpSetxRunApplication"},
        {"edtSetxApp", "grpSetxRunApplication"},
        {"btnSetxAppReload", "grpSetxRunApplication"},
        {"btnSetxAppOpen", "grpSetxRunApplication"},
        {"btnSetxAppClear", "grpSetxRunApplication"},
        {"grpSetxDesktopBackground", "tsSetsConfig"},
        {"lblSetxWallpaper", "grpSetxDesktopBackground"},
        {"edtSetxWallpaper", "grpSetxDesktopBackground"},
        {"btnSetxWallpaperOpen", "grpSetxDesktopBackground"},
        {"btnSetxWallpClear", "grpSetxDesktopBackground"},
        {"pnlArrowWp2Ori", "grpSetxDesktopBackground"},
        {"cmbWallpaperOrientation", "grpSetxDesktopBackground"},
        {"pnlArrowOri2Col", "grpSetxDesktopBackground"},
        {"chkSetxDisableWallpaper", "grpSetxDesktopBackground"},
        {"pnlArrowDisbl2Col", "grpSetxDesktopBackground"},
        {"lblSetxDeskBGcolor", "grpSetxDesktopBackground"},
        {"colselSetxDesktop", "grpSetxDesktopBackground"},
    };
    const auto& made = form.Components();
    // Two leading components (the page control and the sheet), one per row, and the section as the
    // last one.
    ASSERT_EQ(made.size(), 2 + std::size(rows) + 1);  // the section comes last
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].first);
        // Index 2 + i checks the creation order as well as the name, because that order sets the
        // page's tab order.
        EXPECT_EQ(made[2 + i]->Name(), rows[i].first);
        auto* c = form.FindAs<ui::Control>(rows[i].first);
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->Parent(), nullptr);
        EXPECT_EQ(c->Parent()->Name(), rows[i].second);
    }
    EXPECT_EQ(Ctl().edtSetxhk, form.FindAs<ui::HotKeyEdit>("edtSetxhk"));
    EXPECT_EQ(Ctl().colselSetxDesktop, form.FindAs<ui::ColorSelect>("colselSetxDesktop"));
    // With nothing loaded, the tabs show the default labels "Set 1" to "Set 5".
    EXPECT_EQ(Ctl().tabctrlSets->Tabs(), (std::vector<std::string>{"Set 1", "Set 2", "Set 3", "Set 4", "Set 5"}));
    // Building the page and adding the stored values makes no call on the dialog or the toolbar.
    EXPECT_TRUE(frame.calls.empty());
}

TEST_F(SetsPageAloneTest, TheSectionHoldsTheStemsSetBySetANewSetTakingTheDesktopColour) {
    const std::pair<const char*, const char*> stems[] = {
        {"btnNameSet", "..."},         {"chkActivateSet", "0"},
        {"hkHotkeySet", "0"},          {"edtFilenameSet", ""},
        {"edtAppnameSet", ""},         {"edtWallpaperSet", ""},
        {"cmbWallpaperOrientationSet", "0"}, {"chkDisableWallpSet", "0"},
        {"colselDesktopSet", "1193046"}, {"chkHideIconsSet", "0"},
        {"chkHideGadgetsSet", "0"},    {"chkHideTaskbarSet", "0"},
        {"chkMinimizeAppsSet", "0"},
    };
    std::vector<std::pair<std::string, std::string>> expected;
    // The expected order is by stem: all five indices of one stem come before the next stem, and
    // the comparison below checks that order exactly.
    for (const auto& [stem, initial] : stems)
        for (int i = 0; i < 5; ++i) expected.emplace_back(stem + std::to_string(i), initial);
    EXPECT_EQ(Values(), expected);
    EXPECT_FALSE(page->IsSetActive(0));
    // A stored 2, not only 1, reads as active.
    section->SetStoredValue("chkActivateSet3", std::int64_t{2});
    EXPECT_TRUE(page->IsSetActive(3));
}

TEST_F(SetsPageAloneTest, LoadingASetWritesNothingBackAndCountsNoChange) {
    section->SetStoredValue("btnNameSet2", std::string("Work"));
    section->SetStoredValue("chkActivateSet2", std::int64_t{1});
    section->SetStoredValue("edtFilenameSet2", std::string("C:\\Docs\\a.txt"));
    section->SetStoredValue("edtAppnameSet2", std::string("C:\\Tools\\ed.exe"));
    section->SetStoredValue("edtWallpaperSet2", std::string("C:\\Pics\\sea.jpg"));
    section->SetStoredValue("cmbWallpaperOrientationSet2", std::int64_t{2});
    section->SetStoredValue("chkHideTaskbarSet2", std::int64_t{1});
    section->SetStoredValue("colselDesktopSet2", std::int64_t{4660});
    // Snapshot of every stored value, used to prove that loading wrote nothing back.
    const auto before = Values();
    form.Show();
    ASSERT_TRUE(Ctl().tabctrlSets->Showing());
    // Tracking is on before the load, so any change the field handlers reported would show up as
    // "changed" rather than "changed untracked".
    frame.tracking = true;
    Ctl().tabctrlSets->SetTabIndex(2);
    int shown = -1;
    // OnSetShown receives the index of the set just shown; -1 remains if it is never called.
    page->OnSetShown = [&](int set) { shown = set; };

    page->ShowSelectedSet();

    EXPECT_EQ(page->CurrentSet(), 2);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Ctl().edtSetxName->Text(), "Work");
    EXPECT_EQ(Ctl().edtSetxApp->Text(), "C:\\Tools\\ed.exe");
    EXPECT_EQ(Ctl().cmbWallpaperOrientation->ItemIndex(), 2);
    EXPECT_TRUE(Ctl().chkSetxHideTaskbar->Checked());
    // The fields' handlers ran, but nothing counted as a change and tracking is back on.
    EXPECT_EQ(frame.Count("changed"), 0);
    EXPECT_TRUE(frame.tracking);
    EXPECT_EQ(Values(), before);
    EXPECT_EQ(frame.Count("follow 2"), 1);
    // The names on the toolbar's buttons come last, every set's.
    ASSERT_GE(frame.calls.size(), 5u);
    // Only the last five calls are checked: each set's toolbar name, in set order, with the
    // default "..." for the sets that have no name.
    const std::vector<std::string> last(frame.calls.end() - 5, frame.calls.end());
    EXPECT_EQ(last, (std::vector<std::string>{"toolbar 0 ...", "toolbar 1 ...", "toolbar 2 Work", "toolbar 3 ...",
                                              "toolbar 4 ..."}));
}

TEST_F(SetsPageAloneTest, UncheckingActiveOfTheSetRunAtStartAsksAndOnlyYesRunsNoSet) {
    struct Case {
        MsgResult answer;
        bool checkedAfter;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {MsgResult::No, true, {"changed", "changed", "menu"}},
        {MsgResult::Yes, false, {"changed", "run none", "menu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == MsgResult::Yes ? "Yes" : "No");
        // Each round resets the stored values and the set run at start. The set is loaded with
        // tracking off, and the calls are cleared, so only what the click causes is recorded.
        section->SetStoredValue("chkActivateSet1", std::int64_t{1});
        section->SetStoredValue("btnNameSet1", std::string("Work"));
        frame.runAtStart = 1;
        frame.tracking = false;
        Ctl().tabctrlSets->SetTabIndex(1);
        page->ShowSelectedSet();
        // The toolbar is made partly transparent first, so the check further down can see the
        // question make it fully opaque (255).
        toolbar.SetAlphaBlendValue(120);
        frame.tracking = true;
        frame.calls.clear();
        host.ClearBoxes();
        host.Answers = {c.answer};

        Ctl().chkSetxActive->UserClick();

        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, "Set 2 (Work)  is Activated at the start of zephLoom. Do you want to deactivate it?");
        EXPECT_EQ(host.Boxes()[0].caption, "Set Autostart");
        // The question box is owned by the form that holds the page.
        EXPECT_EQ(host.Boxes()[0].owner, form.Handle());
        EXPECT_EQ(host.Boxes()[0].flags, platform::kMbProgramFlags | platform::kMbIconQuestion | platform::kMbYesNo);
        EXPECT_EQ(toolbar.AlphaBlendValue(), 255);
        EXPECT_EQ(Ctl().chkSetxActive->Checked(), c.checkedAfter);
        EXPECT_EQ(page->IsSetActive(1), c.checkedAfter);
        EXPECT_EQ(frame.calls, c.calls);
    }
    // Unchecking another set than the one run at start asks nothing.
    frame.runAtStart = 5;
    host.ClearBoxes();
    Ctl().chkSetxActive->UserClick();
    Ctl().chkSetxActive->UserClick();
    EXPECT_TRUE(host.Boxes().empty());
}

}  // namespace
}  // namespace zl::sets
