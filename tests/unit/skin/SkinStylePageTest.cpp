// The "Skin Style" page of the advanced dialog against the whole program: the skin list, hue and
// saturation with their repaint, the grey skins, transparency and its test button, the way back to
// the default style, the icon pictures that follow the skin, and the start-up work of the skin engine.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "advsettings/AdvSettingsTest.h"

using zl::test::AdvSettingsFile;
using zl::test::AdvSettingsTest;

namespace {

// `m` and `adv` are shorter aliases for the fixture's `main` and `dlg`, set by `StartCounting`.
struct SkinStylePage : AdvSettingsTest {
    zl::TfrmMain* m = nullptr;
    zl::TfrmAdvSettings* adv = nullptr;
    int repaints = 0;
    std::vector<std::string> beforeChange;

    // The hooks are wrapped only after `Start`, so repaints and skin changes during start-up are
    // not counted.
    void StartCounting(const std::string& file = AdvSettingsFile()) {
        Start(file);
        m = main;
        adv = dlg;
        auto repaint = prog->Skins.OnRepaint;
        // The wrapper captures the program's own handler by value and calls it after counting, so
        // the program reacts to repaints as it would without the test.
        prog->Skins.OnRepaint = [this, repaint] {
            ++repaints;
            if (repaint) repaint();
        };
        auto before = prog->Skins.OnBeforeChange;
        prog->Skins.OnBeforeChange = [this, before](const std::string& name) {
            beforeChange.push_back(name);
            if (before) before(name);
        };
    }
    // The `ASSERT` in this helper returns only from the helper, and the calling test continues
    // after a failure.
    void OpenDialog() {
        m->btnAdvSettings->UserPress();
        host.Pump();
        ASSERT_TRUE(adv->Visible());
    }
    const zl::skin::SkinStylePage::ControlSet& Page() const { return adv->skinStylePage->Controls(); }
    void Choose(const std::string& skin) {
        // A skin missing from the list stops only this helper; the caller then checks against the
        // unchanged skin.
        const int index = Page().SkinsListBox->IndexOf(skin);
        ASSERT_GE(index, 0) << skin << " is not in the list";
        Page().SkinsListBox->UserSelect(index);
    }
    std::vector<ui::Control*> ToneControls() const {
        return {Page().lblSaturation, Page().lblSaturationVal, Page().trbSaturation,
                Page().lblHue,        Page().lblHueVal,        Page().trbHue};
    }
    // Returns true only when all six controls match `expected`, so a mixed state fails for both
    // true and false.
    bool ToneControlsEnabled(bool expected) const {
        for (ui::Control* c : ToneControls())
            if (c->Enabled() != expected) return false;
        return true;
    }
    static ui::MouseArgs Press() {
        ui::MouseArgs a;
        a.leftDown = true;
        return a;
    }
};

TEST_F(SkinStylePage, StartsWithTheDefaultStyleAndEveryControlAsDesigned) {
    StartCounting();
    OpenDialog();
    const auto& s = prog->Skins;
    EXPECT_EQ(s.SkinName(), "Aluminium");
    EXPECT_EQ(s.Hue(), 0);
    EXPECT_EQ(s.Saturation(), 0);
    EXPECT_EQ(Page().SkinsListBox->Items(), s.SkinNames());
    EXPECT_EQ(Page().SkinsListBox->Items().size(), 26u);
    EXPECT_EQ(Page().SkinsListBox->Text(), "Aluminium");
    EXPECT_FALSE(Page().btnResetHueSaturation->Enabled());
    EXPECT_FALSE(Page().btnDefaultStyle->Enabled());
    EXPECT_TRUE(ToneControlsEnabled(true));
    EXPECT_EQ(Page().lblHueVal->Caption(), "0");
    EXPECT_EQ(Page().lblSaturationVal->Caption(), "0");
    // The group's caption ends in twenty spaces.
    EXPECT_EQ(Page().grpTransparency->Caption(), "Transparency" + std::string(20, ' '));
    EXPECT_EQ(adv->AlphaBlendValue(), 255);  // the open dialog is opaque

    struct Bar {
        ui::TrackBar* bar;
        int min, max, position, frequency;
        bool ticks;
    };
    // Each row gives a bar's range, start position, tick frequency and whether ticks show. None of
    // the three bars is a tab stop.
    for (const Bar& b : {Bar{Page().trbHue, 0, 359, 0, 36, false}, Bar{Page().trbSaturation, -100, 100, 0, 20, false},
                         Bar{Page().trbAlphaBlend, 0, 200, 40, 5, true}}) {
        SCOPED_TRACE(b.bar->Name());
        EXPECT_EQ(b.bar->Min, b.min);
        EXPECT_EQ(b.bar->Max, b.max);
        EXPECT_EQ(b.bar->Position(), b.position);
        EXPECT_EQ(b.bar->Frequency, b.frequency);
        EXPECT_EQ(b.bar->ShowTicks, b.ticks);
        EXPECT_FALSE(b.bar->TabStop);
    }
}

TEST_F(SkinStylePage, ChoosingASkinAppliesItWithItsPicturesAndSetsTheControlsByIt) {
    struct Case {
        const char* skin;
        bool tone;           // hue and saturation controls enabled
        int popupImage;      // btnPopupMenu: 3 light, 39 dark
        int headImage;       // btnHead image / hot image
        int headHot;
        int wallpaperClear;  // a file button of the sets page: 8 light, 44 dark
    };
    const Case cases[] = {
        {"GrayPlastic", false, 3, 1, 0, 8},     {"Neutral2", false, 3, 1, 0, 8},
        {"Golden", true, 3, 1, 0, 8},           {"Office2007 Black", true, 39, 3, 0, 44},
        {"WEB", true, 39, 3, 2, 8},             {"LikeiOS4", true, 39, 3, 0, 8},
        {"Cappuccino", true, 39, 3, 2, 44},     {"Aluminium", true, 39, 3, 2, 8},
    };
    StartCounting();
    // Uses the dialog's own button if it has one; otherwise one is made on the sets tab, so the
    // picture check always has a target.
    auto* clearButton = adv->FindAs<ui::Control>("btnSetxWallpClear");
    if (!clearButton) clearButton = &adv->Make<ui::Button>("btnSetxWallpClear", adv->tsSetsConfig);
    auto& clear = *clearButton;
    OpenDialog();
    Choose("Retro");  // start each case from a skin with no row of its own
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        // Going through XPLuna first makes each case a real change, even for Aluminium, the skin
        // the program starts with.
        Choose("XPLuna");
        // Cleared after the XPLuna step, so the checks count only the case's own choice: exactly
        // one before-change call, naming that skin.
        repaints = 0;
        beforeChange.clear();
        Choose(c.skin);
        EXPECT_EQ(prog->Skins.SkinName(), c.skin);
        EXPECT_EQ(beforeChange, std::vector<std::string>{c.skin});
        EXPECT_GE(repaints, 1);
        EXPECT_TRUE(ToneControlsEnabled(c.tone));
        // The default-style button is enabled for every skin in the table except Aluminium.
        EXPECT_EQ(Page().btnDefaultStyle->Enabled(), std::string(c.skin) != "Aluminium");
        EXPECT_EQ(m->btnPopupMenu->ImageIndex(), c.popupImage);
        EXPECT_EQ(m->btnHead->ImageIndex(), c.headImage);
        EXPECT_EQ(m->btnHead->HotImageIndex(), c.headHot);
        EXPECT_EQ(clear.ImageIndex(), c.wallpaperClear);
        EXPECT_TRUE(adv->btnSave->Enabled());
    }
}

