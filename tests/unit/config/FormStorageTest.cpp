// Loading and saving sections through a form's storage: FormVersion, stored properties and their
// events, stored values, and the toolbar's position per desktop size and monitor.
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/XmlReader.h"

using namespace zl::config;
using zltest::SettingsFileTest;

namespace {

// Wraps section text in the XML declaration and the Configuration root with CR LF line ends, the
// frame the writer itself produces, so a test can compare a flushed file with its expected text
// byte for byte.
std::string File(const std::string& sections) {
    return "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n<Configuration>\r\n" + sections +
           "</Configuration>\r\n";
}

// One small form with the control kinds whose properties the settings keep.
struct TestForm {
    // The controls are made before the FormStorage, and the storage is a component of the same
    // form; each StoredProps entry names a component and a property, and its file key joins the
    // two with an underscore, so "chkA.Checked" is read from and written to <chkA_Checked> in the
    // "Test" section named by AppStoragePath.
    explicit TestForm(ui::Application& app, AppXMLFileStorage& storage) : form(app, "frmTest", "TfrmTest") {
        chk = &form.Make<ui::CheckBox>("chkA", nullptr);
        cmb = &form.Make<ui::ComboBox>("cmbB", nullptr);
        // Three items, so the ItemIndex of 2 that the loading test stores is in range.
        cmb->SetItems({"a", "b", "c"});
        spin = &form.Make<ui::SpinEdit>("edtC", nullptr);
        color = &form.Make<ui::ColorSelect>("colD", nullptr);
        hot = &form.Make<ui::HotKeyEdit>("edthkE", nullptr);
        trb = &form.Make<ui::TrackBar>("trbF", nullptr);
        // A range below zero, so the stored position of -30 is accepted as it stands.
        trb->Min = -100;
        trb->Max = 100;
        chk->OnClick = [this] { ++clicks; };
        cmb->OnChange = [this] { ++comboChanges; };
        spin->OnChange = [this] { ++spinChanges; };
        trb->OnChange = [this] { ++trackChanges; };
        stor = &form.Make<FormStorage>("frmstorTest");
        stor->AppStorage = &storage;
        stor->AppStoragePath = "Test";
        stor->StoredProps = {"chkA.Checked", "cmbB.ItemIndex", "edtC.Value", "colD.ColorValue", "edthkE.HotKey",
                             "trbF.Position"};
        // Stored values keep their initial content until a loaded section replaces them; "Unset"
        // starts with an empty StoredContent and reads back as an empty string once <Unset/> is
        // loaded.
        stor->AddStoredValue("IntValue", std::int64_t{7});
        stor->AddStoredValue("BoolValue", false);
        stor->AddStoredValue("TextValue", std::string("initial"));
        stor->AddStoredValue("Unset", StoredContent{});
        // The tests use this counter to tell whether a section was applied: it stays at 0 when the
        // section is skipped for its FormVersion.
        stor->OnAfterRestorePlacement = [this] { ++afterLoads; };
    }
    ui::Form form;
    ui::CheckBox* chk;
    ui::ComboBox* cmb;
    ui::SpinEdit* spin;
    ui::ColorSelect* color;
    ui::HotKeyEdit* hot;
    ui::TrackBar* trb;
    FormStorage* stor;
    // Each counter counts one control's event, so a test can see which setters fired during a
    // load.
    int clicks = 0, comboChanges = 0, spinChanges = 0, trackChanges = 0, afterLoads = 0;
};

}  // namespace

