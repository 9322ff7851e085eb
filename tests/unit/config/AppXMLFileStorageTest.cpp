// The settings file on disk: loading, the .bad path, Flush that never truncates and that retries
// after a failure, and the writable-folder probe.
#include <gtest/gtest.h>

#include <functional>

#include "ConfigTestSupport.h"
#include "config/ConfigError.h"
#include "config/XmlWriter.h"

using namespace zl::config;
using zltest::SettingsFileTest;
using zltest::kCfgFolder;
using zltest::kCfgPath;

namespace {
const std::string kBadPath = std::string(kCfgPath) + ".bad";
const std::string kTmpPath = std::string(kCfgPath) + ".tmp";
}  // namespace

TEST_F(SettingsFileTest, WithoutAFileTheDocumentIsNewInTheAnsiCodePage) {
    sim.SetAnsiCodePage(1250);
    auto storage = OpenStorage();
    EXPECT_FALSE(storage->Document().Root().HasChildren());
    EXPECT_EQ(storage->Document().Declaration().encoding, "Windows-1250");
    EXPECT_FALSE(storage->LoadProblem());
    EXPECT_FALSE(sim.FileContent(kCfgPath));  // nothing is written until Flush
}

TEST_F(SettingsFileTest, AFileThatIsNotWellFormedIsKeptAsBadAndReported) {
    const std::string broken = "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n"
                               "<Configuration>\r\n  <Options>\r\n    <Flags>0</Flags>\r\n";
    sim.PutFile(kBadPath, "an older bad file");
    sim.PutFile(kCfgPath, broken);
    std::vector<std::string> reports;
    AppXMLFileStorage storage(sim, sim, kCfgPath, [&](const std::string& m) { reports.push_back(m); });
    EXPECT_FALSE(storage.Document().Root().HasChildren());  // as without a file
    EXPECT_EQ(sim.FileContent(kBadPath), broken);            // the older one replaced
    EXPECT_FALSE(sim.FileContent(kCfgPath));                 // so the program starts as without a file
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("zephLoomCfg.xml.bad"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("line"), std::string::npos) << reports[0];
    EXPECT_EQ(storage.LoadProblem(), reports[0]);
    // The program goes on and writes a fresh file; the bad one stays for the user.
    storage.Document().WriteValue("Options", "FormVersion", "0");
    ASSERT_TRUE(storage.Flush());
    EXPECT_EQ(sim.FileContent(kBadPath), broken);
}

TEST_F(SettingsFileTest, ABadFileThatCannotBeSetAsideIsStillReportedAndNotFatal) {
    sim.PutFile(kCfgPath, "<Configuration><Unclosed>");
    sim.SetReadOnlyDirectory(kCfgFolder, true);
    auto storage = OpenStorage();
    ASSERT_TRUE(storage->LoadProblem());
    EXPECT_NE(storage->LoadProblem()->find("could not be set aside"), std::string::npos);
    EXPECT_FALSE(storage->Document().Root().HasChildren());
    EXPECT_EQ(sim.FileContent(kCfgPath), "<Configuration><Unclosed>");
}

TEST_F(SettingsFileTest, FlushWritesTheWholeDocumentThroughATemporaryFile) {
    auto storage = OpenStorage();
    storage->Document().WriteValue("Options", "FormVersion", "0");
    sim.ClearJournal();
    ASSERT_TRUE(storage->Flush());
    EXPECT_EQ(FileText(), WriteDocument(storage->Document()));
    EXPECT_FALSE(sim.FileContent(kTmpPath));
}

TEST_F(SettingsFileTest, FlushCreatesTheMissingFolder) {
    const std::string path = "C:\\Portable\\zephLoom\\zephLoomCfg.xml";
    AppXMLFileStorage storage(sim, sim, path);
    storage.Document().WriteValue("Setup", "FormVersion", "0");
    ASSERT_TRUE(storage.Flush());
    EXPECT_TRUE(sim.IsDirectory("C:\\Portable\\zephLoom"));
    EXPECT_TRUE(sim.FileContent(path));
}

