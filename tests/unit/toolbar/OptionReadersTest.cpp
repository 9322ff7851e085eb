// The features that act on a setting of the dialog read it from the program's options: an option
// changed while the dialog's control keeps its designed value changes what the feature does, and
// without the dialog each feature acts as it did before the dialog existed.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ToolbarFixture.h"

using zl::config::Options;
using zl::test::ToolbarFixture;

namespace {

// Declared ahead so that a Reader's act function can take the fixture by reference, while the
// fixture's parameter type in turn names Reader.
struct OptionReadersTest;

// One row of the table: a feature that reads one option, how to change that option, how to run the
// feature, and the report expected in each of the two cases.
struct Reader {
    const char* name;
    // Changes one option away from the value the dialog's control is designed with.
    std::function<void(Options&)> change;
    // Runs the feature; says what it did.
    std::function<std::string(OptionReadersTest&)> act;
    // asDesigned is what act reports when the options keep the values the dialog's creation gave
    // them; changed is what it reports after change has run.
    std::string asDesigned;
    std::string changed;
};

// Parameterised by a Reader and a flag; the flag says whether the reader's change is applied to
// the options before the feature runs.
struct OptionReadersTest : ToolbarFixture, ::testing::WithParamInterface<std::tuple<Reader, bool>> {
    // Icons, gadgets, taskbar and background (1 shown), and whether a window was minimised.
    std::string CleanDesktop() {
        // The taskbar is made visible first so that Clean Desktop has a taskbar to hide, and an
        // editor window is added so that the minimise step can be seen through IsIconic.
        sim.Window(taskbar).visible = true;
        const auto editor = sim.AddWindow("Notepad", "notes.txt - Notepad", 0, {100, 100, 500, 400});
        m->btnCleanDesktop->UserMouseUp(Left());
        // The element states are read from the program after the click; a trailing ", minimised"
        // appears only when the editor window was minimised.
        const auto& e = prog->elements;
        return "icons " + std::to_string(e.STATE_ICONS) + ", gadgets " + std::to_string(e.STATE_GADGETS) +
               ", taskbar " + std::to_string(e.STATE_TASKBAR) + ", background " +
               std::to_string(e.STATE_BACKGROUND) + (sim.IsIconic(editor) ? ", minimised" : "");
    }
    // The toolbar after the pointer has been away for the designed five seconds.
    std::string Idle() {
        // The Pump gives the idle moment that starts the countdown, and 5000 ms is exactly the
        // designed interval, so the timer fires once; the alpha is 255 minus the transparency,
        // e.g. 40 gives 215 and 100 gives 155.
        PointerAway();
        host.Pump();
        host.RunFor(5000);
        return "alpha " + std::to_string(m->AlphaBlendValue()) + (m->Collapsed ? ", collapsed" : "");
    }
    // The power calls of one click on the Exit Windows button.
    std::string ExitWindowsClick() {
        // The journal is cleared so that only this click's calls are collected; rfind with
        // position 0 keeps only the entries that start with one of the two power call names,
        // joined without separators.
        sim.ClearJournal();
        m->btnShutdownClick();
        std::string calls;
        for (const auto& e : sim.Journal())
            if (e.rfind("SetSuspendState", 0) == 0 || e.rfind("ExitWindowsEx", 0) == 0) calls += e;
        return calls;
    }
    // The toolbar's alpha once set 1 has launched its program.
    std::string AfterASetsLaunch() {
        // The stored keys count sets from 0, so the "Set0" entries belong to set 1, which
        // ApplySet(1) runs.
        adv->frmstorSets->SetStoredValue("chkActivateSet0", std::int64_t{1});
        adv->frmstorSets->SetStoredValue("edtAppnameSet0", std::string("C:\\Tools\\runner"));
        sim.ForceExecuteResult(42);
        // The toolbar is first expanded and made opaque, so the alpha read afterwards comes only
        // from the launch: transparency 40 gives 215, and 0 leaves 255.
        m->doExpand();
        m->SetAlphaBlendValue(255);
        m->ApplySet(1);
        return "alpha " + std::to_string(m->AlphaBlendValue());
    }
};

// Lets gtest print a Reader parameter by its name in failure messages.
void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

const std::vector<Reader>& Readers() {
    using T = OptionReadersTest;
    static const std::vector<Reader> readers = {
        {"ExitWindowsTexts", [](Options& o) { o.exitWindowsAction = 3; },
         [](T& t) { return t.m->ExitWindowsCaptionAndHint().caption; }, "Sleep", "Sign Out"},
        {"ExitWindowsButton", [](Options& o) { o.exitWindowsAction = 2; }, [](T& t) { return t.ExitWindowsClick(); },
         "SetSuspendState 0 1 0", "ExitWindowsEx 0x1 0x40000"},
        {"StartTab", [](Options& o) { o.startTab = zl::config::kStartWithSetsTab; },
         [](T& t) {
             // Page 2 is chosen so that SetMainTabIndex has to move the page; the expected result
             // is 0 as designed and 1 with the sets tab as the start tab.
             t.m->pctrlMain->SetActivePageIndex(2);
             t.m->SetMainTabIndex();
             return std::to_string(t.m->pctrlMain->ActivePageIndex());
         },
         "0", "1"},
        {"IdleTransparency", [](Options& o) { o.transparency = 100; }, [](T& t) { return t.Idle(); },
         "alpha 215, collapsed", "alpha 155, collapsed"},
        {"IdleAutoCollapse", [](Options& o) { o.autoCollapse = false; }, [](T& t) { return t.Idle(); },
         "alpha 215, collapsed", "alpha 215"},
        {"SetLaunchTransparency", [](Options& o) { o.transparency = 0; }, [](T& t) { return t.AfterASetsLaunch(); },
         "alpha 215", "alpha 255"},
        {"RestartOnError", [](Options& o) { o.restartOnError = true; },
         [](T& t) { return std::string(t.m->RestartOnError() ? "relaunch" : "log"); }, "log", "relaunch"},
        {"NoForcedShow", [](Options& o) { o.noForcedShow = true; },
         [](T& t) {
             // The toolbar is hidden first so that EnsureToolbarShown has something to do; with
             // noForcedShow set it stays hidden.
             t.m->Hide();
             t.m->EnsureToolbarShown();
             return std::string(t.m->Visible() ? "shown" : "hidden");
         },
         "shown", "hidden"},
        {"CleanDesktopIcons", [](Options& o) { o.cleanDesktop.hideIcons = false; },
         [](T& t) { return t.CleanDesktop(); }, "icons 0, gadgets 0, taskbar 0, background 1, minimised",
         "icons 1, gadgets 0, taskbar 0, background 1, minimised"},
        {"CleanDesktopGadgets", [](Options& o) { o.cleanDesktop.hideGadgets = false; },
         [](T& t) { return t.CleanDesktop(); }, "icons 0, gadgets 0, taskbar 0, background 1, minimised",
         "icons 0, gadgets 1, taskbar 0, background 1, minimised"},
        {"CleanDesktopTaskbar", [](Options& o) { o.cleanDesktop.hideTaskbar = false; },
         [](T& t) { return t.CleanDesktop(); }, "icons 0, gadgets 0, taskbar 0, background 1, minimised",
         "icons 0, gadgets 0, taskbar 1, background 1, minimised"},
        {"CleanDesktopMinimizeAll", [](Options& o) { o.cleanDesktop.minimizeAll = false; },
         [](T& t) { return t.CleanDesktop(); }, "icons 0, gadgets 0, taskbar 0, background 1, minimised",
         "icons 0, gadgets 0, taskbar 0, background 1"},
        {"CleanDesktopWallpaper", [](Options& o) { o.cleanDesktop.hideWallpaper = true; },
         [](T& t) { return t.CleanDesktop(); }, "icons 0, gadgets 0, taskbar 0, background 1, minimised",
         "icons 0, gadgets 0, taskbar 0, background 0, minimised"},
        {"HelpLanguage", [](Options& o) { o.languageIndex = zl::config::kGermanLanguageEntry; },
         [](T& t) { return t.about->WebLanguage(); }, "en", "de"},
    };
    return readers;
}

TEST_P(OptionReadersTest, TheFeatureActsOnTheOptionNotOnTheDialogsControl) {
    const auto& [reader, changed] = GetParam();
    InstallSidebar(true);
    // Start creates the dialog, which writes its designed values into the options; the change
    // comes after this so it overrides them while the dialog's controls keep their own values.
    Start();
    if (changed) reader.change(prog->options);
    EXPECT_EQ(reader.act(*this), changed ? reader.changed : reader.asDesigned);
}

// Each reader runs twice; the test name is the reader's name followed by "Changed" or
// "AsDesigned", e.g. "IdleTransparencyChanged".
INSTANTIATE_TEST_SUITE_P(Readers, OptionReadersTest, ::testing::Combine(::testing::ValuesIn(Readers()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Reader, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Changed" : "AsDesigned");
                         });

// The dialog's creation gives the options its controls' designed values; once it is gone they are
// what held before it was made, and each feature acts as it did then.
struct OptionsWithoutTheDialogTest : ToolbarFixture {};

TEST_F(OptionsWithoutTheDialogTest, TheFeaturesActAsBeforeTheDialogWasMade) {
    // A default Options with the four fields the dialog's controls are designed to set.
    Options designed;
    designed.exitWindowsAction = 0;
    designed.autoCollapse = true;
    designed.transparency = 40;
    designed.languageIndex = 0;
    std::optional<Options> beforeTheDialog, beforeItsSections;
    // The program is built by hand rather than through Start() so that the probe is installed
    // before creation runs.
    prog = std::make_unique<zl::Program>(sim.AsPlatform(), app);
    // Takes snapshots of the options at two steps of creation: before the dialog window, and
    // before the dialog's sections are created.
    prog->CreationProbe = [&](const std::string& step) {
        if (step == "dialog window") beforeTheDialog = prog->options;
        if (step == "dialog creation") beforeItsSections = prog->options;
    };
    ASSERT_TRUE(prog->Start());
    m = prog->frmMain.get();
    about = prog->frmAbout.get();
    host.Pump();
    EXPECT_EQ(beforeTheDialog, Options{});
    EXPECT_EQ(beforeItsSections, designed);
    EXPECT_EQ(prog->options, designed);

    // Destroying the dialog puts the options back to their defaults.
    prog->frmAdvSettings.reset();
    EXPECT_EQ(prog->options, Options{});
    EXPECT_EQ(m->ExitWindowsCaptionAndHint().caption, "Exit Windows");
    EXPECT_FALSE(m->RestartOnError());
    EXPECT_EQ(about->WebLanguage(), "en");
    m->pctrlMain->SetActivePageIndex(1);
    m->SetMainTabIndex();
    EXPECT_EQ(m->pctrlMain->ActivePageIndex(), 0) << "the automatic rule, with no set active";
    sim.ClearJournal();
    m->btnShutdownClick();
    // With no dialog the click makes no privilege or power call at all.
    EXPECT_TRUE(JournalOf({"SetProcessPrivilege", "SetSuspendState", "ExitWindowsEx"}).empty());
    PointerAway();
    host.Pump();
    host.RunFor(5000);
    // Without the dialog the idle countdown neither fades nor collapses the toolbar.
    EXPECT_EQ(m->AlphaBlendValue(), 255);
    EXPECT_FALSE(m->Collapsed);
}

}  // namespace