// Every stored kind in one section, plus a key (NotMine) that no stored property or value names.
TEST_F(SettingsFileTest, LoadingAssignsThroughTheSettersSoTheirEventsFire) {
    sim.PutFile(zltest::kCfgPath, File("  <Test>\r\n"
                                       "    <FormVersion>0</FormVersion>\r\n"
                                       "    <chkA_Checked>TRUE</chkA_Checked>\r\n"
                                       "    <cmbB_ItemIndex>2</cmbB_ItemIndex>\r\n"
                                       "    <edtC_Value>12</edtC_Value>\r\n"
                                       "    <colD_ColorValue>clBtnFace</colD_ColorValue>\r\n"
                                       "    <edthkE_HotKey>24660</edthkE_HotKey>\r\n"
                                       "    <trbF_Position>-30</trbF_Position>\r\n"
                                       "    <IntValue>abc</IntValue>\r\n"
                                       "    <BoolValue>Y</BoolValue>\r\n"
                                       "    <TextValue>caf&#xE9;</TextValue>\r\n"
                                       "    <Unset/>\r\n"
                                       "    <NotMine>kept</NotMine>\r\n"
                                       "  </Test>\r\n"));
    // Each test puts the file before it opens the storage, and opens a fresh storage after each
    // PutFile.
    auto storage = OpenStorage();
    TestForm t(app, *storage);
    int clicksSeenByAfterLoad = -1;
    // Replaces the counting handler so that it records the click count at the moment it runs; a
    // value of 1 then proves the after-load handler runs after the check box has been set.
    t.stor->OnAfterRestorePlacement = [&] { clicksSeenByAfterLoad = t.clicks; };
    t.stor->RestoreFormPlacement();
    EXPECT_TRUE(t.chk->Checked());
    EXPECT_EQ(t.clicks, 1);        // the check box's click handler ran, as for a user's click
    EXPECT_EQ(t.cmb->ItemIndex(), 2);
    EXPECT_EQ(t.comboChanges, 0);  // a list's selected index fires nothing
    EXPECT_EQ(t.spin->Value(), 12);
    EXPECT_EQ(t.spinChanges, 1);
    // The name clBtnFace loads as 0xFF00000F, the same value the codec table maps to that name.
    EXPECT_EQ(t.color->ColorValue(), 0xFF00000Fu);
    EXPECT_EQ(t.hot->HotKey(), 24660);
    EXPECT_EQ(t.trb->Position(), -30);
    EXPECT_EQ(t.trackChanges, 1);
    EXPECT_EQ(clicksSeenByAfterLoad, 1);  // the after-load handler comes last
    // The text "abc" reads as -1, as TextToInt gives for any text that fails; "Y" reads as true,
    // and the entity &#xE9; arrives as the UTF-8 bytes C3 A9.
    EXPECT_EQ(t.stor->StoredValue("IntValue"), StoredContent{std::int64_t{-1}});
    EXPECT_EQ(t.stor->StoredValue("BoolValue"), StoredContent{true});
    EXPECT_EQ(t.stor->StoredValue("TextValue"), StoredContent{std::string("caf\xC3\xA9")});
    EXPECT_EQ(t.stor->StoredValue("Unset"), StoredContent{std::string()});
    // A name that was never added gives no value at all, not an empty one.
    EXPECT_EQ(t.stor->StoredValue("Missing"), std::nullopt);

    // Loading the same values again changes nothing, so no handler runs.
    t.stor->RestoreFormPlacement();
    // The setters see values equal to the current ones, so no event fires and the counts stay at
    // 1.
    EXPECT_EQ(t.clicks, 1);
    EXPECT_EQ(t.spinChanges, 1);
}

