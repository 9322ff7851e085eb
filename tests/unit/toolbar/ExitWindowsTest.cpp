// The Exit Windows command on SimWindows: the five actions' texts, the privilege kept as it was, the
// power calls, and the system's exit dialog with the toolbar made normal and collapsed meanwhile.
#include <gtest/gtest.h>

#include <algorithm>

#include "SimFixture.h"
#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "toolbar/ExitWindows.h"
#include "toolbar/MainForm.h"

using zl::Program;

namespace {

// The second part of every action hint, following the first line and a bare CR.
const char* kTail = " You can set the action for this button in the advanced configuration.";

struct ExitWindowsTest : zl::test::SimFixture {
    std::unique_ptr<Program> prog;

    void Start() {
        prog = std::make_unique<Program>(sim.AsPlatform(), app);
        ASSERT_TRUE(prog->Start());
        // The journal is cleared after start, so PowerCalls sees only the calls made by the test's
        // own clicks.
        sim.ClearJournal();
    }
    zl::TfrmMain& Main() { return *prog->frmMain; }
    // Index −1 clears the choice in the advanced settings combo.
    void Choose(int index) { prog->frmAdvSettings->generalPage->Controls().cmbActionForExitWin->SetItemIndex(index); }
    // The power calls and privilege changes, in order.
    std::vector<std::string> PowerCalls() const {
        std::vector<std::string> out;
        // rfind with position 0 is a prefix test. Entries are kept in journal order.
        for (const auto& e : sim.Journal())
            for (const char* op : {"SetProcessPrivilege", "SetSuspendState", "ExitWindowsEx", "ExitWindowsDialog"})
                if (e.rfind(op, 0) == 0) out.push_back(e);
        return out;
    }
};

TEST_F(ExitWindowsTest, EachActionHasItsListItemMenuCaptionAndHint) {
    Start();
    struct Case {
        int index;
        const char* caption;
        const char* firstLine;
    };
    const Case cases[] = {
        {0, "Sleep", "Sleep Computer."},
        {1, "Hibernate", "Hibernate the Computer."},
        {2, "Shut Down", "Shut Down the Computer."},
        {3, "Sign Out", "Sign Out from Windows."},
        {4, "Exit Windows Dialog", "Show Exit Windows Dialog."},
    };
    for (const Case& c : cases) {
        Choose(c.index);
        // The caption and hint are derived from the combo's current index, which Choose has just
        // set.
        const zl::ExitWindowsTexts texts = Main().ExitWindowsCaptionAndHint();
        EXPECT_EQ(texts.caption, c.caption);
        EXPECT_EQ(texts.hint, std::string(c.firstLine) + "\r" + kTail);
    }
    // The dialog offers the actions in the same order.
    const std::vector<std::string> items = prog->frmAdvSettings->generalPage->Controls().cmbActionForExitWin->Items();
    ASSERT_EQ(items.size(), zl::kExitWindowsActions.size());
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i], zl::kExitWindowsActions[i].listItem);
    // No action chosen: the designed texts stay.
    Choose(-1);
    EXPECT_EQ(Main().ExitWindowsCaptionAndHint().caption, "Exit Windows");
    EXPECT_EQ(Main().ExitWindowsCaptionAndHint().hint, "Exit Windows");
}

TEST_F(ExitWindowsTest, TheDefaultIsSleepAndEveryFixedPartIsTranslated) {
    Start();
    EXPECT_EQ(prog->frmAdvSettings->generalPage->Controls().cmbActionForExitWin->ItemIndex(), 0);
    Main().ApplyExitWindowsTexts();
    EXPECT_EQ(Main().ShutdownWindows1->Caption(), "Sleep");
    EXPECT_EQ(Main().btnShutdown->Hint(), std::string("Sleep Computer.\r") + kTail);

    // Each fixed part is translated on its own: the first line and the tail are wrapped
    // separately, and the CR between them is left untranslated.
    prog->Translate = [](const std::string& s) { return "<" + s + ">"; };
    Choose(3);
    Main().ApplyExitWindowsTexts();
    EXPECT_EQ(Main().ShutdownWindows1->Caption(), "<Sign Out>");
    EXPECT_EQ(Main().btnShutdown->Hint(), std::string("<Sign Out from Windows.>\r<") + kTail + ">");
}

