// The wallpaper (classic and Active Desktop), the desktop colour, doBackground and the colour selector.
#include <gtest/gtest.h>

#include "DesktopFixture.h"

using namespace zl::desktop;
using platform::RegRoot;
using zl::test::DesktopFixture;

namespace {

// Helper that turns Active Desktop on by placing an Internet Explorer_Server window inside defView
// and giving the object a tiled ad.jpg wallpaper.
struct WallpaperTest : DesktopFixture {
    void ActiveDesktopOn() {
        auto ie = sim.AddWindow("Internet Explorer_Server", "", defView);
        (void)ie;
        sim.ActiveDesktop().wallpaper = "C:\\Windows\\Web\\ad.jpg";
        sim.ActiveDesktop().style = platform::kWpStyleTile;
    }
};

// Detection needs the browser window inside Progman's view. One placed directly under Progman is
// not enough, and removing Progman turns detection off again.
TEST_F(WallpaperTest, ActiveDesktopIsOnWhenProgmansViewHoldsABrowserWindow) {
    EXPECT_FALSE(IsActiveDesktopOn(sim));
    auto stray = sim.AddWindow("Internet Explorer_Server", "", progman);  // not inside the view
    EXPECT_FALSE(IsActiveDesktopOn(sim));
    sim.RemoveWindow(stray);
    ActiveDesktopOn();
    EXPECT_TRUE(IsActiveDesktopOn(sim));
    sim.RemoveWindow(progman);
    EXPECT_FALSE(IsActiveDesktopOn(sim));
}

// TileWallpaper and WallpaperStyle are read as integers, with " 1 " counting as 1. Tile 1 wins;
// otherwise style 2, 6 and 10 give stretch, fit and fill. Anything else falls back to centre,
// including 1, 22, unparsable text, binary values and missing values.
TEST_F(WallpaperTest, TheClassicStyleIsReadFromTheTwoValuesAsIntegers) {
    struct Value {
        enum { Missing, Text, Number, Bytes } kind;
        const char* text = "";
        std::uint32_t number = 0;
    };
    struct Case {
        Value tile, style;
        zl::TWallpaperStyle expected;
    };
    using V = Value;
    const Case cases[] = {
        {{V::Text, "0"}, {V::Text, "0"}, zl::wsCenterW},
        {{V::Text, "1"}, {V::Text, "2"}, zl::wsTileW},
        {{V::Text, "0"}, {V::Text, "2"}, zl::wsStretchW},
        {{V::Text, "0"}, {V::Text, "6"}, zl::wsFitW},
        {{V::Text, "0"}, {V::Text, "10"}, zl::wsFillW},
        {{V::Text, "0"}, {V::Text, "1"}, zl::wsCenterW},
        {{V::Text, "0"}, {V::Text, "22"}, zl::wsCenterW},
        {{V::Number, "", 1}, {V::Text, "2"}, zl::wsTileW},
        {{V::Missing}, {V::Number, "", 10}, zl::wsFillW},
        {{V::Text, " 1 "}, {V::Missing}, zl::wsTileW},
        {{V::Text, "yes"}, {V::Text, "2x"}, zl::wsCenterW},
        {{V::Bytes, "\x01"}, {V::Bytes, "\x02"}, zl::wsCenterW},
        {{V::Missing}, {V::Missing}, zl::wsCenterW},
    };
    // Deletes the value first so each case starts from nothing, then writes it with the case's
    // type; Missing leaves it deleted.
    auto put = [&](const char* name, const Value& v) {
        auto path = std::string(kDesktopKey);
        sim.DeleteValue(RegRoot::CurrentUser, path, name);
        switch (v.kind) {
            case V::Missing: break;
            case V::Text: sim.SetRegString(RegRoot::CurrentUser, path, name, v.text); break;
            case V::Number: sim.SetRegDword(RegRoot::CurrentUser, path, name, v.number); break;
            case V::Bytes: sim.SetRegBinary(RegRoot::CurrentUser, path, name, v.text); break;
        }
    };
    int i = 0;
    for (const auto& c : cases) {
        // The cases carry no names, so the index identifies a failing one.
        SCOPED_TRACE(testing::Message() << "case " << i++);
        put("TileWallpaper", c.tile);
        put("WallpaperStyle", c.style);
        EXPECT_EQ(GetWallpaperOrientation(os()), c.expected);
    }
}

// Through the Active Desktop object only centre, tile and stretch are recognised; 3, 6 and other
// styles read as centre. When the object answers not implemented, the path and style come from the
// registry. When the object cannot be created, GetWallpaper throws OsError.
TEST_F(WallpaperTest, ActiveDesktopStylesMapToThreeChoicesAndARefusalFallsBackToTheRegistry) {
    ActiveDesktopOn();
    const std::pair<std::uint32_t, zl::TWallpaperStyle> cases[] = {
        {platform::kWpStyleCenter, zl::wsCenterW},
        {platform::kWpStyleTile, zl::wsTileW},
        {platform::kWpStyleStretch, zl::wsStretchW},
        {3, zl::wsCenterW},
        {6, zl::wsCenterW},
    };
    for (auto [style, expected] : cases) {
        sim.ActiveDesktop().style = style;
        EXPECT_EQ(GetWallpaperOrientation(os()), expected) << style;
    }
    EXPECT_EQ(GetWallpaper(os()), "C:\\Windows\\Web\\ad.jpg");

    // Wine's object answers "not implemented": the registry's values hold the same setting.
    sim.ActiveDesktop().implemented = false;
    EXPECT_EQ(GetWallpaper(os()), "C:\\Windows\\Web\\lake.jpg");
    EXPECT_EQ(GetWallpaperOrientation(os()), zl::wsStretchW);

    // An object that cannot be created is a failure of its own.
    sim.ActiveDesktop().creatable = false;
    EXPECT_THROW(GetWallpaper(os()), platform::OsError);
}

// The classic path is the Wallpaper registry value; a missing value gives an empty string, not an
// error.
TEST_F(WallpaperTest, ClassicWallpaperIsReadFromTheRegistryEmptyWhenMissing) {
    EXPECT_EQ(GetWallpaper(os()), "C:\\Windows\\Web\\lake.jpg");
    sim.DeleteValue(RegRoot::CurrentUser, kDesktopKey, "Wallpaper");
    EXPECT_EQ(GetWallpaper(os()), "");
}

// With false as the first argument nothing reaches the journal, whether Active Desktop is off or
// on.
TEST_F(WallpaperTest, NothingIsWrittenBeforeTheProgramChangedTheWallpaper) {
    SetWallpaper(os(), false, "", zl::wsStretchW);
    ActiveDesktopOn();
    SetWallpaper(os(), false, "", zl::wsStretchW);
    EXPECT_TRUE(sim.Journal().empty());
}

// The two values are written only if both already exist and the style is one of the five known
// ones. The writes mirror the reading rules: tile 1/0, stretch 0/2, fill 0/10, fit 0/6, centre
// 0/0.
TEST_F(WallpaperTest, StylesAreWrittenOnlyWhenBothValuesExistAndTheStyleIsKnown) {
    struct Case {
        const char* what;
        bool tile, style;
        int wallpaperStyle;
        std::vector<std::string> writes;
    };
    const std::string key = std::string("RegWrite HKCU\\") + kDesktopKey + " ";
    const Case cases[] = {
        {"stretch", true, true, zl::wsStretchW, {key + "TileWallpaper=0", key + "WallpaperStyle=2"}},
        {"tile", true, true, zl::wsTileW, {key + "TileWallpaper=1", key + "WallpaperStyle=0"}},
        {"fill", true, true, zl::wsFillW, {key + "TileWallpaper=0", key + "WallpaperStyle=10"}},
        {"fit", true, true, zl::wsFitW, {key + "TileWallpaper=0", key + "WallpaperStyle=6"}},
        {"centre", true, true, zl::wsCenterW, {key + "TileWallpaper=0", key + "WallpaperStyle=0"}},
        {"no TileWallpaper", false, true, zl::wsStretchW, {}},
        {"no WallpaperStyle", true, false, zl::wsStretchW, {}},
        {"unknown style", true, true, 7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Deleting and recreating the key empties it, so only the values the case asks for exist.
        sim.DeleteRegKey(RegRoot::CurrentUser, kDesktopKey);
        sim.CreateRegKey(RegRoot::CurrentUser, kDesktopKey);
        if (c.tile) sim.SetRegString(RegRoot::CurrentUser, kDesktopKey, "TileWallpaper", "x");
        if (c.style) sim.SetRegString(RegRoot::CurrentUser, kDesktopKey, "WallpaperStyle", "x");
        sim.ClearJournal();
        // 7 is cast to the enum as a value outside the five known styles.
        SetWallpaper(os(), true, "C:\\pic.bmp", static_cast<zl::TWallpaperStyle>(c.wallpaperStyle));
        EXPECT_EQ(JournalOf({"RegWrite"}), c.writes);
        // The wallpaper itself is set in every case, broadcast but not written to the profile.
        EXPECT_EQ(JournalOf({"SetDeskWallpaper"}), std::vector<std::string>{"SetDeskWallpaper C:\\pic.bmp 2"});
    }
    // Without the key nothing is created.
    sim.DeleteRegKey(RegRoot::CurrentUser, kDesktopKey);
    // Without the Desktop key, SetWallpaper writes no values and does not create the key.
    SetWallpaper(os(), true, "", zl::wsStretchW);
    EXPECT_FALSE(sim.KeyExists(RegRoot::CurrentUser, kDesktopKey));
}

// With Active Desktop on, the object gets the 307-character path cut to 259 characters plus apply
// flags 0x0F, and no system-parameter call is made. When the object refuses, SetDeskWallpaper gets
// the full path.
TEST_F(WallpaperTest, ActiveDesktopTakesAPathCutTo259CharactersAndAppliesEverything) {
    ActiveDesktopOn();
    const std::string longPath = "C:\\" + std::string(300, 'w') + ".jpg";
    SetWallpaper(os(), true, longPath, zl::wsCenterW);
    EXPECT_EQ(sim.ActiveDesktop().wallpaper, longPath.substr(0, 259));
    EXPECT_EQ(sim.ActiveDesktop().lastApplyFlags, 0x0Fu);
    EXPECT_TRUE(JournalOf({"SetDeskWallpaper"}).empty());

    // Refused by the object: the system parameter sets it, with the whole path.
    sim.ActiveDesktop().implemented = false;
    sim.ClearJournal();
    SetWallpaper(os(), true, longPath, zl::wsCenterW);
    EXPECT_EQ(JournalOf({"SetDeskWallpaper"}), std::vector<std::string>{"SetDeskWallpaper " + longPath + " 2"});
}

// CutToWideChars counts UTF-16 units: é is one unit and U+1F600 is two. A limit of 2 on "a" +
// smile therefore keeps only "a" rather than half of the pair, while 3 keeps both.
TEST_F(WallpaperTest, PathsAreCutByUtf16UnitsNeverInsideACharacter) {
    const std::string e = "\xC3\xA9";            // é: two bytes, one unit
    const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600: four bytes, two units
    EXPECT_EQ(CutToWideChars("abc", 2), "ab");
    EXPECT_EQ(CutToWideChars(e + e + e, 2), e + e);
    EXPECT_EQ(CutToWideChars("a" + smile, 2), "a");
    EXPECT_EQ(CutToWideChars("a" + smile, 3), "a" + smile);
    // The 259 ASCII characters fill the limit, so the trailing é is dropped.
    EXPECT_EQ(CutToWideChars(std::string(259, 'x') + e, 259), std::string(259, 'x'));
}

// ---------------- doBackground and the colour selector ----------------

struct DoBackgroundTest : DesktopFixture {
    // Fixture that sets WallpaperStyle 6, so the start snapshot records fit, and sets a selector
    // colour while Starting is true, so it counts as restored rather than picked.
    zl::TfrmMain* m = nullptr;
    void SetUp() override {
        sim.SetRegString(RegRoot::CurrentUser, kDesktopKey, "WallpaperStyle", "6");
        m = &StartProgram();
        // The user's plain colour, as the settings restore it while the program starts.
        const bool starting = prog->Starting;
        // Starting is forced on only around the set and then put back, because a pick made outside
        // the start paints the desktop, as a later test shows.
        prog->Starting = true;
        m->sColorSelect1->SetColorValue(0x00112233);
        prog->Starting = starting;
        sim.ClearJournal();
    }
    // The journal entries that change the background, in their order.
    std::vector<std::string> Work() {
        return JournalOf({"SetDeskWallpaper", "SetSysColor", "RegWrite", "ShellCopy", "ActiveDesktop"});
    }
};

// At the start the background counts as shown (1), and the selector stays disabled until the
// background is off.
TEST_F(DoBackgroundTest, TheSnapshotHoldsTheWallpaperItsStyleAndTheColour) {
    EXPECT_EQ(m->svc.elements.WallpaperAtStart, "C:\\Windows\\Web\\lake.jpg");
    EXPECT_EQ(m->svc.elements.WallpaperOrientationAtStart, zl::wsFitW);
    EXPECT_EQ(m->svc.elements.DesktopBGcolorAtStart, 0x00A0B0C0u);
    EXPECT_EQ(m->svc.elements.STATE_BACKGROUND, 1);
    EXPECT_FALSE(m->sColorSelect1->Enabled());
}

// Turning the background off writes tile 0 and style 2, sets an empty wallpaper and paints the
// selector's colour 0x112233, not the start colour. It also sets WallpaperChanged, so a later
// restore rewrites the wallpaper.
TEST_F(DoBackgroundTest, SwitchingOffRemovesTheWallpaperAndPaintsTheChosenColour) {
    const std::string key = std::string("RegWrite HKCU\\") + kDesktopKey + " ";
    m->svc.elements.doBackground(zl::zlacToggle);
    const std::vector<std::string> off = {key + "TileWallpaper=0", key + "WallpaperStyle=2", "SetDeskWallpaper  2",
                                          "SetSysColor 1 0x112233"};
    EXPECT_EQ(Work(), off);
    EXPECT_EQ(m->svc.elements.STATE_BACKGROUND, 0);
    EXPECT_TRUE(prog->elements.WallpaperChanged);
    EXPECT_TRUE(m->sColorSelect1->Enabled());
    EXPECT_TRUE(m->btnBackground->Enabled());
}

// Show and toggle-on do the same steps in different orders. Show writes the wallpaper with its
// start style, fit (6), first and the start colour last; toggle starts with the colour.
TEST_F(DoBackgroundTest, ShowingPutsWallpaperAndColourBackInTwoOrders) {
    const std::string key = std::string("RegWrite HKCU\\") + kDesktopKey + " ";
    const std::vector<std::string> wallpaper = {key + "TileWallpaper=0", key + "WallpaperStyle=6",
                                                "SetDeskWallpaper C:\\Windows\\Web\\lake.jpg 2"};
    const std::string colour = "SetSysColor 1 0xA0B0C0";
    // Order A (show): wallpaper, then colour.
    m->svc.elements.doBackground(zl::zlacHide);
    sim.ClearJournal();
    m->svc.elements.doBackground(zl::zlacShow);
    auto expectedA = wallpaper;
    expectedA.push_back(colour);
    EXPECT_EQ(Work(), expectedA);
    EXPECT_EQ(m->svc.elements.STATE_BACKGROUND, 1);
    EXPECT_FALSE(m->sColorSelect1->Enabled());
    // Order B (toggle): colour, then wallpaper.
    m->svc.elements.doBackground(zl::zlacHide);
    sim.ClearJournal();
    m->svc.elements.doBackground(zl::zlacToggle);
    std::vector<std::string> expectedB = {colour};
    expectedB.insert(expectedB.end(), wallpaper.begin(), wallpaper.end());
    EXPECT_EQ(Work(), expectedB);
}

// Without WallpaperChanged, showing writes only the start colour.
TEST_F(DoBackgroundTest, ShowingAnUntouchedBackgroundOnlySetsTheStartColour) {
    m->svc.elements.doBackground(zl::zlacShow);
    EXPECT_EQ(Work(), std::vector<std::string>{"SetSysColor 1 0xA0B0C0"});
}

// A 50 ms timer hides the taskbar during the switch. With auto-hide on, doBackground takes 200
// ticks and the taskbar is visible afterwards. Without auto-hide no time passes, and the taskbar
// stays hidden once the timer fires.
TEST_F(DoBackgroundTest, AnAutoHideTaskbarThatChangedDuringTheSwitchIsPutBack) {
    // Something (the shell's auto-hide) hides the taskbar while the desktop is redrawn.
    auto& flicker = m->Make<ui::Timer>("tFlicker");
    flicker.SetInterval(50);
    flicker.OnTimer = [&] {
        sim.Window(taskbar).visible = false;
        flicker.SetEnabled(false);
    };
    for (bool autoHide : {false, true}) {
        SCOPED_TRACE(autoHide ? "auto-hide" : "always shown");
        sim.Window(taskbar).visible = true;
        sim.SetAppBarState(autoHide ? platform::kAbsAutoHide : 0);
        flicker.SetEnabled(true);
        const auto start = sim.TickCount();
        m->svc.elements.doBackground(zl::zlacToggle);
        // Virtual time advances only on the auto-hide path, by 200 ms, long enough for the 50 ms
        // timer to fire inside the switch.
        EXPECT_EQ(sim.TickCount() - start, autoHide ? 200u : 0u);
        if (autoHide) {
            EXPECT_TRUE(sim.IsVisible(taskbar));
        } else {
            host.RunFor(100);  // the timer fires later; nothing puts the taskbar back
            EXPECT_FALSE(sim.IsVisible(taskbar));
        }
    }
}

// Outside the start a pick paints the colour at once. After the program has hidden the background,
// a pick also writes centre style (0/0) and an empty wallpaper after the colour.
TEST_F(DoBackgroundTest, APickedColourIsPaintedAndClearsTheWallpaperOnlyAfterTheProgramChangedIt) {
    prog->Starting = false;
    m->sColorSelect1->SetColorValue(0x00445566);
    EXPECT_EQ(Work(), std::vector<std::string>{"SetSysColor 1 0x445566"});
    EXPECT_TRUE(m->sColorSelect1->Enabled());
    EXPECT_EQ(app.ScreenCursor(), ui::Cursor::Default);

    m->svc.elements.doBackground(zl::zlacHide);
    sim.ClearJournal();
    m->sColorSelect1->SetColorValue(0x00778899);
    const std::string key = std::string("RegWrite HKCU\\") + kDesktopKey + " ";
    const std::vector<std::string> picked = {"SetSysColor 1 0x778899", key + "TileWallpaper=0",
                                             key + "WallpaperStyle=0", "SetDeskWallpaper  2"};
    EXPECT_EQ(Work(), picked);

    // While the program starts, a restored selector colour is not a pick.
    prog->Starting = true;
    // Cleared so that an empty journal proves the restored colour caused no work.
    sim.ClearJournal();
    m->sColorSelect1->SetColorValue(0x00010203);
    EXPECT_TRUE(Work().empty());
}

// Opening the selector drops both stay-on-top windows to normal style and puts them at the bottom,
// toolbar first. A pick restores StayOnTop on both.
TEST_F(DoBackgroundTest, TheColourDialogOpensWithTheProgramsWindowsBehindEverything) {
    m->chkStayOnTop->SetChecked(true);
    m->SetStyle(ui::FormStyle::StayOnTop);
    m->Show();
    prog->frmAdvSettings->Show();
    prog->frmAdvSettings->SetStyle(ui::FormStyle::StayOnTop);
    prog->Starting = false;
    m->svc.elements.doBackground(zl::zlacHide);  // the selector takes clicks only while the original background is off
    sim.ClearJournal();
    m->sColorSelect1->UserMouseDown({});
    EXPECT_EQ(m->Style(), ui::FormStyle::Normal);
    EXPECT_EQ(prog->frmAdvSettings->Style(), ui::FormStyle::Normal);
    EXPECT_EQ(JournalOf({"PutWindowAtBottom"}),
              (std::vector<std::string>{"PutWindowAtBottom TfrmMain", "PutWindowAtBottom TfrmAdvSettings"}));
    // The pick undoes it.
    m->sColorSelect1->SetColorValue(0x00445566);
    EXPECT_EQ(m->Style(), ui::FormStyle::StayOnTop);
    EXPECT_EQ(prog->frmAdvSettings->Style(), ui::FormStyle::StayOnTop);
}

}  // namespace