// Only edtC_Value and an unknown key in Test, and a second section, Other, that no storage here
// owns.
TEST_F(SettingsFileTest, MissingKeysKeepInitialValuesAndUnknownKeysStayInTheFile) {
    sim.PutFile(zltest::kCfgPath, File("  <Test>\r\n"
                                       "    <NotMine>kept</NotMine>\r\n"
                                       "    <edtC_Value>3</edtC_Value>\r\n"
                                       "  </Test>\r\n"
                                       "  <Other>\r\n"
                                       "    <X>1</X>\r\n"
                                       "  </Other>\r\n"));
    auto storage = OpenStorage();
    TestForm t(app, *storage);
    // Set before the load, so the test can show that keys absent from the file leave these values
    // alone.
    t.chk->SetChecked(true);
    t.cmb->SetItemIndex(1);
    t.stor->RestoreFormPlacement();
    EXPECT_TRUE(t.chk->Checked());
    EXPECT_EQ(t.cmb->ItemIndex(), 1);
    EXPECT_EQ(t.spin->Value(), 3);
    // No IntValue key, so the initial 7 remains.
    EXPECT_EQ(t.stor->StoredValue("IntValue"), StoredContent{std::int64_t{7}});
    EXPECT_EQ(t.afterLoads, 1);
    // The save rewrites edtC_Value where it already stands, after NotMine, and appends each
    // missing key at the end of the section: FormVersion first, then the stored properties in
    // StoredProps order, then the stored values. The colour is still 0, so it is written as
    // clBlack. Other is left as it was.
    t.stor->SaveFormPlacement();
    // The save changes only the document; Flush is the step that writes the file.
    ASSERT_TRUE(storage->Flush());
    EXPECT_EQ(zltest::Show(FileText()), zltest::Show(File("  <Test>\r\n"
                                                          "    <NotMine>kept</NotMine>\r\n"
                                                          "    <edtC_Value>3</edtC_Value>\r\n"
                                                          "    <FormVersion>0</FormVersion>\r\n"
                                                          "    <chkA_Checked>TRUE</chkA_Checked>\r\n"
                                                          "    <cmbB_ItemIndex>1</cmbB_ItemIndex>\r\n"
                                                          "    <colD_ColorValue>clBlack</colD_ColorValue>\r\n"
                                                          "    <edthkE_HotKey>0</edthkE_HotKey>\r\n"
                                                          "    <trbF_Position>0</trbF_Position>\r\n"
                                                          "    <IntValue>7</IntValue>\r\n"
                                                          "    <BoolValue>FALSE</BoolValue>\r\n"
                                                          "    <TextValue>initial</TextValue>\r\n"
                                                          "    <Unset/>\r\n"
                                                          "  </Test>\r\n"
                                                          "  <Other>\r\n"
                                                          "    <X>1</X>\r\n"
                                                          "  </Other>\r\n")));
    // Passes the written bytes to the independent XML check when ZL_XML_OUT is set.
    zltest::RecordXml("unknown_keys_kept", FileText(), storage->Document());
}

// Each of these texts counts as a version below zero, including a non-number and an empty element,
// which read as -1 in the same way as other failed integers.
TEST_F(SettingsFileTest, FormVersionBelowZeroSkipsTheSectionButCountsAsLoaded) {
    const char* versions[] = {"abc", "-1", "-7", ""};
    for (const char* v : versions) {
        sim.PutFile(zltest::kCfgPath, File(std::string("  <Test>\r\n    <FormVersion>") + v +
                                           "</FormVersion>\r\n    <chkA_Checked>TRUE</chkA_Checked>\r\n"
                                           "    <IntValue>3</IntValue>\r\n  </Test>\r\n"));
        auto storage = OpenStorage();
        TestForm t(app, *storage);
        t.stor->RestoreFormPlacement();
        // The section is skipped entirely: the check box, the stored value and the after-load
        // handler are all untouched.
        EXPECT_FALSE(t.chk->Checked()) << v;
        EXPECT_EQ(t.stor->StoredInt("IntValue"), 7) << v;
        EXPECT_EQ(t.afterLoads, 0) << v;
        // Even so, the storage counts as loaded, so the next save writes the section rather than
        // only FormVersion.
        EXPECT_TRUE(t.stor->Loaded()) << v;
        // The next save writes the section, with FormVersion 0 and the values on screen.
        t.stor->SaveFormPlacement();
        // The rewritten section carries FormVersion 0 and the values now held in memory, here the
        // unchecked box and the initial 7.
        EXPECT_EQ(storage->Document().ReadValue("Test", "FormVersion"), "0") << v;
        EXPECT_EQ(storage->Document().ReadValue("Test", "chkA_Checked"), "FALSE") << v;
        EXPECT_EQ(storage->Document().ReadValue("Test", "IntValue"), "7") << v;
    }
    // A version of 0, a missing version and a larger one load the section.
    for (const char* v : std::initializer_list<const char*>{"0", nullptr, "3"}) {
        // A null entry leaves the FormVersion element out of the section.
        const std::string version = v ? std::string("    <FormVersion>") + v + "</FormVersion>\r\n" : std::string();
        sim.PutFile(zltest::kCfgPath, File("  <Test>\r\n" + version + "    <chkA_Checked>TRUE</chkA_Checked>\r\n  </Test>\r\n"));
        auto storage = OpenStorage();
        TestForm t(app, *storage);
        t.stor->RestoreFormPlacement();
        EXPECT_TRUE(t.chk->Checked()) << (v ? v : "missing");
        EXPECT_EQ(t.afterLoads, 1);
    }
}