TEST_F(ExitWindowsTest, SleepAndHibernateEnableThePrivilegeOnlyForTheCallAndPutItBack) {
    struct Case {
        int action;
        bool enabledBefore;
        bool enableFails;
        std::vector<std::string> calls;
    };
    // Sleep and Hibernate differ only in SetSuspendState's first argument. Each click first
    // enables the privilege and last restores it to its state before the click. If enabling fails,
    // no suspend happens and the restore still runs.
    const Case cases[] = {
        {0, false, false,
         {"SetProcessPrivilege SeShutdownPrivilege 1 ok", "SetSuspendState 0 1 0",
          "SetProcessPrivilege SeShutdownPrivilege 0 ok"}},
        {1, false, false,
         {"SetProcessPrivilege SeShutdownPrivilege 1 ok", "SetSuspendState 1 1 0",
          "SetProcessPrivilege SeShutdownPrivilege 0 ok"}},
        {0, true, false,
         {"SetProcessPrivilege SeShutdownPrivilege 1 ok", "SetSuspendState 0 1 0",
          "SetProcessPrivilege SeShutdownPrivilege 1 ok"}},
        // Enabling fails: nothing is suspended and the privilege is put back as it was.
        {0, false, true,
         {"SetProcessPrivilege SeShutdownPrivilege 1 failed", "SetProcessPrivilege SeShutdownPrivilege 0 ok"}},
        {1, false, true,
         {"SetProcessPrivilege SeShutdownPrivilege 1 failed", "SetProcessPrivilege SeShutdownPrivilege 0 ok"}},
    };
    Start();
    for (const Case& c : cases) {
        sim.SetPrivilegeEnabled(platform::kSeShutdownPrivilege, c.enabledBefore);
        sim.SetPrivilegeEnableFails(c.enableFails);
        sim.ClearJournal();
        Choose(c.action);
        Main().btnShutdown->UserClick();
        EXPECT_EQ(PowerCalls(), c.calls) << "action " << c.action << " enabled " << c.enabledBefore;
        // However the click went, the privilege ends as it was before it.
        EXPECT_EQ(sim.PrivilegeEnabled(platform::kSeShutdownPrivilege), c.enabledBefore);
    }
    // A failing suspend is not reported.
    sim.SetPrivilegeEnableFails(false);
    sim.SetSuspendFails(true);
    Choose(0);
    Main().btnShutdown->UserClick();
    // A failing suspend shows no box, reaches no handler and writes no log.
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_TRUE(app.UnhandledFailures().empty());
    EXPECT_FALSE(sim.Exists(sim.CurrentDirectory() + "\\zephLoom.error.log"));
}

