// The desktop elements' model on its own, with a recording view instead of the toolbar: the refresh
// that follows the events, the snapshot and its restoration, the journal note before each change and
// the view told about every operation, also one that fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesktopFixture.h"
#include "desktop/DesktopElements.h"

using namespace zl::desktop;
using platform::RegRoot;
using zl::test::DesktopFixture;

namespace {

// Stands in for the toolbar. It logs the operation callbacks in order, counts StateChanged calls
// and stores the safety-net flag. It answers ShowsState and ChosenColor from fields the tests set.
struct RecordingView : ElementsView {
    bool shows = true;
    platform::Color chosen = 0x00112233;
    std::vector<std::string> calls;
    int stateChanges = 0;
    bool safetyNet = false;

    bool ShowsState() const override { return shows; }
    void OperationBegins(Element, bool) override { calls.push_back("begins"); }
    void OperationDone(Element) override { calls.push_back("done"); }
    void OperationEnds(Element) noexcept override { calls.push_back("ends"); }
    void TaskbarSet(bool hidden) override { calls.push_back(hidden ? "taskbar hidden" : "taskbar shown"); }
    void BackgroundSet(bool replaced) override { calls.push_back(replaced ? "background replaced" : "background original"); }
    platform::Color ChosenColor() const override { return chosen; }
    void StateChanged() override { ++stateChanges; }
    void SafetyNet(bool on) override { safetyNet = on; }
};

// The model's note callback records each change mask together with the taskbar, icon and wallpaper
// state at that moment. A test can then show that the note came before the desktop was touched.
struct ModelTest : DesktopFixture {
    RecordingView view;
    std::vector<unsigned> noted;
    // What the desktop looked like when each note was made: the note must come before the change.
    std::vector<bool> taskbarVisibleAtNote, iconsVisibleAtNote;
    std::vector<std::string> wallpaperAtNote;
    // model is declared after the vectors its callback fills, so they exist before it can call
    // back.
    DesktopElements model{os(), app, [this](unsigned changes) {
                              noted.push_back(changes);
                              taskbarVisibleAtNote.push_back(sim.IsVisible(taskbar));
                              iconsVisibleAtNote.push_back(sim.IsVisible(listView));
                              wallpaperAtNote.push_back(GetWallpaper(os()));
                          }};
    ModelTest() { model.SetView(&view); }