TEST_F(SkinStylePage, ClickingTheCurrentSkinOnlyMarksTheDialogChanged) {
    StartCounting();
    OpenDialog();
    // Save starts disabled, so the check after choosing shows that the choice alone enabled it.
    ASSERT_FALSE(adv->btnSave->Enabled());
    Choose("Aluminium");
    EXPECT_TRUE(adv->btnSave->Enabled());
    EXPECT_TRUE(beforeChange.empty());
    EXPECT_EQ(repaints, 0);
    EXPECT_FALSE(Page().btnDefaultStyle->Enabled());
}

TEST_F(SkinStylePage, AnEngineWithoutSkinsListsOnlyTheNoticeAndChoosingItChangesNoSkin) {
    StartCounting();
    // Turning off the internal skins empties the engine's list, as the next line asserts.
    prog->Skins.OfferInternalSkins(false);
    ASSERT_TRUE(prog->Skins.SkinNames().empty());
    // Zeroed so that only repaints caused by opening the dialog and selecting the notice are
    // counted.
    repaints = 0;
    OpenDialog();
    EXPECT_EQ(Page().SkinsListBox->Items(), std::vector<std::string>{"No skins available"});

    Page().SkinsListBox->UserSelect(0);
    host.Pump();
    EXPECT_EQ(prog->Skins.SkinName(), "Aluminium");
    EXPECT_TRUE(beforeChange.empty());
    EXPECT_EQ(repaints, 0);
    EXPECT_FALSE(Page().btnDefaultStyle->Enabled());
    EXPECT_TRUE(ToneControlsEnabled(true));

    // Saved and shown again: the notice never became the skin, and the list is refilled with it alone.
    adv->btnSave->UserPress();
    host.Pump();
    ASSERT_FALSE(adv->Visible());
    // Writes the toolbar's placement section and flushes the storage, so `File()` holds everything
    // the exit would write.
    m->frmstorConfiguration->SaveFormPlacement();
    m->AppXMLFileStorage1->Flush();
    EXPECT_EQ(File().find("No skins available"), std::string::npos);
    OpenDialog();
    EXPECT_EQ(Page().SkinsListBox->Items(), std::vector<std::string>{"No skins available"});
    EXPECT_EQ(prog->Skins.SkinName(), "Aluminium");
}