// Each case puts a single key in the file and reads the control's value back through the generic
// property interface.
TEST_F(SettingsFileTest, ValueEncodingsAsLoadedIntoControls) {
    struct Case {
        const char* key;
        const char* text;
        std::int64_t expected;  // the control's value afterwards
    };
    const Case cases[] = {
        {"chkA_Checked", "no", 0},          {"chkA_Checked", "N", 0},   {"chkA_Checked", "0", 0},
        {"chkA_Checked", "Y", 1},           {"chkA_Checked", "1", 1},   {"chkA_Checked", "yes", 1},
        {"chkA_Checked", "garbage", 0},     {"cmbB_ItemIndex", "abc", -1}, {"cmbB_ItemIndex", "1", 1},
        {"colD_ColorValue", "clOlive", 0x008080}, {"colD_ColorValue", "197121", 197121},
        {"colD_ColorValue", "clNoSuch", 0xFFFFFFFF}, {"edthkE_HotKey", "24644", 24644},
        {"edthkE_HotKey", "x", 0xFFFF},     // -1 as a 16-bit shortcut word
        {"edtC_Value", "abc", -1},
    };
    for (const auto& c : cases) {
        sim.PutFile(zltest::kCfgPath,
                    File(std::string("  <Test>\r\n    <") + c.key + ">" + c.text + "</" + c.key + ">\r\n  </Test>\r\n"));
        auto storage = OpenStorage();
        TestForm t(app, *storage);
        // The box is checked first, so a case that loads false shows up as a change.
        t.chk->SetChecked(true);  // so that false is a visible change
        t.stor->RestoreFormPlacement();
        // Splits the key at its first underscore into the component name and the property name,
        // reversing the key naming.
        const std::string control = std::string(c.key).substr(0, std::string(c.key).find('_'));
        const std::string prop = std::string(c.key).substr(std::string(c.key).find('_') + 1);
        EXPECT_EQ(ui::AsInt(*t.form.FindComponent(control)->GetProperty(prop)), c.expected) << c.key << " " << c.text;
    }
}

// One stored property whose setter throws and one that names no component; both are skipped, and
// the load goes on.
TEST_F(SettingsFileTest, AFailingAssignmentDoesNotStopTheOtherProperties) {
    sim.PutFile(zltest::kCfgPath, File("  <Test>\r\n    <chkA_Checked>TRUE</chkA_Checked>\r\n"
                                       "    <edtC_Value>9</edtC_Value>\r\n  </Test>\r\n"));
    auto storage = OpenStorage();
    TestForm t(app, *storage);
    struct Throwing : ui::Component {
        Throwing(ui::Form* f, std::string n) : ui::Component(f, std::move(n)) {
            AddProperty("Checked", ui::PropType::Boolean, [] { return ui::PropValue{false}; },
                        [](const ui::PropValue&) { throw std::runtime_error("cannot"); });
        }
    };
    t.form.Make<Throwing>("chkThrows");
    t.stor->StoredProps = {"chkThrows.Checked", "chkMissing.Checked", "edtC.Value"};
    // These keys go straight into the storage's document after it has been opened, and the restore
    // finds them there, so a load reads the document rather than the file.
    storage->Document().WriteValue("Test", "chkThrows_Checked", "TRUE");
    storage->Document().WriteValue("Test", "chkMissing_Checked", "TRUE");
    t.stor->RestoreFormPlacement();
    EXPECT_EQ(t.spin->Value(), 9);
    // The after-load handler still runs once, despite the failed assignment.
    EXPECT_EQ(t.afterLoads, 1);
}

