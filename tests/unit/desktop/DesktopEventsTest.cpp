// The desktop state follows events, not the program's message traffic: what other programs change
// reaches the pictures without a message of the user's, a burst of events costs one refresh, and a
// message with nothing changed asks the system nothing.
#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "toolbar/ElementsView.h"

using namespace zl::desktop;
using platform::RegRoot;
using zl::test::DesktopFixture;

namespace {

struct EventStateTest : DesktopFixture {
    zl::TfrmMain* m = nullptr;
    void SetUp() override {
        InstallSidebar(true);
        m = &StartProgram();
        prog->frmAbout->Hide();
        prog->frmAdvSettings->Hide();
        m->Show();
        host.Pump();  // the first idle turn: the watch begins, the first refresh runs
    }
    // The queries one turn of the loop makes after the changes `change` brings about.
    std::uint64_t QueriesAfter(const std::function<void()>& change) {
        const std::uint64_t before = sim.Queries();
        change();
        host.Pump();
        return sim.Queries() - before;
    }
};

TEST_F(EventStateTest, TheProgramWatchesTheShellWindowsAndTheKeysTheStateIsReadFrom) {
    ASSERT_TRUE(sim.Watching());
    const auto& w = sim.WatchedThings();
    for (const char* cls : {"Shell_TrayWnd", "Progman", "Button"})
        EXPECT_NE(std::find(w.windowClasses.begin(), w.windowClasses.end(), cls), w.windowClasses.end()) << cls;
    for (const char* key : {kExplorerAdvancedKey, kFencesSettingsKey, kSidebarSettingsKey})
        EXPECT_NE(std::find(w.currentUserKeys.begin(), w.currentUserKeys.end(), key), w.currentUserKeys.end()) << key;
    EXPECT_NE(std::find(w.processes.begin(), w.processes.end(), "sidebar.exe"), w.processes.end());
}

TEST_F(EventStateTest, AnOutsideChangeReachesThePicturesWithoutAMessage) {
    struct Case {
        const char* what;
        std::function<void(EventStateTest&)> change;
        std::function<int(zl::TfrmMain&)> button;
        std::function<int(zl::TfrmMain&)> item;
    };
    const Case cases[] = {
        {"the taskbar hidden by another program", [](EventStateTest& t) { t.sim.ShowWindow(t.taskbar, platform::ShowCmd::Hide); },
         [](zl::TfrmMain& f) { return f.btnTaskbar->ImageIndex(); }, [](zl::TfrmMain& f) { return f.pupTaskbar->ImageIndex; }},
        {"the icons hidden through the shell's flag",
         [](EventStateTest& t) { t.sim.SetRegDword(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons", 1); },
         [](zl::TfrmMain& f) { return f.btnIcons->ImageIndex(); }, [](zl::TfrmMain& f) { return f.pupHideIcons->ImageIndex; }},
        {"the gadgets switched off",
         [](EventStateTest& t) { t.sim.SetRegDword(RegRoot::CurrentUser, kSidebarSettingsKey, "ShowGadgets", 0); },
         [](zl::TfrmMain& f) { return f.btnGadgets->ImageIndex(); }, [](zl::TfrmMain& f) { return f.pupGadgets->ImageIndex; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case on the desktop as it was.
        prog.reset();
        sim.ShowWindow(taskbar, platform::ShowCmd::Show);
        sim.SetRegDword(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons", 0);
        sim.SetRegDword(RegRoot::CurrentUser, kSidebarSettingsKey, "ShowGadgets", 1);
        SetUp();
        ASSERT_EQ(c.button(*m), 73);
        ASSERT_FALSE(m->tBlinkRestorebtn->Enabled());
        c.change(*this);
        // No input, no timer: only the program's own wake-up for its idle turn.
        host.Pump();
        EXPECT_EQ(c.button(*m), 72);
        EXPECT_EQ(c.item(*m), 72);
        EXPECT_TRUE(m->tBlinkRestorebtn->Enabled());  // the restore button blinks
        EXPECT_NE(m->svc.elements.DSK_STATE, m->svc.elements.DSK_STATE_START);
    }
}

TEST_F(EventStateTest, ABurstOfEventsGivesOneRefresh) {
    // A turn with nothing reported: what the idle handling itself asks (the pointer's place).
    const std::uint64_t idle = QueriesAfter([] {});
    // One event: one refresh, which asks the system for the state.
    const std::uint64_t one = QueriesAfter([&] { sim.BroadcastSettingChange(); });
    ASSERT_GT(one, idle);
    // Many at once, of every kind, changing nothing the state shows: still one refresh.
    const int reportedBefore = sim.ChangesReported();
    const std::uint64_t burst = QueriesAfter([&] {
        for (int i = 0; i < 5; ++i) sim.SetRegDword(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons", 0);
        sim.ShowWindow(start, platform::ShowCmd::Hide);
        sim.ShowWindow(start, platform::ShowCmd::Show);
        sim.BroadcastSettingChange();
    });
    EXPECT_EQ(sim.ChangesReported() - reportedBefore, 8);
    EXPECT_EQ(burst, one);
    // Nothing more to do on the following turns.
    EXPECT_EQ(QueriesAfter([] {}), idle);
}

TEST_F(EventStateTest, AMessageWithNothingChangedAsksTheSystemNothing) {
    ASSERT_TRUE(app.OnMessage);
    const ui::Message messages[] = {
        {m->Handle(), 0x0200, 0, 0x00100010},  // the pointer moving over the toolbar
        {m->Handle(), 0x000F, 0, 0},           // a paint
        {platform::kNoWindow, 0x0113, 1, 0},   // a timer
        {m->Handle(), 0x0100, 0x41, 0},        // a key
    };
    const std::uint64_t queries = sim.Queries();
    const std::size_t journal = sim.Journal().size();
    for (int i = 0; i < 100; ++i) {
        for (const auto& msg : messages) {
            bool handled = false;
            app.OnMessage(msg, handled);
            EXPECT_FALSE(handled);
        }
    }
    EXPECT_EQ(sim.Queries(), queries);
    EXPECT_EQ(sim.Journal().size(), journal);

    // Alt+F4 is still swallowed while the toolbar can be seen, and only then.
    bool handled = false;
    app.OnMessage(ui::Message{m->Handle(), ui::kWmSysKeyDown, ui::kVkF4, 0}, handled);
    EXPECT_TRUE(handled);
    m->Hide();
    handled = false;
    app.OnMessage(ui::Message{m->Handle(), ui::kWmSysKeyDown, ui::kVkF4, 0}, handled);
    EXPECT_FALSE(handled);
}

TEST_F(EventStateTest, WhileHiddenNothingIsReadAndTheStateIsReadWhenTheToolbarShows) {
    EXPECT_TRUE(sim.Attentive());  // where the system lacks show/hide events, the shell is looked at
    m->Hide();
    host.Pump();
    EXPECT_FALSE(sim.Attentive());  // ...but never while nothing shows the state
    sim.SetRegDword(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons", 1);
    host.RunFor(10 * zl::desktop::kDesktopStateSafetyNetMs);  // no safety net either while hidden
    EXPECT_EQ(m->btnIcons->ImageIndex(), 73);
    EXPECT_FALSE(m->tBlinkRestorebtn->Enabled());
    m->Show();
    host.Pump();
    EXPECT_TRUE(sim.Attentive());
    EXPECT_EQ(m->btnIcons->ImageIndex(), 72);
    EXPECT_TRUE(m->tBlinkRestorebtn->Enabled());
}

TEST_F(EventStateTest, AChangeNoEventReportsIsCaughtByTheSafetyNetWhileTheToolbarShows) {
    // Fences installed with its quick-hide on: a file appears, which no event reports.
    sim.StopWatching();  // as if the key's notification had been lost too
    InstallFences(1);
    host.Pump();
    EXPECT_EQ(m->btnIcons->ImageIndex(), 73);
    host.RunFor(zl::desktop::kDesktopStateSafetyNetMs);
    EXPECT_EQ(m->btnIcons->ImageIndex(), 72);
}

TEST_F(EventStateTest, TheProgramsOwnOperationShowsOnThePicturesOnTheNextIdleTurn) {
    m->svc.elements.doTaskbar(zl::zlacHide);
    host.Pump();
    EXPECT_EQ(m->btnTaskbar->ImageIndex(), 72);
    EXPECT_EQ(m->svc.elements.DSK_STATE, 11);
    EXPECT_TRUE(m->tBlinkRestorebtn->Enabled());
    m->RestoreInitialSettings();
    host.Pump();
    EXPECT_EQ(m->btnTaskbar->ImageIndex(), 73);
    EXPECT_EQ(m->svc.elements.DSK_STATE, m->svc.elements.DSK_STATE_START);
    EXPECT_FALSE(m->tBlinkRestorebtn->Enabled());
}

TEST_F(EventStateTest, TheExitStopsTheWatch) {
    ASSERT_TRUE(sim.Watching());
    m->Close();
    EXPECT_FALSE(sim.Watching());
}

}  // namespace
