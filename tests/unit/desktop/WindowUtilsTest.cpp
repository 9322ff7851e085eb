/*
 * Checks the desktop helpers against the simulated platform from SimFixture. Each test sets up
 * windows, cursor, clock, processes, registry, files or version data in the simulator, calls one
 * helper, and reads back the window flags, journal, registry or return value the helper produced.
 * Where the number of journal entries must match the helper's actions, the journal is cleared
 * first so that setup calls are not counted. Region, the shell error texts and the web-address
 * check need no platform, so they run as plain tests.
 */
#include "desktop/WindowUtils.h"

#include <gtest/gtest.h>

#include "SimFixture.h"
#include "desktop/Region.h"

using namespace zl::desktop;
using platform::Rect;
using platform::RegRoot;
using zl::test::SimFixture;

using UtilsTest = SimFixture;

// Each case adds one window and records whether MinimizeAllWindows must newly iconify it. The
// helper must spare windows titled exactly like the program, untitled windows, hidden windows,
// tool windows and windows that are already minimised. A title that differs only in case, or that
// merely starts with the program's title, is still minimised.
TEST_F(UtilsTest, MinimizeAllSparesTheProgramsOwnToolAndUntitledWindows) {
    struct Case {
        const char* title;
        bool visible;
        bool iconic;
        std::uint32_t exStyle;
        bool minimised;
    };
    const Case cases[] = {
        {"Notepad", true, false, 0, true},
        {"zephLoom", true, false, 0, false},
        {"zephloom", true, false, 0, true},  // the comparison is case-sensitive
        {"zephLoom Advanced Configuration", true, false, 0, true},
        {"", true, false, 0, false},
        {"Hidden", false, false, 0, false},
        {"Palette", true, false, platform::kWsExToolWindow, false},
        {"Already", true, true, 0, false},
    };
    // ids keeps the same order as cases, so the check loop below can pair each window with its
    // case by index.
    std::vector<platform::WindowId> ids;
    for (const auto& c : cases) {
        auto id = sim.AddWindow("AppClass", c.title, 0, {0, 0, 50, 50}, c.visible);
        // AddWindow takes only visibility, so the iconic flag and extended style are written
        // straight into the simulated window afterwards.
        sim.Window(id).iconic = c.iconic;
        sim.Window(id).exStyle = c.exStyle;
        ids.push_back(id);
    }
    // Dropping the setup entries means that only calls made by the helper are left to count
    // against the minimised windows.
    sim.ClearJournal();
    MinimizeAllWindows(sim);
    int minimised = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A window counts only if it is iconic now and was not before. The already-iconic case is
        // iconic on both sides and so yields false.
        bool now = sim.Window(ids[i]).iconic && !cases[i].iconic;
        EXPECT_EQ(now, cases[i].minimised) << cases[i].title;
        minimised += now;
    }
    // The helper may leave exactly one journal entry per window it minimised. With these cases
    // that count is three.
    EXPECT_EQ(sim.Journal().size(), static_cast<std::size_t>(minimised));
}

// Reading the title through a 255-character buffer gives 254 characters. The helper therefore sees
// a cut-off title that matches no spared name, and it minimises the window.
TEST_F(UtilsTest, MinimizeAllComparesOnlyTheFirst254TitleCharacters) {
    auto id = sim.AddWindow("AppClass", std::string(300, 'x'));
    MinimizeAllWindows(sim);
    EXPECT_TRUE(sim.Window(id).iconic);
    EXPECT_EQ(sim.WindowText(id, 255).size(), 254u);
}

// The 100 by 100 square is removed in three overlapping pieces: the left half, a top strip to y 60
// that also covers x 40 to 50 again, and the bottom-right block. Empty must stay false until the
// last piece is gone, so the overlap must not be counted twice.
TEST(RegionTest, SubtractingPiecesLeavesExactlyTheUncoveredArea) {
    Region r({0, 0, 100, 100});
    r.Subtract({0, 0, 50, 100});
    EXPECT_FALSE(r.Empty());
    r.Subtract({40, 0, 100, 60});
    EXPECT_FALSE(r.Empty());
    r.Subtract({50, 60, 100, 100});
    EXPECT_TRUE(r.Empty());
}

// Later windows sit above the target, which spans 100 to 200 on both axes. The left window covers
// only x 100 to 150 and the right window covers x 150 to 200. Together they cover it completely,
// and the target is uncovered again once the right window is hidden or pushed below it.
TEST_F(UtilsTest, CoveredOnlyWhenTheWindowsAboveCoverItCompletely) {
    auto target = sim.AddWindow("Target", "t", 0, {100, 100, 200, 200});
    EXPECT_FALSE(IsWindowCovered(sim, target));
    auto left = sim.AddWindow("Above", "a", 0, {0, 0, 150, 300});
    EXPECT_FALSE(IsWindowCovered(sim, target));
    auto right = sim.AddWindow("Above", "b", 0, {150, 0, 400, 300});
    EXPECT_TRUE(IsWindowCovered(sim, target));
    sim.Window(right).visible = false;  // invisible windows cover nothing
    EXPECT_FALSE(IsWindowCovered(sim, target));
    sim.Window(right).visible = true;
    sim.SendToBottom(right);  // below the target it does not count
    EXPECT_FALSE(IsWindowCovered(sim, target));
    (void)left;
}