// A save made before any load writes only FormVersion, so screen values never overwrite a section
// that has not yet been read.
TEST_F(SettingsFileTest, SavingBeforeLoadingWritesOnlyFormVersion) {
    auto storage = OpenStorage();
    TestForm t(app, *storage);
    t.chk->SetChecked(true);
    t.stor->SaveFormPlacement();
    const XmlElement* section = storage->Document().FindSection("Test");
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->Children().size(), 1u);
    EXPECT_EQ(section->Children()[0]->Name(), "FormVersion");
    EXPECT_FALSE(t.stor->Loaded());
    EXPECT_FALSE(t.stor->SavedSinceLoad());
    // With only FormVersion in the section, the load leaves the checked box as it is and marks the
    // storage as loaded.
    t.stor->RestoreFormPlacement();
    EXPECT_FALSE(t.stor->SavedSinceLoad());
    t.stor->SaveFormPlacement();
    // Only a save made after a load sets SavedSinceLoad and writes the control values.
    EXPECT_TRUE(t.stor->SavedSinceLoad());
    EXPECT_EQ(storage->Document().ReadValue("Test", "chkA_Checked"), "TRUE");
}

// The storage follows its form: the first showing loads the section (before the form's own show
// handler sees the controls), a second showing does not load again; an allowed close saves the
// section into the document, a refused one does not; neither touches the file.
TEST_F(SettingsFileTest, ShowingLoadsOnceAndAnAllowedCloseSaves) {
    sim.PutFile(zltest::kCfgPath, File("  <Test>\r\n    <FormVersion>0</FormVersion>\r\n"
                                       "    <chkA_Checked>TRUE</chkA_Checked>\r\n  </Test>\r\n"));
    const std::string before = FileText();
    auto storage = OpenStorage();
    TestForm t(app, *storage);
    bool checkedWhenShown = false;
    t.form.OnShow = [&] { checkedWhenShown = t.chk->Checked(); };
    // The section is loaded before OnShow runs, so the handler already sees the stored TRUE.
    t.form.Show();
    EXPECT_TRUE(checkedWhenShown);
    EXPECT_EQ(t.afterLoads, 1);
    t.form.Hide();
    t.chk->SetChecked(false);
    // The second showing does not reload the section, so the unchecked state set while hidden
    // survives.
    t.form.Show();
    EXPECT_EQ(t.afterLoads, 1) << "a loaded section is not loaded again";
    EXPECT_FALSE(t.chk->Checked());

    bool allow = false;
    t.form.OnCloseQuery = [&](bool& canClose) { canClose = allow; };
    // OnCloseQuery refuses the close, so nothing is saved.
    t.form.Close();
    EXPECT_EQ(storage->Document().ReadValue("Test", "chkA_Checked"), "TRUE") << "a refused close saves nothing";
    allow = true;
    t.form.Close();
    EXPECT_EQ(storage->Document().ReadValue("Test", "chkA_Checked"), "FALSE");
    // Closing saves only into the document; with no Flush the file keeps its earlier text.
    EXPECT_EQ(FileText(), before);
}

