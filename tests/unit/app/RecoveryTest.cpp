// Giving the desktop back whatever ends the program: the journal of the changes, the guard that restores
// after the program's process ended, the start that restores what an earlier copy left behind, and the
// failing process's own last restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Recovery.h"
#include "desktop/DesktopFixture.h"
#include "platform/sim/SimProcessWatch.h"

using platform::ProcessIdentity;
using platform::RegRoot;
using platform::sim::SimProcessWatch;
namespace rc = zl::recovery;

namespace {

// The desktop colour before any run; journals record it and complete restores return to it.
constexpr platform::Color kStartColor = 0x00A0B0C0;
constexpr platform::Color kPlainColor = 0x00008080;  // the colour selector's olive
// The wallpaper before any run; journals keep it and the next start puts it back.
constexpr const char* kLake = "C:\\Windows\\Web\\lake.jpg";

// Adds a simulated process watch that acts as the program's own process, so tests can end it,
// start newer copies and see which guards were launched.
struct RecoveryTest : zl::test::DesktopFixture {
    SimProcessWatch watch;  // the program's process

    // The watch is attached before Start because the guard launch and the journal's owner both use
    // it. EXPECT is used instead of ASSERT because gtest's ASSERT needs a void return.
    zl::TfrmMain& StartWatched() {
        prog = std::make_unique<zl::Program>(sim.AsPlatform(), app);
        prog->processWatch = &watch;
        EXPECT_TRUE(prog->Start());
        host.Pump();
        return *prog->frmMain;
    }
    // Clean Desktop with icons, background and taskbar to hide, the background off in a plain colour.
    void CleanDesktop(zl::TfrmMain& t) {
        auto& adv = *prog->frmAdvSettings;
        adv.cleanDesktopPage->Controls().chkClrDskHideIcons->SetChecked(true);
        adv.cleanDesktopPage->Controls().chkClnDskHideWallpaper->SetChecked(true);
        adv.cleanDesktopPage->Controls().chkClnDskHideTaskbar->SetChecked(true);
        t.sColorSelect1->SetColorValue(kPlainColor);
        t.btnCleanDesktop->UserMouseUp({});
        host.Pump();
    }
    // What a hard kill leaves: the process is gone, nothing of its exit ran.
    ProcessIdentity KillProgram() {
        // The identity is taken before the Program goes. After `EndProcess`, the guard and any
        // later start see this process as ended.
        const ProcessIdentity dead = watch.Self();
        prog.reset();
        watch.EndProcess(dead);
        return dead;
    }
    // A copy started after the earlier one ended.
    void NextProcess() { watch.SetSelf(watch.AddProcess()); }