// Creating the view alone does not expose the form; Show does. A screen-sized window added
// afterwards lies above the form and hides it again.
TEST_F(UtilsTest, FormIsExposedWhenShownAndNotCovered) {
    ui::Form form(app, "frmMain", "TfrmMain");
    form.SetBounds(10, 10, 122, 20);
    form.CreateView();
    EXPECT_FALSE(IsFormExposed(sim, form));
    form.Show();
    EXPECT_TRUE(IsFormExposed(sim, form));
    sim.AddWindow("Big", "Big", 0, {0, 0, 1280, 800});
    EXPECT_FALSE(IsFormExposed(sim, form));
}

// The client rectangle is relative to the window's origin, so {5,20,95,95} at 100,100 covers x 105
// to 195 and y 120 to 195 on screen. Point 110,130 falls inside it, while 110,110 lies above the
// client top at 120.
TEST_F(UtilsTest, CursorInClientAreaUsesTheClientRectangleOnScreen) {
    auto w = sim.AddWindow("W", "w", 0, {100, 100, 200, 200});
    sim.Window(w).client = {5, 20, 95, 95};
    sim.SetCursorPos({110, 130});
    EXPECT_TRUE(IsCursorInClientArea(sim, w));
    sim.SetCursorPos({110, 110});  // on the caption
    EXPECT_FALSE(IsCursorInClientArea(sim, w));
}

// A 100 ms timer fires at 100, 200 and 300 ms of simulated time, so a 300 ms delay that pumps
// messages sees three ticks. The elapsed time must reach 300 ms and stay below the next 100 ms
// step.
TEST_F(UtilsTest, DelayWithMessagesRunsHandlersAndReturnsWhenTheTimeHasPassed) {
    ui::Form form(app, "frmMain", "TfrmMain");
    auto& t = form.Make<ui::Timer>("tTick");
    int ticks = 0;
    t.OnTimer = [&] { ++ticks; };
    t.SetInterval(100);
    t.SetEnabled(true);
    const auto start = sim.TickCount();
    DelayWithMessages(app, 300);
    EXPECT_GE(sim.TickCount() - start, 300u);
    EXPECT_LT(sim.TickCount() - start, 400u);
    EXPECT_EQ(ticks, 3);
}

// A query matches when it equals either the name after the last backslash or the whole stored
// field, ignoring case. A query that only ends with a process's file name, like dsidebar.exe, is
// rejected.
TEST_F(UtilsTest, ProcessLookupMatchesTheFileNameOrTheWholeFieldWithoutRegardToCase) {
    sim.AddProcess("C:\\Program Files\\Windows Sidebar\\sidebar.exe");
    sim.AddProcess("explorer.exe");
    EXPECT_TRUE(IsProcessRunning(sim, "SIDEBAR.EXE"));
    EXPECT_TRUE(IsProcessRunning(sim, "Explorer.exe"));
    EXPECT_TRUE(IsProcessRunning(sim, "c:\\program files\\windows sidebar\\sidebar.exe"));
    EXPECT_FALSE(IsProcessRunning(sim, "dsidebar.exe"));
}

// Codes 2, 31 and 16 have fixed texts, and the text for 16 contains a carriage return. Every other
// listed code, up to the largest 32-bit value, gets the generic text with the code appended in
// decimal.
TEST(ShellErrorText, KnownCodesHaveTheirTextOthersTheUnknownText) {
    EXPECT_EQ(ShellExecuteErrorText(2), "The specified file was not found.");
    EXPECT_EQ(ShellExecuteErrorText(31), "There is no application associated with the given file name extension.");
    EXPECT_EQ(ShellExecuteErrorText(16),
              "Try to load a second instance of an executable file \rcontaining multiple data segments that were "
              "marked as read-only.");
    for (std::uint32_t code : {1u, 4u, 33u, 42u, 4294967295u})
        EXPECT_EQ(ShellExecuteErrorText(code), "An unknown error has occurred. (" + std::to_string(code) + ")");
}