TEST_F(SettingsFileTest, StoredValuesByName) {
    auto storage = OpenStorage();
    TestForm t(app, *storage);
    EXPECT_EQ(t.stor->StoredValue("nope"), std::nullopt);
    EXPECT_EQ(t.stor->StoredInt("nope"), std::nullopt);
    EXPECT_EQ(t.stor->StoredString("nope"), std::nullopt);
    EXPECT_EQ(t.stor->StoredInt("IntValue"), 7);
    // An integer value also reads as its decimal text.
    EXPECT_EQ(t.stor->StoredString("IntValue"), "7");
    EXPECT_EQ(t.stor->StoredBool("BoolValue"), false);
    EXPECT_EQ(t.stor->StoredString("Unset"), "");
    // Replaces the value in memory only; the document gains the key on the next save.
    t.stor->SetStoredValue("IntValue", std::int64_t{42});
    EXPECT_EQ(t.stor->StoredInt("IntValue"), 42);
    // Setting changes only the value in memory, until the section is saved.
    EXPECT_FALSE(storage->Document().KeyExists("Test", "IntValue"));
    // A name that is not yet known is appended to the list of stored values.
    t.stor->SetStoredValue("Added", std::string("x"));
    EXPECT_EQ(t.stor->StoredValues().back().name, "Added");
    // A value without a name is never written.
    t.stor->AddStoredValue("", std::string("anonymous"));
    // The restore is needed first: a save made before any load writes only FormVersion.
    t.stor->RestoreFormPlacement();
    t.stor->SaveFormPlacement();
    EXPECT_EQ(storage->Document().ReadValue("Test", "IntValue"), "42");
    EXPECT_EQ(storage->Document().ReadValue("Test", "Added"), "x");
    // The value added without a name left no key behind.
    for (const auto& k : storage->Document().FindSection("Test")->Children()) EXPECT_FALSE(k->Name().empty());
}

// ---- the toolbar's position ----

namespace {

// A window whose storage keeps its position, as the toolbar's does: 122 x 20 at (400, 300) until a
// stored position moves it.
struct PlacedForm {
    // The form starts at (400, 300), 122 by 20, and a position that is not applied leaves it
    // there.
    PlacedForm(ui::Application& app, AppXMLFileStorage& storage) : main(app, "frmPlaced", "TfrmPlaced") {
        main.SetBounds(400, 300, 122, 20);
        options = &main.Make<FormStorage>("frmstorPlaced");
        options->AppStorage = &storage;
        options->AppStoragePath = "Options";
        // Turns on the placement keys (NormPos, MinMaxPos, Flags, PixelsPerInch) in the Options
        // section.
        options->KeepPosition = true;
    }
    ui::Form main;
    FormStorage* options;
};

// Each Run opens a new storage from the file, so a position reaches the next run only through the
// flushed file.
struct SettingsPositionTest : SettingsFileTest {
    // One run of the program: read the file, load Options, let the test act, save Options, write.
    template <typename Act>
    void Run(Act act) {
        auto storage = OpenStorage();
        PlacedForm forms(app, *storage);
        forms.options->RestoreFormPlacement();
        act(forms);
        forms.options->SaveFormPlacement();
        ASSERT_TRUE(storage->Flush());
    }
    // One more full run, which also saves and flushes again; it returns the position in force
    // after the restore.
    std::pair<int, int> LoadedPosition() {
        std::pair<int, int> pos;
        Run([&](PlacedForm& f) { pos = {f.main.Left(), f.main.Top()}; });
        return pos;
    }
};

}  // namespace

TEST_F(SettingsPositionTest, EachDesktopSizeKeepsItsOwnPosition) {
    sim.SetScreen(1920, 1080);
    // Saved as the plain NormPos and as NormPos_1920x1080_.
    Run([](PlacedForm& f) { f.main.SetBounds(100, 200, 122, 20); });
    sim.SetScreen(2560, 1440);
    // No key for this size yet: the plain NormPos applies.
    Run([](PlacedForm& f) {
        EXPECT_EQ(f.main.Left(), 100);
        EXPECT_EQ(f.main.Top(), 200);
        f.main.SetBounds(2000, 1300, 122, 20);
    });
    auto storage = OpenStorage();
    const SettingsDocument& doc = storage->Document();
    // The text is left, top, right, bottom: 100 + 122 = 222 and 200 + 20 = 220.
    EXPECT_EQ(doc.ReadValue("Options", "NormPos_1920x1080_"), "100,200,222,220");
    EXPECT_EQ(doc.ReadValue("Options", "NormPos_2560x1440_"), "2000,1300,2122,1320");
    // No window was created, so this size's minimised and maximised positions are written as -1.
    EXPECT_EQ(doc.ReadValue("Options", "MinMaxPos_2560x1440_"), "-1,-1,-1,-1");
    // The plain NormPos holds the most recent save, whatever the desktop size was then.
    EXPECT_EQ(doc.ReadValue("Options", "NormPos"), "2000,1300,2122,1320");
    sim.SetScreen(1920, 1080);
    EXPECT_EQ(LoadedPosition(), std::make_pair(100, 200));
    sim.SetScreen(2560, 1440);
    EXPECT_EQ(LoadedPosition(), std::make_pair(2000, 1300));
}