TEST_F(SkinStylePage, HueAndSaturationRepaintOnceEachAndResetTurnsBothBackAndItselfOff) {
    StartCounting();
    OpenDialog();
    // Each tone bar moved to a new value repaints once. Saturation makes 1, hue makes 2, and the
    // reset makes 4 because it moves both bars back.
    Page().trbSaturation->SetPosition(-50);
    EXPECT_EQ(prog->Skins.Saturation(), -50);
    EXPECT_EQ(prog->Skins.Hue(), 0);
    EXPECT_EQ(Page().lblSaturationVal->Caption(), "-50");
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(Page().btnResetHueSaturation->Enabled());
    EXPECT_TRUE(adv->btnSave->Enabled());

    Page().trbHue->SetPosition(200);
    EXPECT_EQ(prog->Skins.Hue(), 200);
    EXPECT_EQ(Page().lblHueVal->Caption(), "200");
    EXPECT_EQ(repaints, 2);

    Page().btnResetHueSaturation->UserPress();
    EXPECT_EQ(Page().trbHue->Position(), 0);
    EXPECT_EQ(Page().trbSaturation->Position(), 0);
    EXPECT_EQ(prog->Skins.Hue(), 0);
    EXPECT_EQ(prog->Skins.Saturation(), 0);
    EXPECT_EQ(Page().lblHueVal->Caption(), "0");
    EXPECT_EQ(Page().lblSaturationVal->Caption(), "0");
    EXPECT_FALSE(Page().btnResetHueSaturation->Enabled());
    EXPECT_EQ(repaints, 4);

    // A position the engine already has repaints nothing.
    Page().trbHue->OnChange();
    EXPECT_EQ(repaints, 4);
}

TEST_F(SkinStylePage, ABarMovedWhileTheSkinChangesLeavesTheEngineAlone) {
    StartCounting();
    OpenDialog();
    auto before = prog->Skins.OnBeforeChange;
    // While the skin is changing, the hook moves the hue bar to 90 and then runs the counting
    // wrapper. The engine's hue and the label must both stay at 0.
    prog->Skins.OnBeforeChange = [&](const std::string& name) {
        Page().trbHue->SetPosition(90);
        before(name);
    };
    Choose("Golden");
    EXPECT_EQ(prog->Skins.SkinName(), "Golden");
    EXPECT_EQ(prog->Skins.Hue(), 0);
    EXPECT_EQ(Page().lblHueVal->Caption(), "0");
}

TEST_F(SkinStylePage, HoldingAToneBarMakesTheDialogOpaqueUntilReleased) {
    StartCounting();
    OpenDialog();
    for (ui::TrackBar* bar : {Page().trbHue, Page().trbSaturation}) {
        SCOPED_TRACE(bar->Name());
        // An open dialog blends, so holding a tone bar must switch blending off and releasing it
        // must switch it back on.
        ASSERT_TRUE(adv->AlphaBlend);
        bar->UserMouseDown(Press());
        EXPECT_FALSE(adv->AlphaBlend);
        bar->UserMouseUp(Press());
        EXPECT_TRUE(adv->AlphaBlend);
    }
}