// The first call finds no Run key, so it must neither create the key nor write a value.
TEST_F(UtilsTest, AutostartWritesTheQuotedPathOnlyWhenTheRunKeyExists) {
    sim.SetExecutablePath("C:\\Program Files\\zephLoom\\zephLoom.exe");
    SetAutostart(sim, sim, true);
    EXPECT_FALSE(sim.RegValueOf(RegRoot::CurrentUser, kRunKey, "zephLoom"));
    EXPECT_FALSE(sim.KeyExists(RegRoot::CurrentUser, kRunKey));

    // Once the key exists, enabling stores the executable path in double quotes under the
    // program's value name, and disabling removes that value again.
    sim.CreateRegKey(RegRoot::CurrentUser, kRunKey);
    SetAutostart(sim, sim, true);
    auto v = sim.RegValueOf(RegRoot::CurrentUser, kRunKey, "zephLoom");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->text, "\"C:\\Program Files\\zephLoom\\zephLoom.exe\"");
    SetAutostart(sim, sim, false);
    EXPECT_FALSE(sim.RegValueOf(RegRoot::CurrentUser, kRunKey, "zephLoom"));
}

// With no command value the result is empty. A quoted command yields the text between the quotes.
// An unquoted one yields the text up to the first space, or the whole text when there is no space.
// The rundll32 form and an empty command both give an empty string.
TEST_F(UtilsTest, DefaultBrowserIsTheExecutablePathOfTheHttpCommand) {
    const char* key = "HTTP\\shell\\open\\command";
    EXPECT_EQ(GetDefaultBrowser(sim), "");
    const std::pair<const char*, const char*> cases[] = {
        {"\"C:\\Program Files\\Browser\\browser.exe\" -url \"%1\"", "C:\\Program Files\\Browser\\browser.exe"},
        {"C:\\App\\browser.exe %1", "C:\\App\\browser.exe"},
        {"C:\\App\\BROWSER.EXE", "C:\\App\\BROWSER.EXE"},
        {"rundll32 url.dll,FileProtocolHandler %1", ""},
        {"", ""},
    };
    for (const auto& [command, expected] : cases) {
        sim.SetRegString(RegRoot::ClassesRoot, key, "", command);
        EXPECT_EQ(GetDefaultBrowser(sim), expected) << command;
    }
}

// Only a www or http prefix counts, in any case, and nothing is required after it. HTTPfoo
// therefore qualifies, while an ftp address or a path that merely contains www does not.
TEST(WebAddress, RecognisesWwwAndHttpPrefixesInAnyCase) {
    EXPECT_TRUE(IsWebAddress("www.example.org"));
    EXPECT_TRUE(IsWebAddress("Https://example.org"));
    EXPECT_TRUE(IsWebAddress("HTTPfoo"));
    EXPECT_FALSE(IsWebAddress("ftp://example.org"));
    EXPECT_FALSE(IsWebAddress("C:\\www.txt"));
}

// The association is found by extension for a file that exists, and a relative name is resolved
// against the given folder. An extension without an association, or a missing file, gives an empty
// string.
TEST_F(UtilsTest, AssociatedExecutableAndVersionAndSize) {
    sim.PutFile("C:\\Docs\\a.txt", "hello");
    sim.PutFile("C:\\Docs\\empty.txt", "");
    sim.PutFile("C:\\Docs\\b.xyz", "?");
    sim.Associate(".txt", "C:\\Windows\\notepad.exe");
    EXPECT_EQ(FindAssociatedExecutable(sim, "a.txt", "C:\\Docs"), "C:\\Windows\\notepad.exe");
    EXPECT_EQ(FindAssociatedExecutable(sim, "C:\\Docs\\b.xyz", ""), "");
    EXPECT_EQ(FindAssociatedExecutable(sim, "missing.txt", ""), "");

    // The version string uses the first three numbers. Part indexes 0 to 3 return the four
    // numbers, and 4 or -1 return empty. Without version data, both helpers return empty.
    sim.SetVersion(platform::VersionNumbers{2, 5, 7, 1234});
    EXPECT_EQ(GetVersionString(sim), "2.5.7");
    const char* parts[] = {"2", "5", "7", "1234", ""};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GetVersionPart(sim, i), parts[i]);
    EXPECT_EQ(GetVersionPart(sim, -1), "");
    sim.SetVersion(std::nullopt);
    EXPECT_EQ(GetVersionString(sim), "");
    EXPECT_EQ(GetVersionPart(sim, 0), "");

    // The size is the byte count, so five for "hello" and 0 for an empty file. A missing file
    // returns -1.
    EXPECT_EQ(FileSizeOf(sim, "C:\\Docs\\a.txt"), 5);
    EXPECT_EQ(FileSizeOf(sim, "C:\\Docs\\empty.txt"), 0);
    EXPECT_EQ(FileSizeOf(sim, "C:\\Docs\\none.txt"), -1);
}

// When the Wow64 query function is unavailable the helper reports false. When the function exists
// but the call fails, the helper throws OsError instead of returning a value.
TEST_F(UtilsTest, Wow64IsFalseWithoutTheFunctionAndRaisesWhenTheCallFails) {
    sim.SetWow64(std::nullopt);
    EXPECT_FALSE(IsWow64(sim));
    sim.SetWow64(true);
    EXPECT_TRUE(IsWow64(sim));
    sim.SetWow64Fails(true);
    EXPECT_THROW(IsWow64(sim), platform::OsError);
}