TEST_F(SettingsPositionTest, APositionOnAVanishedMonitorIsNotApplied) {
    sim.SetMonitors({{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}});
    // 2500 lies on the second monitor, which spans 1920 to 3840.
    Run([](PlacedForm& f) { f.main.SetBounds(2500, 100, 122, 20); });
    EXPECT_EQ(LoadedPosition(), std::make_pair(2500, 100));
    sim.SetMonitors({{0, 0, 1920, 1080}});
    // Once the second monitor is gone, the stored position is ignored and the form's own (400,
    // 300) stays.
    EXPECT_EQ(LoadedPosition(), std::make_pair(400, 300));  // the form's own position stays
    // Straddling the edge: the bottom-right corner is off every monitor.
    sim.SetMonitors({{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}});
    // The left edge lies on the first monitor, but 1850 + 122 = 1972 runs past 1920.
    Run([](PlacedForm& f) { f.main.SetBounds(1850, 100, 122, 20); });
    sim.SetMonitors({{0, 0, 1920, 1080}});
    EXPECT_EQ(LoadedPosition(), std::make_pair(400, 300));
}

// Each row loads one Options section into the 122 by 20 form and checks where it ends up.
TEST_F(SettingsPositionTest, PlacementRulesAsATable) {
    struct Case {
        const char* name;
        std::string keys;  // the placement keys of the Options section (desktop 1280 x 800, 96 ppi)
        std::pair<int, int> loaded;
    };
    const Case cases[] = {
        {"plain", "<NormPos>10,20,132,40</NormPos>", {10, 20}},
        {"sized key wins", "<NormPos>10,20,132,40</NormPos><NormPos_1280x800_>30,40,0,0</NormPos_1280x800_>", {30, 40}},
        {"other size ignored", "<NormPos>10,20,132,40</NormPos><NormPos_1920x1080_>30,40,0,0</NormPos_1920x1080_>",
         {10, 20}},
        {"same ppi", "<PixelsPerInch>96</PixelsPerInch><NormPos>10,20,132,40</NormPos>", {10, 20}},
        {"other ppi", "<PixelsPerInch>120</PixelsPerInch><NormPos>10,20,132,40</NormPos>", {400, 300}},
        {"ppi not a number", "<PixelsPerInch>x</PixelsPerInch><NormPos>10,20,132,40</NormPos>", {400, 300}},
        {"no position text", "<PixelsPerInch>96</PixelsPerInch><Flags>0</Flags>", {400, 300}},
        {"empty position text", "<NormPos/>", {400, 300}},
        {"only MinMaxPos", "<MinMaxPos>-1,-1,-1,-1</MinMaxPos>", {400, 300}},
        {"missing top", "<NormPos>10</NormPos>", {10, 300}},
        {"non-numeric left", "<NormPos>x,20,0,0</NormPos>", {400, 20}},
        {"size from the form, not the file", "<NormPos>10,20,11,21</NormPos>", {10, 20}},
        {"off screen left", "<NormPos>-200,20,0,0</NormPos>", {400, 300}},
        {"bottom right off screen", "<NormPos>1200,20,0,0</NormPos>", {400, 300}},
        {"last pixel on screen", "<NormPos>1158,780,0,0</NormPos>", {1158, 780}},
        {"one past", "<NormPos>1159,780,0,0</NormPos>", {400, 300}},
    };
    for (const auto& c : cases) {
        sim.PutFile(zltest::kCfgPath, File("  <Options>" + c.keys + "</Options>\r\n"));
        auto storage = OpenStorage();
        PlacedForm forms(app, *storage);
        bool kept = false;
        // KeepGivenPosition is expected to run exactly when PositionApplied reports true.
        forms.options->KeepGivenPosition = [&] { kept = true; };
        forms.options->RestoreFormPlacement();
        EXPECT_EQ(std::make_pair(forms.main.Left(), forms.main.Top()), c.loaded) << c.name;
        EXPECT_EQ(forms.main.Width(), 122) << c.name;
        EXPECT_EQ(forms.main.Height(), 20) << c.name;
        EXPECT_EQ(kept, forms.options->PositionApplied()) << c.name;
    }
}