TEST_F(ExitWindowsTest, ShutDownAndSignOutNeedThePrivilege) {
    struct Case {
        int action;
        bool enableFails;
        std::vector<std::string> calls;
    };
    // Shut Down and Sign Out differ only in ExitWindowsEx's first value. Unlike suspend, no
    // restore call follows. If enabling fails, nothing else is called, and index −1 calls nothing
    // at all.
    const Case cases[] = {
        {2, false, {"SetProcessPrivilege SeShutdownPrivilege 1 ok", "ExitWindowsEx 0x1 0x40000"}},
        {3, false, {"SetProcessPrivilege SeShutdownPrivilege 1 ok", "ExitWindowsEx 0x0 0x40000"}},
        {2, true, {"SetProcessPrivilege SeShutdownPrivilege 1 failed"}},
        {3, true, {"SetProcessPrivilege SeShutdownPrivilege 1 failed"}},
        {-1, false, {}},  // no action chosen: nothing at all
    };
    Start();
    for (const Case& c : cases) {
        sim.SetPrivilegeEnabled(platform::kSeShutdownPrivilege, false);
        sim.SetPrivilegeEnableFails(c.enableFails);
        sim.ClearJournal();
        Choose(c.action);
        Main().btnShutdown->UserClick();
        EXPECT_EQ(PowerCalls(), c.calls) << "action " << c.action;
    }
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(ExitWindowsTest, TheExitDialogShowsOverANormalCollapsedUnskinnedToolbar) {
    struct Seen {
        ui::FormStyle style;
        bool collapsed;
        bool skinned;
        std::optional<int> kind;
        platform::WindowId parent;
    };
    struct Case {
        platform::OsVersion os;
        std::optional<int> kind;
    };
    for (const Case& c : {Case{{6, 1, 7601, 1, "Service Pack 1"}, zl::kExitWindowsDialogKind},
                          Case{{5, 1, 2600, 3, "Service Pack 3"}, std::nullopt}}) {
        // Each case builds its own platform, host and application, so the OS version is in place
        // before the program starts.
        platform::sim::SimWindows s;
        ui::headless::HeadlessHost h(s);
        ui::Application a(h);
        h.Attach(a);
        s.SetOsVersion(c.os);
        zl::test::PutCurrentSettings(s);
        Program p(s.AsPlatform(), a);
        ASSERT_TRUE(p.Start());
        auto& m = *p.frmMain;
        m.SetStyle(ui::FormStyle::StayOnTop);
        m.doExpand();
        ASSERT_FALSE(m.Collapsed);
        int repaints = 0;
        // Repaints are counted to show the skin was switched off and back on, which needs at least
        // two.
        p.Skins.OnRepaint = [&] { ++repaints; };
        std::vector<Seen> seen;
        // Records the toolbar's state at the moment the system dialog is requested.
        s.OnExitWindowsDialog = [&](platform::WindowId parent, std::optional<int> kind) {
            seen.push_back(Seen{m.Style(), m.Collapsed, p.Skins.Active(), kind, parent});
        };
        p.frmAdvSettings->generalPage->Controls().cmbActionForExitWin->SetItemIndex(4);
        m.btnShutdown->UserClick();

        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].style, ui::FormStyle::Normal);
        EXPECT_TRUE(seen[0].collapsed);
        EXPECT_FALSE(seen[0].skinned);
        // On 6.1 the dialog gets kExitWindowsDialogKind, and on 5.1 it gets no kind.
        EXPECT_EQ(seen[0].kind, c.kind);
        EXPECT_EQ(seen[0].parent, m.Handle());
        // Afterwards: on top again, still collapsed, skinned again.
        EXPECT_EQ(m.Style(), ui::FormStyle::StayOnTop);
        EXPECT_TRUE(m.Collapsed);
        EXPECT_TRUE(p.Skins.Active());
        EXPECT_GE(repaints, 2);
        // No control keeps focus after the dialog returns.
        EXPECT_EQ(m.ActiveControl, nullptr);
        EXPECT_TRUE(a.UnhandledFailures().empty());
    }
}

TEST_F(ExitWindowsTest, WithoutTheSystemsDialogTheFailureIsLoggedAndTheToolbarComesBack) {
    Start();
    sim.SetExitDialogAvailable(false);
    Main().SetStyle(ui::FormStyle::StayOnTop);
    Choose(4);
    Main().btnShutdown->UserClick();
    const auto log = sim.FileContent(sim.CurrentDirectory() + "\\zephLoom.error.log");
    ASSERT_TRUE(log.has_value());
    // The surrounding CRLFs make this match the message as a whole line of the entry.
    EXPECT_NE(log->find("\r\nMethod not supported.\r\n"), std::string::npos) << *log;
    // Even when the dialog fails, the toolbar's stay-on-top style and skin are restored.
    EXPECT_EQ(Main().Style(), ui::FormStyle::StayOnTop);
    EXPECT_TRUE(prog->Skins.Active());
    EXPECT_TRUE(PowerCalls().empty());
}

}  // namespace
