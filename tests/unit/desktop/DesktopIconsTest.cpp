// Desktop icons: the list view and the shell flag, Fences' quick-hide with its double click, and the
// decisions of doIcons.
#include <gtest/gtest.h>

#include "DesktopFixture.h"

using namespace zl::desktop;
using platform::Rect;
using platform::RegRoot;
using platform::WindowId;
using zl::TzlActionType;
using zl::test::DesktopFixture;

namespace {

using IconsTest = DesktopFixture;

// The bits 0x0F05 have 0x1000 clear, so the flag reads 0. Setting writes 0x0F05 | 0x1000 = 0x1F05,
// and clearing writes 0x0F05 again, so the other bits survive both writes.
TEST_F(IconsTest, TheShellFlagIsBit0x1000AndTheOtherBitsAreWrittenBackAsRead) {
    sim.SetShellStateBits(0x0000'0F05);
    EXPECT_EQ(GetHideIconsFlag(sim), 0);
    SetHideIconsFlag(sim, true);
    EXPECT_EQ(sim.LastShellStateWritten(), 0x0000'1F05u);
    EXPECT_EQ(GetHideIconsFlag(sim), 1);
    // Setting the flag also stores "HideIcons" 1 under the Explorer advanced key.
    EXPECT_EQ(sim.RegValueOf(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons")->dword, 1u);
    SetHideIconsFlag(sim, false);
    EXPECT_EQ(sim.LastShellStateWritten(), 0x0000'0F05u);
    EXPECT_EQ(GetHideIconsFlag(sim), 0);
}

// The match is a SysListView32 that is a direct child of a SHELLDLL_DefView. Of several matches,
// the one met last in enumeration is returned.
TEST_F(IconsTest, TheListViewFoundIsTheLastInEnumerationOrderAndOnlyDirectChildrenCount) {
    EXPECT_EQ(FindDesktopListView(sim), listView);

    // A second desktop view above Progman: Progman, enumerated later, still wins.
    auto worker = sim.AddWindow("WorkerW", "", 0, {0, 0, kW, kH});
    auto workerView = sim.AddWindow("SHELLDLL_DefView", "", worker);
    auto workerList = sim.AddWindow("SysListView32", "FolderView", workerView);
    // WorkerW was added above Progman, so Progman is still enumerated later and its list view
    // wins.
    EXPECT_EQ(FindDesktopListView(sim), listView);
    // Sent to the bottom, WorkerW becomes the last enumerated, so its list view is found.
    sim.SendToBottom(worker);
    EXPECT_EQ(FindDesktopListView(sim), workerList);

    // A view without a list view, and a list view one level too deep, are not matches.
    sim.RemoveWindow(worker);
    sim.RemoveWindow(progman);
    auto bare = sim.AddWindow("Progman", "", 0);
    sim.AddWindow("SHELLDLL_DefView", "", bare);
    auto deep = sim.AddWindow("Progman", "", 0);
    auto deepView = sim.AddWindow("SHELLDLL_DefView", "", deep);
    // DirectUIHWND puts the list view a level below the view, which does not count.
    auto inner = sim.AddWindow("DirectUIHWND", "", deepView);
    sim.AddWindow("SysListView32", "", inner);
    EXPECT_EQ(FindDesktopListView(sim), platform::kNoWindow);
}

// With Progman gone there is no list view, so SetDesktopIconsVisible journals nothing and the
// shell flag stays 0.
TEST_F(IconsTest, WithoutAListViewNeitherTheWindowNorTheShellFlagIsTouched) {
    sim.RemoveWindow(progman);
    sim.ClearJournal();
    SetDesktopIconsVisible(os(), false);
    EXPECT_TRUE(sim.Journal().empty());
    EXPECT_EQ(GetHideIconsFlag(sim), 0);
}

// Hiding clears the list view's visibility and sets the shell flag; showing reverses both.
TEST_F(IconsTest, TheListViewAndTheShellFlagMoveTogether) {
    SetDesktopIconsVisible(os(), false);
    EXPECT_FALSE(sim.IsVisible(listView));
    EXPECT_EQ(GetHideIconsFlag(sim), 1);
    SetDesktopIconsVisible(os(), true);
    EXPECT_TRUE(sim.IsVisible(listView));
    EXPECT_EQ(GetHideIconsFlag(sim), 0);
}

// The three integer values the program reads and writes in others' keys.
struct IntValue {
    const char* key;
    const char* name;
    // The readers return the DWORD as an int and throw platform::RegistryError on a string value,
    // as the next test checks.
    int (*read)(platform::IRegistry&);
    void (*write)(platform::IRegistry&, int);
};
// All three pairs go through the same checks below.
const IntValue kIntValues[] = {
    {kExplorerAdvancedKey, "HideIcons", ReadHideIcons, WriteHideIcons},
    {kFencesSettingsKey, "QuickHideActive", ReadFencesQuickHide, WriteFencesQuickHide},
    {kSidebarSettingsKey, "ShowGadgets", ReadShowGadgets, WriteShowGadgets},
};

// A missing key or a missing value reads 0, and a write then creates nothing. An existing DWORD,
// here 2, reads as stored and is overwritten. A string under the same name throws instead of
// reading 0.
TEST_F(IconsTest, IntegerValuesReadAs0WhenMissingAndAreWrittenOnlyWhenTheyExist) {
    for (const auto& v : kIntValues) {
        SCOPED_TRACE(v.name);
        sim.DeleteRegKey(RegRoot::CurrentUser, v.key);
        EXPECT_EQ(v.read(sim), 0);
        v.write(sim, 1);
        EXPECT_FALSE(sim.KeyExists(RegRoot::CurrentUser, v.key));

        // Now the key exists but the value does not.
        sim.CreateRegKey(RegRoot::CurrentUser, v.key);
        EXPECT_EQ(v.read(sim), 0);
        v.write(sim, 1);
        EXPECT_FALSE(sim.ValueExists(RegRoot::CurrentUser, v.key, v.name));

        sim.SetRegDword(RegRoot::CurrentUser, v.key, v.name, 2);
        EXPECT_EQ(v.read(sim), 2);
        v.write(sim, 1);
        EXPECT_EQ(v.read(sim), 1);

        sim.SetRegString(RegRoot::CurrentUser, v.key, v.name, "1");
        EXPECT_THROW(v.read(sim), platform::RegistryError);
    }
}

// Fences.exe must sit under the program folder and the Fences key must exist. Any "Disabled"
// value, a DWORD of either 0 or 1 or a string, turns Fences off.
TEST_F(IconsTest, FencesIsActiveWhenInstalledWithItsKeyAndNoDisabledValue) {
    struct Case {
        const char* what;
        bool exe;
        bool key;
        // A text beginning with "dword:" becomes a DWORD of the number after it; any other text is
        // written as a string value.
        std::optional<std::string> disabled;  // "dword:N" or a string
        bool active;
    };
    const Case cases[] = {
        {"not installed", false, true, std::nullopt, false},
        {"no key", true, false, std::nullopt, false},
        {"installed", true, true, std::nullopt, true},
        {"Disabled 0", true, true, std::string("dword:0"), false},
        {"Disabled 1", true, true, std::string("dword:1"), false},
        {"Disabled text", true, true, std::string(""), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::sim::SimWindows s;
        if (c.exe) s.PutFile("C:\\Program Files\\Stardock\\Fences\\Fences.exe", "MZ");
        if (c.key) s.CreateRegKey(RegRoot::CurrentUser, kFencesKey);
        if (c.disabled) {
            if (c.disabled->rfind("dword:", 0) == 0) {
                // substr(6) skips the "dword:" prefix, so "dword:1" writes 1.
                s.SetRegDword(RegRoot::CurrentUser, kFencesKey, "Disabled", std::stoul(c.disabled->substr(6)));
            } else {
                s.SetRegString(RegRoot::CurrentUser, kFencesKey, "Disabled", *c.disabled);
            }
        }
        EXPECT_EQ(IsFencesActive(s, s), c.active);
    }
    // The program folder comes from PROGRAMFILES at the moment of the call.
    InstallFences(0);
    EXPECT_TRUE(IsFencesActive(sim, sim));
    // Pointing PROGRAMFILES at another drive makes Fences.exe unfound, and removing the variable
    // does the same. So the folder is read on every call.
    sim.SetEnv("PROGRAMFILES", "D:\\Apps");
    EXPECT_FALSE(IsFencesActive(sim, sim));
    sim.SetEnv("PROGRAMFILES", std::nullopt);
    EXPECT_FALSE(IsFencesActive(sim, sim));
}

// The pointer goes to the click point, is double-clicked, and returns to where it was; it is then
// nudged 170 down and right, to 270,370, and brought back. x is half the 1280 width. y is 5 below
// the work area's top, counted from the top of the uppermost monitor: 0 + 5 = 5, 30 + 5 = 35, and
// with a monitor reaching 600 above, 0 + 5 + 600 = 605.
TEST_F(IconsTest, TheDoubleClickLandsInTheStripAboveTheWorkAreaAndThePointerComesBack) {
    struct Case {
        const char* what;
        std::vector<Rect> monitors;
        Rect workArea;
        platform::Point click;
    };
    const Case cases[] = {
        {"one monitor", {}, {0, 0, kW, kH - 40}, {640, 5}},
        {"work area below a strip", {}, {0, 30, kW, kH}, {640, 35}},
        {"monitor above the primary", {{0, 0, kW, kH}, {0, -600, 1024, 0}}, {0, 0, kW, kH - 40}, {640, 605}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim.SetMonitors(c.monitors);
        sim.SetWorkAreaRect(c.workArea);
        // A known starting point, so the return moves can be checked.
        sim.SetCursorPos({100, 200});
        sim.ClearJournal();
        const int clicks = sim.MouseClicks();
        ToggleFencesQuickHide(os(), app);
        EXPECT_EQ(sim.MouseClicks() - clicks, 2);
        const auto cursor = JournalOf({"SetCursorPos", "MouseClick"});
        const std::vector<std::string> expected = {
            "SetCursorPos " + std::to_string(c.click.x) + "," + std::to_string(c.click.y),
            "MouseClick " + std::to_string(c.click.x) + "," + std::to_string(c.click.y),
            "MouseClick " + std::to_string(c.click.x) + "," + std::to_string(c.click.y),
            "SetCursorPos 100,200",
            "SetCursorPos 270,370",
            "SetCursorPos 100,200"};
        EXPECT_EQ(cursor, expected);
    }
}

// The work area starts at 20, so the strip ends at 30. Visible, non-minimised windows whose top is
// above that are moved down a pixel at a time from 10 until their top is 30, then put back after
// the click.
TEST_F(IconsTest, WindowsInTheTopStripAreMovedDownForTheClickAndPutBack) {
    sim.SetWorkAreaRect({0, 20, kW, kH});
    auto high = sim.AddWindow("High", "", 0, {100, 0, 500, 300});
    auto edge = sim.AddWindow("Edge", "", 0, {100, 30, 500, 300});  // exactly at WorkAreaTop + 10
    // Created invisible by the last argument, so it is never moved.
    sim.AddWindow("Hidden", "", 0, {100, 0, 500, 300}, false);
    auto minimised = sim.AddWindow("Minimised", "", 0, {100, 0, 500, 300});
    // Marked iconic, so it is skipped like the hidden one.
    sim.Window(minimised).iconic = true;
    // Coordinates that add up to 0 are a window like any other.
    auto zeroSum = sim.AddWindow("Zero", "", 0, {-300, -100, 300, 100});
    sim.ClearJournal();

    const auto start = sim.TickCount();
    ToggleFencesQuickHide(os(), app);
    EXPECT_EQ(sim.TickCount() - start, 300u);  // 200 ms after the click, 100 ms for the nudge

    // A pixel at a time from 10 until the top reaches WorkAreaTop + 10; put back after the click.
    auto highMoves = JournalOf({"MoveWindow High"});
    // Twenty-one steps, tops 10 through 30, plus the move back to 0.
    ASSERT_EQ(highMoves.size(), 22u);
    EXPECT_EQ(highMoves[0], "MoveWindow High 100,10,500,310");
    EXPECT_EQ(highMoves[20], "MoveWindow High 100,30,500,330");
    EXPECT_EQ(highMoves[21], "MoveWindow High 100,0,500,300");
    const auto zeroMoves = JournalOf({"MoveWindow Zero"});
    ASSERT_FALSE(zeroMoves.empty());
    EXPECT_EQ(zeroMoves.back(), "MoveWindow Zero -300,-100,300,100");
    EXPECT_EQ(sim.WindowRect(high), (Rect{100, 0, 500, 300}));
    EXPECT_EQ(sim.WindowRect(zeroSum), (Rect{-300, -100, 300, 100}));
    // The window at the strip's edge is only "put back" where it is; hidden and minimised ones stay out.
    EXPECT_EQ(JournalOf({"MoveWindow Edge"}), std::vector<std::string>{"MoveWindow Edge 100,30,500,300"});
    EXPECT_EQ(sim.WindowRect(edge), (Rect{100, 30, 500, 300}));
    EXPECT_TRUE(JournalOf({"MoveWindow Hidden", "MoveWindow Minimised"}).empty());
    // Put back in reverse z-order, after the double click.
    const auto order = JournalOf({"MoveWindow High 100,0,", "MoveWindow Zero -300,-100", "MouseClick"});
    // The click is at the work area's top of 20, plus 5.
    const std::vector<std::string> expected = {"MouseClick 640,25", "MouseClick 640,25",
                                               "MoveWindow High 100,0,500,300", "MoveWindow Zero -300,-100,300,100"};
    EXPECT_EQ(order, expected);
}

// Sixteen windows sit in the strip with top 0. Each is inserted at the front, so index 0 is the
// last one added. Only the first kMaxSavedWindows by that order return to 0; the rest stay at 10,
// the strip's edge with the fixture's work area top of 0.
TEST_F(IconsTest, OnlyTheFirst15WindowsInZOrderArePutBack) {
    sim.RemoveWindow(progman);  // the desktop itself would be one more window in the strip
    std::vector<WindowId> windows;
    // Each window is offset 10 pixels to the right so the rectangles differ.
    for (int i = 0; i < 16; ++i) windows.insert(windows.begin(), sim.AddWindow("App", "w", 0, {10 * i, 0, 10 * i + 200, 100}));
    ToggleFencesQuickHide(os(), app);
    for (std::size_t i = 0; i < windows.size(); ++i)
        EXPECT_EQ(sim.WindowRect(windows[i]).top, i < kMaxSavedWindows ? 0 : 10) << "window " << i << " in z-order";
}

// With the taskbar at the top, it is hidden and the work area is widened to the whole screen, both
// twice. The double click follows at 640,2, and then the taskbar is shown (5). It ends visible and
// enabled even when it was hidden before the call.
TEST_F(IconsTest, ATaskbarAtTheTopIsHiddenForTheClickAndShownAgain300msLater) {
    for (bool visibleBefore : {true, false}) {
        SCOPED_TRACE(visibleBefore ? "visible before" : "hidden before");
        // Only the rectangle is moved; the work area is set separately on the next lines.
        sim.Window(taskbar).rect = {0, 0, kW, 40};
        sim.Window(taskbar).visible = visibleBefore;
        sim.SetWorkAreaRect({0, 40, kW, kH});
        sim.SetCursorPos({700, 500});
        sim.ClearJournal();
        const auto startTick = sim.TickCount();
        ToggleFencesQuickHide(os(), app);
        EXPECT_EQ(sim.TickCount() - startTick, 600u);  // 300 ms with the taskbar away, 200 and 100 after
        EXPECT_TRUE(sim.IsVisible(taskbar));
        EXPECT_TRUE(sim.IsEnabled(taskbar));
        const auto order = JournalOf({"ShowWindow Shell_TrayWnd", "MouseClick", "SetWorkArea"});
        const std::vector<std::string> expected = {
            "ShowWindow Shell_TrayWnd 0", "SetWorkArea 0,0,1280,800 2",  // clearing the strip
            "ShowWindow Shell_TrayWnd 0", "SetWorkArea 0,0,1280,800 2",  // the click
            "MouseClick 640,2",          "MouseClick 640,2",
            "ShowWindow Shell_TrayWnd 5"};
        EXPECT_EQ(order, expected);
    }
}

// With quick-hide 1, two clicks toggle Fences and 0 is written. A second call, now reading 0,
// clicks nothing. Without Fences the list view is shown directly, no SetShellState is journaled,
// and "HideIcons" becomes 0.
TEST_F(IconsTest, AtExitFencesQuickHideIsSwitchedOffOrTheListViewShownWithoutTheShellFlag) {
    // Fences hiding the icons: toggled and written 0.
    InstallFences(1);
    ShowIconsAtExit(os(), app);
    EXPECT_EQ(sim.MouseClicks(), 2);
    EXPECT_EQ(ReadFencesQuickHide(sim), 0);
    // Fences not hiding them: nothing.
    ShowIconsAtExit(os(), app);
    EXPECT_EQ(sim.MouseClicks(), 2);

    // Without Fences: the list view is shown, the shell flag stays, "HideIcons" becomes 0.
    sim.DeleteRegKey(RegRoot::CurrentUser, kFencesKey);
    sim.Window(listView).visible = false;
    sim.SetRegDword(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons", 1);
    sim.ClearJournal();
    ShowIconsAtExit(os(), app);
    EXPECT_TRUE(sim.IsVisible(listView));
    EXPECT_TRUE(JournalOf({"SetShellState"}).empty());
    EXPECT_EQ(ReadHideIcons(sim), 0);
    // Written also when there is no list view.
    sim.RemoveWindow(progman);
    sim.SetRegDword(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons", 1);
    ShowIconsAtExit(os(), app);
    EXPECT_EQ(ReadHideIcons(sim), 0);
}

// ---------------- doIcons ----------------

struct DoIconsTest : DesktopFixture {
    // A state no row of these tests sets, so a row that leaves it did no state change.
    static constexpr int kUnchanged = 7;
    zl::TfrmMain* m = nullptr;
    void SetUp() override {
        m = &StartProgram();
        // Overwrites whatever the start computed, after the start and before the journal is
        // cleared.
        m->svc.elements.STATE_ICONS = kUnchanged;
        sim.ClearJournal();
    }
};

// Without Fences the shell flag decides. Hide acts only when the flag is 0, show only when it is
// 1, and toggle always acts. Acting moves the list view and the flag together and sets the state
// to 1 when shown and 0 when hidden.
TEST_F(DoIconsTest, TheListViewMechanismFollowsTheShellFlag) {
    struct Case {
        TzlActionType action;
        int flag;
        std::optional<bool> shown;  // the list view's new visibility; nullopt: no work
        int state;
    };
    const Case cases[] = {
        {zl::zlacHide, 0, false, 0},           {zl::zlacHide, 1, std::nullopt, kUnchanged},
        {zl::zlacShow, 1, true, 1},            {zl::zlacShow, 0, std::nullopt, kUnchanged},
        {zl::zlacToggle, 1, true, 1},          {zl::zlacToggle, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " flag " << c.flag);
        SetHideIconsFlag(sim, c.flag == 1);
        // The list view is in the opposite state to the one the work would give, to see the work.
        sim.Window(listView).visible = c.shown ? !*c.shown : (c.flag == 1);
        const bool before = sim.IsVisible(listView);
        m->svc.elements.STATE_ICONS = kUnchanged;
        sim.ClearJournal();
        m->svc.elements.doIcons(c.action);
        EXPECT_EQ(sim.IsVisible(listView), c.shown.value_or(before));
        // The expected flag is the opposite of the new visibility, or the old flag when no work
        // was done.
        EXPECT_EQ(GetHideIconsFlag(sim), c.shown ? (*c.shown ? 0 : 1) : c.flag);
        EXPECT_EQ(m->svc.elements.STATE_ICONS, c.state);
        // The application's own window is hidden, shown and hidden first in every case.
        const std::vector<std::string> appWindow = {"ShowApplicationWindow 0", "ShowApplicationWindow 1",
                                                    "ShowApplicationWindow 0"};
        EXPECT_EQ(JournalOf({"ShowApplicationWindow"}), appWindow);
        EXPECT_EQ(sim.Journal().front(), "ShowApplicationWindow 0");
        EXPECT_EQ(sim.MouseClicks(), 0);
        EXPECT_TRUE(m->btnIcons->Enabled());
        // The button is enabled and the cursor is back to default after every row, with work or
        // without.
        EXPECT_EQ(app.ScreenCursor(), ui::Cursor::Default);
    }
}

// With Fences active, QuickHideActive decides, and a missing value reads 0. Hide acts only on 0
// and writes 1; show acts only on 1 and writes 0. Toggle treats anything but 1, such as 2, as
// shown. Acting means two clicks, and it sets the state to 0 when hiding and 1 when showing.
TEST_F(DoIconsTest, WithFencesActiveTheQuickHideValueDecides) {
    struct Case {
        TzlActionType action;
        std::optional<std::uint32_t> quickHide;  // nullopt: no value
        bool clicked;
        std::optional<std::uint32_t> written;  // the value afterwards
        int state;
    };
    const Case cases[] = {
        {zl::zlacHide, 0, true, 1, 0},
        {zl::zlacHide, 1, false, 1, kUnchanged},
        {zl::zlacHide, 2, false, 2, kUnchanged},
        {zl::zlacShow, 1, true, 0, 1},
        {zl::zlacShow, 0, false, 0, kUnchanged},
        {zl::zlacShow, 2, false, 2, kUnchanged},
        {zl::zlacToggle, 1, true, 0, 1},
        {zl::zlacToggle, 0, true, 1, 0},
        {zl::zlacToggle, 2, true, 1, 0},
        {zl::zlacToggle, std::nullopt, true, std::nullopt, 0},
        {zl::zlacHide, std::nullopt, true, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " quick-hide "
                                        << (c.quickHide ? std::to_string(*c.quickHide) : "missing"));
        // The settings key is deleted so that each row's value, or its absence, comes only from
        // InstallFences.
        sim.DeleteRegKey(RegRoot::CurrentUser, kFencesSettingsKey);
        InstallFences(c.quickHide);
        m->svc.elements.STATE_ICONS = kUnchanged;
        const int clicks = sim.MouseClicks();
        sim.ClearJournal();
        m->svc.elements.doIcons(c.action);
        EXPECT_EQ(sim.MouseClicks() - clicks, c.clicked ? 2 : 0);
        auto v = sim.RegValueOf(RegRoot::CurrentUser, kFencesSettingsKey, "QuickHideActive");
        // A missing value stays missing, since the writers only write values that already exist.
        EXPECT_EQ(v ? std::optional<std::uint32_t>(v->dword) : std::nullopt, c.written);
        EXPECT_EQ(m->svc.elements.STATE_ICONS, c.state);
        // The list view and the shell flag are Fences' business now.
        EXPECT_TRUE(JournalOf({"SetShellState", "ShowWindow SysListView32"}).empty());
    }
}

// With either Disabled value, doIcons falls back to the list view: no clicks, the list view hidden
// and the state 0.
TEST_F(DoIconsTest, FencesWithADisabledValueLeavesTheIconsToTheListView) {
    for (std::uint32_t disabled : {0u, 1u}) {
        InstallFences(0);
        sim.SetRegDword(RegRoot::CurrentUser, kFencesKey, "Disabled", disabled);
        SetHideIconsFlag(sim, false);
        m->svc.elements.doIcons(zl::zlacHide);
        EXPECT_EQ(sim.MouseClicks(), 0);
        EXPECT_FALSE(sim.IsVisible(listView));
        EXPECT_EQ(m->svc.elements.STATE_ICONS, 0);
        // Shown again so that the next pass starts with the icons visible.
        m->svc.elements.doIcons(zl::zlacShow);
    }
}

// A string read as a DWORD throws. Dispatch passes the exception to the OnException hook, and its
// description names the value. The button comes back enabled, the cursor returns to default, and
// the state is untouched.
TEST_F(DoIconsTest, AValueOfTheWrongTypeReachesTheExceptionHookAndTheButtonComesBack) {
    std::vector<std::string> failures;
    app.OnException = [&](std::exception_ptr e) { failures.push_back(ui::DescribeException(e)); };
    // The keys are created without the value, which the next line then sets as a string.
    InstallFences(std::nullopt);
    sim.SetRegString(RegRoot::CurrentUser, kFencesSettingsKey, "QuickHideActive", "1");
    app.Dispatch([&] { m->svc.elements.doIcons(zl::zlacToggle); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("QuickHideActive"), std::string::npos);
    EXPECT_TRUE(m->btnIcons->Enabled());
    EXPECT_EQ(app.ScreenCursor(), ui::Cursor::Default);
    EXPECT_EQ(m->svc.elements.STATE_ICONS, kUnchanged);

    // The same for the state read back after a message.
    sim.DeleteRegKey(RegRoot::CurrentUser, kFencesKey);
    // With the Fences key gone, the refresh reads "HideIcons", here a string, from the Explorer
    // key.
    sim.SetRegString(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons", "0");
    app.Dispatch([&] { m->svc.elements.RefreshDesktopState(); });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[1].find("HideIcons"), std::string::npos);
    // Both failures went to the hook, so none is left among the unhandled ones.
    EXPECT_TRUE(app.UnhandledFailures().empty());
}

}  // namespace
