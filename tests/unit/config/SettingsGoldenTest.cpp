// The settings file the whole program writes, byte for byte, against the reviewed files in
// tests/unit/config/golden: the first run's wizard, a normal start that exits at once, and a file
// edited through the dialog and the toolbar. The keys come from the program's own storages, so a
// misspelt, missing or reordered key fails here. The test run never rewrites a golden file;
// scripts/settings-goldens shows a reviewer what the program writes now, and takes it on request.
#include <gtest/gtest.h>

#include <vector>

#include "ConfigTestSupport.h"
#include "firstrun/FirstRunFixture.h"

namespace {

using namespace zl::test;

struct SettingsGolden : FirstRunFixture {
    // The file as written, with a record for the independent XML check.
    void ExpectGolden(const char* name) {
        EXPECT_EQ(zltest::Show(File()), zltest::Show(zltest::ReadGolden(std::string(name) + ".xml")));
        zltest::RecordXml(name, File(), main->AppXMLFileStorage1->Document());
    }
    std::vector<std::string> Sections() {
        std::vector<std::string> out;
        for (const auto& s : main->AppXMLFileStorage1->Document().Root().Children()) out.push_back(s->Name());
        return out;
    }
    void Exit() {
        main->Close();
        ASSERT_TRUE(app.Terminated());
    }
};

TEST_F(SettingsGolden, TheWizardWritesTheFiveSectionsInItsOrder) {
    FirstStart();
    Start();
    ThroughToLastPage();
    ExpectGolden("wizard");
    EXPECT_EQ(Sections(), (std::vector<std::string>{"Setup", "Options", "GeneralConfig", "Sets_Configuration",
                                                    "SkinConfig"}));
}

TEST_F(SettingsGolden, AFreshStartWritesEverySectionAtExitInTheExitsOrder) {
    // A file that holds nothing but the version that completed the wizard: every other value is the
    // program's default, and the sections follow Setup in the order the exit saves them.
    Start();
    ASSERT_FALSE(about->WizardRunning);
    Exit();
    ExpectGolden("fresh");
    EXPECT_EQ(Sections(), (std::vector<std::string>{"Setup", "GeneralConfig", "Sets_Configuration", "SkinConfig",
                                                    "Options"}));
}

TEST_F(SettingsGolden, AFileEditedInTheDialogKeepsUnknownKeysAndAddsTheNewDesktopSize) {
    std::string text = zltest::ReadGolden("wizard.xml");
    // A key and a section the program does not know, as a later or earlier version may leave them.
    const std::string anchor = "    <frmTopPos>0</frmTopPos>\r\n";
    ASSERT_NE(text.find(anchor), std::string::npos);
    text.replace(text.find(anchor), anchor.size(), anchor + "    <Comment>kept &amp; untouched</Comment>\r\n");
    text.replace(text.find("</Configuration>"), 0, "  <Plugins>\r\n    <Count>2</Count>\r\n  </Plugins>\r\n");
    StartWith(text);
    ASSERT_FALSE(about->WizardRunning);

    main->btnAdvSettings->UserPress();
    host.Pump();
    ASSERT_TRUE(adv->Visible());
    adv->treeAdvConfig->SetSelected(zl::TfrmAdvSettings::kFirstSetNode + 2);
    ASSERT_EQ(adv->setsPage->CurrentSet(), 2);
    adv->setsPage->Controls().edtSetxName->UserType("Tom & Jerry's caf\xC3\xA9 \xE2\x82\xAC");
    adv->setsPage->Controls().edtSetxName->UserExit();
    adv->setsPage->Controls().chkSetxActive->UserClick();
    adv->generalPage->Controls().chkHintBalloons->UserClick();
    adv->FindAs<ui::HotKeyEdit>("edthkIcons")->SetHotKey(0x6049);
    adv->skinStylePage->Controls().trbAlphaBlend->SetPosition(120);
    adv->generalPage->Controls().cmbRunAtStartup->SetItemIndex(2);
    ASSERT_TRUE(adv->btnSave->Enabled());
    adv->btnSave->UserPress();
    host.Pump();
    ASSERT_FALSE(adv->Visible());

    // After the dialog: the toolbar's own settings, a new place and a larger desktop.
    main->sColorSelect1->SetColorValue(0x030201);
    main->SetBounds(1000, 500, main->Width(), main->Height());
    sim.SetScreen(2560, 1440);
    Exit();
    ExpectGolden("edited");
}

TEST_F(SettingsGolden, AGeneralConfigWithANonNumericFormVersionIsNotAppliedAndIsWrittenAsVersionZero) {
    std::string text = zltest::ReadGolden("wizard.xml");
    const std::string from = "<GeneralConfig>\r\n    <FormVersion>0</FormVersion>";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "<GeneralConfig>\r\n    <FormVersion>x1</FormVersion>");
    const std::string hints = "<chkHintBalloons_Checked>TRUE</chkHintBalloons_Checked>";
    ASSERT_NE(text.find(hints), std::string::npos);
    text.replace(text.find(hints), hints.size(), "<chkHintBalloons_Checked>FALSE</chkHintBalloons_Checked>");
    StartWith(text);
    EXPECT_TRUE(adv->generalPage->Controls().chkHintBalloons->Checked());
    Exit();
    EXPECT_TRUE(FileHas("<GeneralConfig>\r\n    <FormVersion>0</FormVersion>")) << File();
    EXPECT_TRUE(FileHas(hints)) << File();
}

}  // namespace