TEST_F(SettingsFileTest, AFailedFlushKeepsTheOldFileWholeAndTheValuesForTheNextTry) {
    sim.PutFile(kCfgPath, zltest::ReadGolden("wizard.xml"));
    auto storage = OpenStorage();
    std::vector<FlushFailure> failures;
    storage->OnError = [&](const FlushFailure& f) { failures.push_back(f); };
    storage->Document().WriteValue("Sets_Configuration", "btnNameSet0", "Work");

    sim.SetReadOnlyDirectory(kCfgFolder, true);
    EXPECT_FALSE(storage->Flush());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, kCfgPath);
    EXPECT_EQ(failures[0].folder, kCfgFolder);
    EXPECT_EQ(FileText(), zltest::ReadGolden("wizard.xml"));  // not truncated, not half-written
    EXPECT_FALSE(sim.FileContent(kTmpPath));
    EXPECT_EQ(storage->Document().ReadValue("Sets_Configuration", "btnNameSet0"), "Work");
    EXPECT_FALSE(IsDirectoryWritable(sim, kCfgFolder));

    sim.SetReadOnlyDirectory(kCfgFolder, false);
    EXPECT_TRUE(storage->Flush());
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_NE(FileText().find("<btnNameSet0>Work</btnNameSet0>"), std::string::npos);
    zltest::RecordXml("after_retry", FileText(), storage->Document());
}

TEST_F(SettingsFileTest, AFailedFlushWithoutAHandlerThrows) {
    auto storage = OpenStorage();
    sim.SetReadOnlyDirectory(kCfgFolder, true);
    EXPECT_THROW(storage->Flush(), ConfigError);
}

TEST_F(SettingsFileTest, WritableFolderProbe) {
    EXPECT_TRUE(IsDirectoryWritable(sim, kCfgFolder));
    EXPECT_TRUE(IsDirectoryWritable(sim, std::string(kCfgFolder) + "\\"));
    EXPECT_FALSE(sim.FileContent(std::string(kCfgFolder) + "\\chk.tmp"));  // the probe leaves nothing
    EXPECT_FALSE(IsDirectoryWritable(sim, "C:\\No\\Such\\Folder"));
    sim.SetReadOnlyDirectory(kCfgFolder, true);
    EXPECT_FALSE(IsDirectoryWritable(sim, kCfgFolder));
    sim.SetReadOnlyDirectory(kCfgFolder, false);
    sim.PutFile(std::string(kCfgFolder) + "\\chk.tmp", "left over");
    EXPECT_FALSE(IsDirectoryWritable(sim, kCfgFolder));
    EXPECT_EQ(sim.FileContent(std::string(kCfgFolder) + "\\chk.tmp"), "left over");
}

TEST_F(SettingsFileTest, EscapedNamesSurviveTheFile) {
    // A set's name as the sets' storage keeps it: a stored value of text.
    const auto run = [&](const std::function<void(zl::config::FormStorage&)>& act) {
        auto storage = OpenStorage();
        ui::Form form(app, "frmSets", "TfrmSets");
        auto& sets = form.Make<zl::config::FormStorage>("frmstorSets");
        sets.AppStorage = storage.get();
        sets.AppStoragePath = "Sets_Configuration";
        sets.AddStoredValue("btnNameSet0", std::string("..."));
        sets.RestoreFormPlacement();
        act(sets);
        sets.SaveFormPlacement();
        ASSERT_TRUE(storage->Flush());
        zltest::RecordXml("escaped_name", FileText(), storage->Document());
    };
    const std::string name = "Tom & Jerry's caf\xC3\xA9 \xE2\x82\xAC";
    run([&](zl::config::FormStorage& sets) { sets.SetStoredValue("btnNameSet0", name); });
    EXPECT_NE(FileText().find("<btnNameSet0>Tom &amp; Jerry&apos;s caf&#xE9; &#x20AC;</btnNameSet0>"),
              std::string::npos);
    run([&](zl::config::FormStorage& sets) { EXPECT_EQ(sets.StoredString("btnNameSet0"), name); });
}