// The restore and save run without a window view, so the stored Flags and MinMaxPos pass straight
// through.
TEST_F(SettingsPositionTest, FlagsAndTheMinimisedPositionTravelThroughTheFile) {
    sim.PutFile(zltest::kCfgPath,
                File("  <Options><Flags>2</Flags><MinMaxPos>-32000,x,5</MinMaxPos><NormPos>1,2,3,4</NormPos></Options>\r\n"));
    Run([](PlacedForm& f) {
        EXPECT_EQ(f.options->PlacementFlags, 2);
        // The fields that fail or are missing become 0 here, not the form's values: "-32000,x,5"
        // gives (-32000, 0) and (5, 0).
        EXPECT_EQ(f.options->MinPosition, (platform::Point{-32000, 0}));
        EXPECT_EQ(f.options->MaxPosition, (platform::Point{5, 0}));
    });
    auto storage = OpenStorage();
    EXPECT_EQ(storage->Document().ReadValue("Options", "Flags"), "2");
    EXPECT_EQ(storage->Document().ReadValue("Options", "MinMaxPos"), "-32000,0,5,0");
    // The save adds PixelsPerInch 96, although the file had no such key.
    EXPECT_EQ(storage->Document().ReadValue("Options", "PixelsPerInch"), "96");
}

// With Windows set and a view created, the save writes the Flags and the min and max positions
// that the window manager reports, under both the plain and the sized MinMaxPos key.
TEST_F(SettingsPositionTest, ASaveWritesTheFlagsAndMinMaxPositionsTheWindowManagerReports) {
    // The file says one thing, the window manager another: the save writes what the window is now.
    sim.PutFile(zltest::kCfgPath,
                File("  <Options><Flags>2</Flags><MinMaxPos>-32000,-32000,5,5</MinMaxPos><NormPos>1,2,3,4</NormPos>"
                     "</Options>\r\n"));
    struct Case {
        const char* what;
        platform::WindowPlacement reported;
        const char* flags;
        const char* minMax;
    };
    const Case cases[] = {
        {"never minimised or maximised", {0, {-1, -1}, {-1, -1}}, "0", "-1,-1,-1,-1"},
        {"restores to maximised, icon parked", {2, {-32000, -32000}, {-8, -8}}, "2", "-32000,-32000,-8,-8"},
        {"own minimised position", {1, {100, 700}, {-1, -1}}, "1", "100,700,-1,-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto storage = OpenStorage();
        PlacedForm forms(app, *storage);
        forms.options->Windows = &sim;
        forms.main.CreateView();
        ASSERT_NE(forms.main.Handle(), platform::kNoWindow);
        forms.options->RestoreFormPlacement();
        // Changed after the restore, so only the save sees the reported placement.
        sim.Window(forms.main.Handle()).placement = c.reported;
        forms.options->SaveFormPlacement();
        const SettingsDocument& doc = storage->Document();
        EXPECT_EQ(doc.ReadValue("Options", "Flags"), c.flags);
        EXPECT_EQ(doc.ReadValue("Options", "MinMaxPos"), c.minMax);
        EXPECT_EQ(doc.ReadValue("Options", "MinMaxPos_1280x800_"), c.minMax);
    }
}