TEST_F(SkinStylePage, TheTestButtonAndTheTransparencyBarShowTheSettingOnBothWindowsWhileHeld) {
    StartCounting();
    OpenDialog();
    // Position 100 gives the dialog 155 (255 - 100). The toolbar stays at 255 until the setting is
    // tested.
    Page().trbAlphaBlend->SetPosition(100);
    EXPECT_EQ(adv->AlphaBlendValue(), 155);
    EXPECT_EQ(m->AlphaBlendValue(), 255);
    adv->SetAlphaBlendValue(255);

    Page().btnTranspTest->UserMouseDown(Press());
    EXPECT_EQ(adv->AlphaBlendValue(), 155);
    EXPECT_EQ(m->AlphaBlendValue(), 155);
    Page().btnTranspTest->UserMouseUp(Press());
    EXPECT_EQ(adv->AlphaBlendValue(), 255);
    EXPECT_EQ(m->AlphaBlendValue(), 255);

    // Dragging: the dialog follows every position, the toolbar keeps what it got at the press.
    Page().trbAlphaBlend->UserMouseDown(Press());
    EXPECT_EQ(m->AlphaBlendValue(), 155);
    // Position 200 gives the dialog 55. The toolbar keeps the 155 it received at the press.
    Page().trbAlphaBlend->SetPosition(200);
    EXPECT_EQ(adv->AlphaBlendValue(), 55);
    EXPECT_EQ(m->AlphaBlendValue(), 155);
    Page().trbAlphaBlend->UserMouseUp(Press());
    EXPECT_EQ(adv->AlphaBlendValue(), 255);
    EXPECT_EQ(m->AlphaBlendValue(), 255);
}

TEST_F(SkinStylePage, SetDefaultStyleFromATintedSkinGoesBackToPlainAluminium) {
    StartCounting();
    OpenDialog();
    // Going through GrayPlastic and then Office2007 Black with hue 120 leaves a tinted skin whose
    // head hot picture is 0, so the default style has something to undo.
    Choose("GrayPlastic");
    Choose("Office2007 Black");
    Page().trbHue->SetPosition(120);
    ASSERT_TRUE(Page().btnDefaultStyle->Enabled());
    ASSERT_EQ(m->btnHead->HotImageIndex(), 0);

    Page().btnDefaultStyle->UserPress();
    EXPECT_EQ(prog->Skins.SkinName(), "Aluminium");
    EXPECT_EQ(prog->Skins.Hue(), 0);
    EXPECT_EQ(prog->Skins.Saturation(), 0);
    EXPECT_EQ(Page().trbHue->Position(), 0);
    EXPECT_FALSE(Page().btnDefaultStyle->Enabled());
    EXPECT_FALSE(Page().btnResetHueSaturation->Enabled());
    EXPECT_EQ(Page().SkinsListBox->Text(), "Aluminium");
    EXPECT_TRUE(ToneControlsEnabled(true));
    // The Aluminium row: dark toolbar pictures and hot pictures, head 3 / 2.
    EXPECT_EQ(m->btnPopupMenu->ImageIndex(), 39);
    EXPECT_EQ(m->btnHead->ImageIndex(), 3);
    EXPECT_EQ(m->btnHead->HotImageIndex(), 2);
}