    std::optional<rc::Journal> Journal() { return rc::ReadJournal(sim); }
    // Returns the position of the first simulation log entry that starts with `entry`, since
    // `rfind` at 0 is a prefix test. When there is no such entry it returns the log's size, so
    // `index < size()` means the entry was found.
    std::size_t LogIndex(const std::string& entry) {
        const auto& log = sim.Journal();
        return static_cast<std::size_t>(std::find_if(log.begin(), log.end(),
                                                     [&](const std::string& e) { return e.rfind(entry, 0) == 0; }) -
                                        log.begin());
    }
    // The desktop as a clean desktop leaves it, without the program (a journal written by hand).
    void StrandDesktop() {
        zl::desktop::SetTaskbarHidden(os(), true);
        zl::desktop::SetDesktopIconsVisible(os(), false);
        sim.SetRegDword(RegRoot::CurrentUser, zl::desktop::kExplorerAdvancedKey, "HideIcons", 1);
        sim.SetDeskWallpaperPath("");
        sim.SetSysColorValue(platform::kColorDesktop, kPlainColor);
    }
    // Describes the desktop before the changes: all three changes marked, and a work area equal to
    // the screen less 40 pixels at the bottom. Wallpaper and colour are set to the start values.
    rc::Journal StrandedJournal(const ProcessIdentity& owner) {
        rc::Journal j;
        j.owner = owner;
        j.changes = rc::kTaskbar | rc::kIcons | rc::kBackground;
        j.workArea = platform::Rect{0, 0, kW, kH - 40};
        j.screenWidth = kW;
        j.screenHeight = kH;
        j.wallpaper = kLake;
        j.style = zl::wsStretchW;
        j.color = kStartColor;
        return j;
    }
    // Checks only what a restore must give back at once. Wallpaper and colour are left to later
    // checks.
    void ExpectEssentialsBack() {
        EXPECT_TRUE(sim.IsVisible(taskbar));
        EXPECT_TRUE(sim.IsEnabled(taskbar));
        EXPECT_TRUE(sim.IsVisible(start));
        EXPECT_EQ(sim.WorkArea(), (platform::Rect{0, 0, kW, kH - 40}));
        EXPECT_TRUE(sim.IsVisible(listView));
        EXPECT_EQ(sim.ReadDword(RegRoot::CurrentUser, zl::desktop::kExplorerAdvancedKey, "HideIcons"), 0u);
        EXPECT_EQ(zl::desktop::GetHideIconsFlag(sim), 0);
    }
    void ExpectStranded() {
        EXPECT_FALSE(sim.IsVisible(taskbar));
        EXPECT_FALSE(sim.IsEnabled(taskbar));
        EXPECT_FALSE(sim.IsVisible(listView));
    }
};

TEST(RecoveryJournal, RoundTripsAndReadsWhatItCanOfADamagedText) {
    rc::Journal j;
    // The owner's start time is a large 64-bit value, so the encoding must keep every one of its
    // digits.
    j.owner = {1234, 133456789012345678ull};
    j.changes = rc::kTaskbar | rc::kBackground;
    j.workArea = platform::Rect{0, 30, 1920, 1080};
    j.screenWidth = 1920;
    j.screenHeight = 1080;
    // The `=` inside the path checks that a value is read to the end of its line, not up to the
    // next `=`.
    j.wallpaper = "C:\\Users\\a=b\\pic.jpg";
    j.style = zl::wsFitW;
    j.color = 0x00112233;
    const rc::Journal back = rc::Decode(rc::Encode(j));
    EXPECT_EQ(back.owner, j.owner);
    EXPECT_EQ(back.changes, j.changes);
    EXPECT_EQ(back.workArea, j.workArea);
    EXPECT_EQ(back.screenWidth, 1920);
    EXPECT_EQ(back.wallpaper, j.wallpaper);
    EXPECT_EQ(back.style, zl::wsFitW);
    EXPECT_EQ(back.color, 0x00112233u);

    struct Damaged {
        const char* text;
        ProcessIdentity owner;
        unsigned changes;
        bool workArea;
        zl::TWallpaperStyle style;
    };
    // From the top: an empty text gives defaults. An owner without a time is dropped while
    // `changes` stays. A bad owner is dropped and 99 comes back as 3. Wrong counts of numbers and
    // style 9 are rejected. An unknown line is skipped while the rest is read. An owner pid too
    // large for its type, and a negative `changes`, are both rejected.
    const Damaged cases[] = {
        {"", {}, 0, false, zl::wsCenterW},
        {"owner=12\nchanges=3\n", {}, 3, false, zl::wsCenterW},                 // owner without time
        {"owner=12 x\r\nchanges=99\r\n", {}, 3, false, zl::wsCenterW},          // stray bits dropped
        {"owner=5 6 7\nworkarea=1 2 3\nstyle=9\n", {}, 0, false, zl::wsCenterW},
        {"garbage\nowner=7 8\nworkarea=0 0 10 10\nstyle=4\n", {7, 8}, 0, true, zl::wsFitW},
        {"owner=99999999999 1\nchanges=-1\n", {}, 0, false, zl::wsCenterW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const rc::Journal d = rc::Decode(c.text);
        EXPECT_EQ(d.owner, c.owner);
        EXPECT_EQ(d.changes, c.changes);
        EXPECT_EQ(d.workArea.has_value(), c.workArea);
        EXPECT_EQ(d.style, c.style);
    }
}

TEST(RecoveryJournal, GuardArgumentsNameExactlyOneProcess) {
    const ProcessIdentity p{4242, 133000000000000001ull};
    EXPECT_EQ(rc::ParseGuardArguments(rc::GuardArguments(p)), p);
    // Each bad text is missing the pid or time, has an extra number, has a pid of zero or a
    // negative pid, has a non-digit, or uses another switch or prefix. All must be refused.
    for (const char* bad : {"", "--desktop-guard", "--desktop-guard 12", "--desktop-guard 12 34 56",
                            "--desktop-guard 0 34", "--desktop-guard -1 34", "--desktop-guard 12 3x",
                            "--other 12 34", "/desktop-guard 12 34"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(rc::ParseGuardArguments(bad));
    }
}

TEST_F(RecoveryTest, AnUnreadableJournalValueStillShowsTaskbarAndIcons) {
    // A DWORD where the journal text belongs still counts as a journal. It has no owner, but
    // taskbar and icons are marked, so a restore shows both.
    sim.SetRegDword(RegRoot::CurrentUser, rc::kJournalKey, rc::kJournalValue, 7);
    const auto j = Journal();
    ASSERT_TRUE(j);
    EXPECT_EQ(j->owner, ProcessIdentity{});
    EXPECT_EQ(j->changes, rc::kTaskbar | rc::kIcons);
}

TEST_F(RecoveryTest, TheStartStartsOneGuardForThisProcessAndWritesNoJournalYet) {
    StartWatched();
    // Exactly one guard is launched, naming this process. No journal, and not even the key, exists
    // until the desktop is changed.
    EXPECT_EQ(watch.Started(), std::vector<std::string>{rc::GuardArguments(watch.Self())});
    EXPECT_FALSE(Journal());
    EXPECT_FALSE(sim.KeyExists(RegRoot::CurrentUser, rc::kJournalKey));
}

TEST_F(RecoveryTest, AGuardThatCannotStartLeavesTheProgramRunning) {
    // When the guard cannot be launched, changes are still journalled and the program does not
    // terminate.
    watch.SetStartFails(true);
    auto& t = StartWatched();
    t.svc.elements.doTaskbar(zl::zlacHide);
    EXPECT_TRUE(Journal());
    EXPECT_FALSE(app.Terminated());
}

TEST_F(RecoveryTest, EachChangeIsJournalledBeforeItIsMadeAndTheNormalExitClearsIt) {
    auto& t = StartWatched();
    struct Op {
        const char* what;
        std::function<void()> run;
        unsigned change;
        const char* firstEffect;
    };
    const Op ops[] = {
        {"icons", [&] { t.svc.elements.doIcons(zl::zlacHide); }, rc::kIcons, "ShowWindow SysListView32"},
        {"taskbar", [&] { t.svc.elements.doTaskbar(zl::zlacHide); }, rc::kTaskbar, "EnableWindow Shell_TrayWnd 0"},
        {"background", [&] { t.svc.elements.doBackground(zl::zlacHide); }, rc::kBackground, "SetDeskWallpaper"},
    };
    const std::string flush = std::string("RegFlush HKCU\\") + rc::kJournalKey;
    for (const auto& op : ops) {
        SCOPED_TRACE(op.what);
        // The log is cleared before each step so the positions compare only that step's entries.
        sim.ClearJournal();
        op.run();
        const auto j = Journal();
        ASSERT_TRUE(j);
        EXPECT_EQ(j->owner, watch.Self());
        EXPECT_TRUE(j->changes & op.change);
        // Written and flushed to disk before the desktop was touched.
        EXPECT_LT(LogIndex(std::string("RegWrite HKCU\\") + rc::kJournalKey + " " + rc::kJournalValue), LogIndex(flush));
        EXPECT_LT(LogIndex(flush), LogIndex(op.firstEffect));
        EXPECT_LT(LogIndex(op.firstEffect), sim.Journal().size());
    }
    const auto j = Journal();
    EXPECT_EQ(j->workArea, (platform::Rect{0, 0, kW, kH - 40}));
    EXPECT_EQ(j->wallpaper, kLake);
    EXPECT_EQ(j->color, kStartColor);
    // A change already recorded writes nothing again.
    sim.ClearJournal();
    t.svc.elements.doTaskbar(zl::zlacShow);
    t.svc.elements.doTaskbar(zl::zlacHide);
    // The index equals the log's size, so no flush happened: a change already marked is not
    // journalled again.
    EXPECT_EQ(LogIndex(flush), sim.Journal().size());

    t.Exit1->UserClick();
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(Journal());
    // The program's own key goes with it: no trace in the registry.
    EXPECT_FALSE(sim.KeyExists(RegRoot::CurrentUser, rc::kJournalKey));
}

TEST_F(RecoveryTest, AnExitWhoseRestoreFailedKeepsTheJournalForTheGuard) {
    auto& t = StartWatched();
    t.svc.elements.doTaskbar(zl::zlacHide);
    // Fences appears with a value the icon step cannot read: that step of the exit fails.
    InstallFences(std::nullopt);
    // The value "on" is one the icon step cannot read, so that step fails during the exit.
    sim.SetRegString(RegRoot::CurrentUser, zl::desktop::kFencesSettingsKey, "QuickHideActive", "on");
    t.Exit1->UserClick();
    EXPECT_TRUE(app.Terminated());
    // A failed step does not stop the taskbar from being restored. The journal still names this
    // process, so its guard can finish the job.
    EXPECT_TRUE(sim.IsVisible(taskbar));
    const auto j = Journal();
    ASSERT_TRUE(j);
    EXPECT_EQ(j->owner, watch.Self());
}

TEST_F(RecoveryTest, AfterAHardKillTheGuardGivesBackTaskbarStartWorkAreaAndIconsAtOnce) {
    auto& t = StartWatched();
    CleanDesktop(t);
    ExpectStranded();
    const ProcessIdentity main = KillProgram();

    SimProcessWatch guard;
    // The guard returns true when it restored. The shell parts and work area come back at once,
    // while the wallpaper stays empty and the journal is cut down to the background bit for the
    // next start.
    EXPECT_TRUE(rc::AfterMainEnded(os(), guard, main));
    ExpectEssentialsBack();
    EXPECT_FALSE(guard.Held(rc::kJournalLock));  // given back
    // The wallpaper and the colour are the next start's: the journal keeps only them.
    EXPECT_EQ(sim.DeskWallpaper(), "");
    const auto rest = Journal();
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->changes, rc::kBackground);

    NextProcess();
    auto& next = StartWatched();
    // The next start puts back the wallpaper and records the original values as its own start
    // state, then clears the journal.
    EXPECT_EQ(sim.DeskWallpaper(), kLake);
    EXPECT_EQ(next.svc.elements.DesktopBGcolorAtStart, kStartColor);
    EXPECT_EQ(next.svc.elements.WallpaperAtStart, kLake);
    EXPECT_FALSE(Journal());
}

TEST_F(RecoveryTest, WithoutAGuardTheNextStartRestoresBeforeItsSnapshotAndItsExitLeavesTheFirstDesktop) {
    auto& t = StartWatched();
    CleanDesktop(t);
    KillProgram();  // a power loss: no guard ran
    ExpectStranded();

    NextProcess();
    auto& next = StartWatched();
    // The snapshot saw the desktop as it was before the first run.
    EXPECT_EQ(next.svc.elements.STATE_TASKBAR, 1);
    EXPECT_EQ(next.svc.elements.DesktopBGcolorAtStart, kStartColor);
    EXPECT_FALSE(Journal());
    ExpectEssentialsBack();
    next.Exit1->UserClick();
    ExpectEssentialsBack();
    // The exit returns to the first desktop, including the colour and wallpaper that the killed
    // run replaced.
    EXPECT_EQ(sim.SysColor(platform::kColorDesktop), kStartColor);
    EXPECT_EQ(sim.DeskWallpaper(), kLake);
    EXPECT_FALSE(Journal());
}

TEST_F(RecoveryTest, TheStartWaitsForAnEarlierCopyThatIsStillEndingBeforeItRestores) {
    const ProcessIdentity earlier = watch.AddProcess();
    StrandDesktop();
    rc::WriteJournal(sim, StrandedJournal(earlier));
    // The relaunch: the earlier copy ends while the new one waits for it.
    bool waited = false;
    // The start's wait for the earlier copy reaches here. Ending that process lets the start go on
    // to restore and clear the journal.
    watch.OnWait = [&](const ProcessIdentity& p) {
        waited = p == earlier;
        watch.EndProcess(p);
    };
    StartWatched();
    EXPECT_TRUE(waited);
    ExpectEssentialsBack();
    EXPECT_FALSE(Journal());
}

TEST_F(RecoveryTest, TheStartLeavesTheJournalOfACopyThatStillRuns) {
    const ProcessIdentity other = watch.AddProcess();
    StrandDesktop();
    rc::WriteJournal(sim, StrandedJournal(other));
    // With no `OnWait` handler, the other copy is still running when the wait ends, so neither the
    // journal nor the desktop is touched.
    StartWatched();  // the other copy never ends during the wait
    const auto j = Journal();
    ASSERT_TRUE(j);
    EXPECT_EQ(j->owner, other);
    EXPECT_FALSE(sim.IsVisible(taskbar));
}

// What the guard does once its process has ended, by what the journal says then.
TEST_F(RecoveryTest, TheGuardActsOnlyOnAJournalItsEndedProcessStillOwns) {
    const ProcessIdentity main = watch.AddProcess();
    const ProcessIdentity newer = watch.AddProcess();
    // Same pid but a later start time, so the identity names a different process.
    const ProcessIdentity reusedPid{main.pid, main.started + 1};
    struct Case {
        const char* what;
        std::optional<ProcessIdentity> owner;  // nullopt: no journal (a normal exit cleared it)
        bool restores;
    };
    const Case cases[] = {
        {"cleared by the normal exit", std::nullopt, false},
        {"taken over by a newer copy (relaunch, wizard)", newer, false},
        {"of another process that had the same id", reusedPid, false},
        {"left by the ended process", main, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StrandDesktop();
        // The journal is deleted on each pass so the previous case's journal cannot count. It is
        // written again only when the case has an owner.
        rc::DeleteJournal(sim);
        if (c.owner) rc::WriteJournal(sim, StrandedJournal(*c.owner));
        SimProcessWatch guard;
        EXPECT_EQ(rc::AfterMainEnded(os(), guard, main), c.restores);
        if (c.restores) {
            ExpectEssentialsBack();
            ASSERT_TRUE(Journal());
            // After restoring, only the background bit is left in the journal, for the next start.
            EXPECT_EQ(Journal()->changes, rc::kBackground);
        } else {
            ExpectStranded();
            EXPECT_EQ(Journal().has_value(), c.owner.has_value());
            if (c.owner) {
                EXPECT_EQ(Journal()->owner, *c.owner);
            }
        }
    }
}

TEST_F(RecoveryTest, OneGuardPerProcessWaitsForItsEndWithItsMemoryGivenBack) {
    SimProcessWatch guard;
    const ProcessIdentity main = guard.AddProcess();
    // The guard must have given its memory back before it starts waiting.
    guard.OnWait = [&](const ProcessIdentity& p) {
        EXPECT_TRUE(guard.Trimmed());
        guard.EndProcess(p);
    };
    EXPECT_TRUE(rc::WaitAsGuard(guard, main));

    SimProcessWatch second;
    // Another holder already has this process's guard name, so the second guard returns false
    // without waiting.
    second.HoldElsewhere(rc::GuardName(main));
    bool waited = false;
    second.OnWait = [&](const ProcessIdentity&) { waited = true; };
    EXPECT_FALSE(rc::WaitAsGuard(second, main));
    EXPECT_FALSE(waited);
}

TEST_F(RecoveryTest, AFailingProcessRestoresTheEssentialsOfItsOwnJournalOnly) {
    StrandDesktop();
    rc::WriteJournal(sim, StrandedJournal(watch.AddProcess()));
    // The journal belongs to another process, so nothing is restored.
    rc::RestoreInFailingProcess(os(), watch);
    ExpectStranded();

    rc::WriteJournal(sim, StrandedJournal(watch.Self()));
    rc::RestoreInFailingProcess(os(), watch);
    // Once the journal is this process's own, only the essentials come back. The journal keeps
    // every change, and the wallpaper stays empty for the guard and the next start.
    ExpectEssentialsBack();
    // The journal stays for the guard and the next start, which do the rest.
    ASSERT_TRUE(Journal());
    EXPECT_EQ(Journal()->changes, rc::kTaskbar | rc::kIcons | rc::kBackground);
    EXPECT_EQ(sim.DeskWallpaper(), "");
}

TEST_F(RecoveryTest, TheWorkAreaOfAnotherScreenSizeIsTheScreenLessTheTaskbar) {
    StrandDesktop();
    rc::Journal j = StrandedJournal(watch.AddProcess());
    // The stored area is 40 pixels shorter than its own 768-high screen. On the current screen,
    // the expected area is likewise kH less 40, not the stored rectangle.
    j.workArea = platform::Rect{0, 0, 1024, 728};
    j.screenWidth = 1024;
    j.screenHeight = 768;
    rc::RestoreDesktop(os(), j, rc::Depth::Essentials);
    EXPECT_EQ(sim.WorkArea(), (platform::Rect{0, 0, kW, kH - 40}));
}

}  // namespace