    // The system queries one turn of the loop makes after `change`.
    std::uint64_t QueriesAfter(const std::function<void()>& change) {
        const std::uint64_t before = sim.Queries();
        change();
        host.Pump();
        return sim.Queries() - before;
    }
};

TEST_F(ModelTest, ABurstOfChangesGivesOneRefreshOnTheNextIdleTurn) {
    model.TakeStartSnapshot();
    host.Pump();
    const int changesBefore = view.stateChanges;
    // An idle turn's query count is the baseline, and one change must cost more than that.
    const std::uint64_t idle = QueriesAfter([] {});
    const std::uint64_t one = QueriesAfter([&] { model.DesktopMayHaveChanged(); });
    ASSERT_GT(one, idle);
    // Ten notices in one burst must cost exactly what one notice costs: a single refresh.
    EXPECT_EQ(QueriesAfter([&] {
                  for (int i = 0; i < 10; ++i) model.DesktopMayHaveChanged();
              }),
              one);
    // The refresh waits for the idle turn: nothing is read while the burst goes on.
    const std::uint64_t before = sim.Queries();
    // STATE_ICONS keeps its old value after the registry change until the pump runs the refresh.
    // That refresh tells the view once and leaves a restore pending.
    sim.SetRegDword(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons", 1);
    model.DesktopMayHaveChanged();
    EXPECT_EQ(sim.Queries(), before);
    EXPECT_EQ(model.STATE_ICONS, 1);
    host.Pump();
    EXPECT_EQ(model.STATE_ICONS, 0);
    EXPECT_EQ(view.stateChanges, changesBefore + 1);
    EXPECT_TRUE(model.RestorePending());
}

// While the view shows no state, hiding turns off the safety net and the simulator's
// attentiveness, and change notices cost no queries. When the state shows again, the taskbar
// hidden in the meantime is read on the next turn.
TEST_F(ModelTest, WhatChangesWhileTheStateCannotBeSeenIsReadWhenItShows) {
    model.TakeStartSnapshot();
    model.DesktopStateShown();
    EXPECT_TRUE(view.safetyNet);
    EXPECT_TRUE(sim.Attentive());
    host.Pump();
    const int changesBefore = view.stateChanges;
    view.shows = false;
    model.DesktopStateHidden();
    EXPECT_FALSE(view.safetyNet);
    EXPECT_FALSE(sim.Attentive());
    sim.ShowWindow(taskbar, platform::ShowCmd::Hide);
    // While hidden, a change notice costs no more than an idle turn.
    EXPECT_EQ(QueriesAfter([&] { model.DesktopMayHaveChanged(); }), QueriesAfter([] {}));
    EXPECT_EQ(model.STATE_TASKBAR, 1);

    view.shows = true;
    model.DesktopStateShown();
    host.Pump();
    EXPECT_EQ(model.STATE_TASKBAR, 0);
    // Reading the hidden taskbar lowers DSK_STATE by 4 from DSK_STATE_BEFORE.
    EXPECT_EQ(model.DSK_STATE, model.DSK_STATE_BEFORE - 4);
    EXPECT_EQ(view.stateChanges, changesBefore + 1);
    // Read once: the next turns ask nothing more.
    const std::uint64_t idle = QueriesAfter([] {});
    // A second idle turn costs the same as the first, so the read made on showing is not repeated.
    EXPECT_EQ(QueriesAfter([] {}), idle);
}

// In both sidebar cases the snapshot records wallpaper, orientation, colour and state mask. After
// icons, taskbar, background and gadgets are changed, RestoreStart must bring each of them back
// and clear WallpaperChanged.
TEST_F(ModelTest, TheRestoreBringsBackTheDesktopTheSnapshotRecorded) {
    struct Case {
        const char* what;
        bool sidebarRunning;
    };
    for (const Case& c : {Case{"gadgets on at start", true}, Case{"gadgets off at start", false}}) {
        SCOPED_TRACE(c.what);
        // Killing the sidebar first lets each case start from its own InstallSidebar state.
        sim.KillProcess("sidebar.exe");
        InstallSidebar(c.sidebarRunning);
        model.FindSidebars();
        model.TakeStartSnapshot();
        ASSERT_EQ(model.WallpaperAtStart, "C:\\Windows\\Web\\lake.jpg");
        ASSERT_EQ(model.WallpaperOrientationAtStart, zl::wsStretchW);
        ASSERT_EQ(model.DesktopBGcolorAtStart, 0x00A0B0C0u);
        const int start = model.DSK_STATE_START;

        model.doIcons(zl::zlacHide);
        model.doTaskbar(zl::zlacHide);
        model.doBackground(zl::zlacHide);
        // Gadgets are flipped away from their start state, so the restore has something to undo in
        // both cases.
        model.doGadgets(c.sidebarRunning ? zl::zlacHide : zl::zlacShow);
        ASSERT_NE(model.StateMask(), start);
        // Replacing the background sets SysColor(1) to the colour the view reports.
        ASSERT_EQ(os().desktop.SysColor(1), view.chosen);
        ASSERT_TRUE(model.WallpaperChanged);

        model.RestoreStart();
        EXPECT_EQ(model.StateMask(), start);
        EXPECT_TRUE(sim.IsVisible(taskbar));
        EXPECT_TRUE(sim.IsVisible(listView));
        EXPECT_EQ(os().desktop.SysColor(1), 0x00A0B0C0u);
        EXPECT_EQ(GetWallpaper(os()), "C:\\Windows\\Web\\lake.jpg");
        EXPECT_EQ(GetWallpaperOrientation(os()), zl::wsStretchW);
        EXPECT_EQ(ReadGadgetsState(os()), c.sidebarRunning ? 1 : 0);
        EXPECT_FALSE(model.WallpaperChanged);
    }
}

// Each hide notes its one change before touching the desktop, and each show notes nothing. All
// three ways of setting the background note kBackgroundReplaced.
TEST_F(ModelTest, EveryChangeIsNotedBeforeTheDesktopIsTouchedAndShowingNotesNothing) {
    model.TakeStartSnapshot();
    struct Case {
        const char* what;
        std::function<void()> op;
        std::vector<unsigned> noted;
    };
    const Case cases[] = {
        {"icons hidden", [&] { model.doIcons(zl::zlacHide); }, {kIconsHidden}},
        {"icons shown", [&] { model.doIcons(zl::zlacShow); }, {}},
        {"taskbar hidden", [&] { model.doTaskbar(zl::zlacHide); }, {kTaskbarHidden}},
        {"taskbar shown", [&] { model.doTaskbar(zl::zlacShow); }, {}},
        {"background replaced", [&] { model.doBackground(zl::zlacHide); }, {kBackgroundReplaced}},
        {"background back", [&] { model.doBackground(zl::zlacShow); }, {}},
        {"a set's colour", [&] { model.SetPlainBackground(0x000000FF); }, {kBackgroundReplaced}},
        {"a set's wallpaper", [&] { model.SetWallpaperBackground("C:\\w.jpg", zl::wsFitW, 0); }, {kBackgroundReplaced}},
        {"a picked colour", [&] { model.PickColor(0x0000FF00); }, {kBackgroundReplaced}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restoring between cases starts each one from the snapshot desktop. That is why the state
        // at each note must be visible icons, a visible taskbar and the start wallpaper.
        model.RestoreStart();
        noted.clear();
        taskbarVisibleAtNote.clear();
        iconsVisibleAtNote.clear();
        wallpaperAtNote.clear();
        c.op();
        EXPECT_EQ(noted, c.noted);
        for (std::size_t i = 0; i < noted.size(); ++i) {
            EXPECT_TRUE(taskbarVisibleAtNote[i]);
            EXPECT_TRUE(iconsVisibleAtNote[i]);
            EXPECT_EQ(wallpaperAtNote[i], "C:\\Windows\\Web\\lake.jpg");
        }
    }
}

// A successful operation reports begins, its result, done, then ends. A failing one reports only
// begins and ends, so ends is always paired with begins.
TEST_F(ModelTest, TheViewHearsOfEveryOperationAndOfItsEndAlsoWhenItFails) {
    model.TakeStartSnapshot();
    view.calls.clear();
    model.doTaskbar(zl::zlacHide);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"begins", "taskbar hidden", "done", "ends"}));

    view.calls.clear();
    model.doBackground(zl::zlacToggle);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"begins", "background replaced", "done", "ends"}));

    // Fences' value of the wrong type: the icons cannot be told, the operation fails.
    InstallFences(std::nullopt);
    sim.SetRegString(RegRoot::CurrentUser, kFencesSettingsKey, "QuickHideActive", "1");
    view.calls.clear();
    EXPECT_ANY_THROW(model.doIcons(zl::zlacHide));
    // The throw skips done and the icons' result, but ends still reaches the view.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"begins", "ends"}));
}

}  // namespace