TEST_F(SkinStylePage, SavedSettingsComeBackAtTheNextStartAndCancelReturnsToTheOpeningState) {
    StartCounting();
    OpenDialog();
    Choose("GrayPlastic");
    Page().trbHue->SetPosition(120);
    Page().trbSaturation->SetPosition(-50);
    Page().trbAlphaBlend->SetPosition(100);
    adv->btnSave->UserPress();
    host.Pump();
    ASSERT_FALSE(adv->Visible());
    // The toolbar's section with the skin name, as the exit writes it.
    m->frmstorConfiguration->SaveFormPlacement();
    m->AppXMLFileStorage1->Flush();
    const std::string saved = File();
    // Destroys the first program, so the second start reads only the saved file.
    prog.reset();

    StartCounting(saved);
    EXPECT_EQ(prog->Skins.SkinName(), "GrayPlastic");
    EXPECT_EQ(prog->Skins.Hue(), 120);
    EXPECT_EQ(prog->Skins.Saturation(), -50);
    // The restored bar position of 100 gives 155.
    EXPECT_EQ(adv->AlphaBlendValue(), 155);  // the restore ran the bar's handler; the dialog is hidden
    OpenDialog();
    EXPECT_EQ(Page().lblHueVal->Caption(), "120");
    EXPECT_EQ(Page().lblSaturationVal->Caption(), "-50");
    EXPECT_TRUE(Page().btnResetHueSaturation->Enabled());
    EXPECT_TRUE(Page().btnDefaultStyle->Enabled());
    // The restored GrayPlastic skin disables the tone controls.
    EXPECT_TRUE(ToneControlsEnabled(false));
    EXPECT_EQ(Page().SkinsListBox->Text(), "GrayPlastic");

    Choose("Golden");
    Page().trbHue->SetPosition(10);
    // Answers the discard question with OK, so cancel restores the state the dialog opened with:
    // GrayPlastic at hue 120.
    host.Answers = {platform::MsgResult::Ok};  // discard the changes
    adv->btnCancel->UserPress();
    host.Pump();
    EXPECT_EQ(prog->Skins.SkinName(), "GrayPlastic");
    EXPECT_EQ(prog->Skins.Hue(), 120);
    EXPECT_EQ(Page().trbHue->Position(), 120);
    EXPECT_EQ(Page().SkinsListBox->Text(), "GrayPlastic");
    EXPECT_TRUE(ToneControlsEnabled(false));
}

TEST_F(SkinStylePage, StartUpActivatesTheEngineWithTheExecutablesFolderAndTheAnimationsTheSystemAllows) {
    struct Case {
        int major;
        int minor;
        bool animations;
    };
    for (const Case& c : {Case{5, 1, false}, Case{6, 0, true}, Case{6, 1, true}, Case{10, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.major) + "." + std::to_string(c.minor));
        // The program is destroyed before the version changes, so each start-up reads the new
        // version.
        prog.reset();
        platform::OsVersion v;
        v.major = c.major;
        v.minor = c.minor;
        sim.SetOsVersion(v);
        // A skin folder beside the program, defined by its ini file. `Finish=Glass` becomes the
        // engine's surface when Midnight is chosen.
        sim.PutFile("C:\\Program Files\\zephLoom\\Midnight\\zlskin.ini", "[Skin]\nBase=Retro\nFinish=Glass\n");
        StartCounting();
        EXPECT_EQ(app.Skin, static_cast<const ui::Theme*>(&prog->Skins));
        EXPECT_TRUE(prog->Skins.Active());
        // The skin directory is the executable's folder, the one that contains the Midnight
        // folder.
        EXPECT_EQ(prog->Skins.SkinDirectory(), "C:\\Program Files\\zephLoom\\");
        const auto anim = prog->Skins.Animations();
        // Every animation the renderer reads, with its length; none before Vista.
        for (const auto& [what, ms, want] : {std::tuple{"form show", anim.formShow, 300},
                                            std::tuple{"form hide", anim.formHide, 300},
                                            std::tuple{"dialog show", anim.dialogShow, 300},
                                            std::tuple{"dialog hide", anim.dialogHide, 300},
                                            std::tuple{"minimising", anim.minimize, 300},
                                            std::tuple{"page change", anim.pageChange, 200},
                                            std::tuple{"skin change", anim.skinChange, 200}})
            EXPECT_EQ(ms, c.animations ? want : 0) << what;
        const unsigned serial = prog->Skins.SkinSerial();
        OpenDialog();
        EXPECT_EQ(Page().SkinsListBox->Items().back(), "Midnight");
        Choose("Midnight");
        EXPECT_EQ(prog->Skins.Surface(), ui::Finish::Glass);
        // A skin change repaints all three windows through the engine.
        repaints = 0;
        Choose("Golden");
        EXPECT_GE(repaints, 1);
        // The views tell a skin change from other repaints by the serial; hue and saturation are not one.
        EXPECT_GT(prog->Skins.SkinSerial(), serial);
        const unsigned afterChange = prog->Skins.SkinSerial();
        Page().trbHue->SetPosition(40);
        EXPECT_EQ(prog->Skins.SkinSerial(), afterChange);
        // The hue is set back and the dialog cancelled with OK, so the next version case starts
        // from a closed dialog.
        Page().trbHue->SetPosition(0);
        host.Answers = {platform::MsgResult::Ok};
        adv->btnCancel->UserPress();
        host.Pump();
    }
}

}  // namespace
