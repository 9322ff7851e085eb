// The settings file on disk: loading, the .bad path, Flush that never truncates and that retries
// after a failure, and the writable-folder probe.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "config/ConfigError.h"
#include "config/XmlWriter.h"

using namespace zl::config;
using zltest::SettingsFileTest;
using zltest::kCfgFolder;
using zltest::kCfgPath;

namespace {
// Names derived from the settings path: where a malformed file is first set aside, and the
// temporary file that Flush writes before the real one is replaced.
const std::string kBadPath = std::string(kCfgPath) + ".bad";
const std::string kTmpPath = std::string(kCfgPath) + ".tmp";
}  // namespace

// With no file at the path, the storage starts from an empty root whose declared encoding follows
// the simulated ANSI code page, here 1250, and no load problem is reported.
TEST_F(SettingsFileTest, WithoutAFileTheDocumentIsNewInTheAnsiCodePage) {
    sim.SetAnsiCodePage(1250);
    auto storage = OpenStorage();
    EXPECT_FALSE(storage->Document().Root().HasChildren());
    EXPECT_EQ(storage->Document().Declaration().encoding, "Windows-1250");
    EXPECT_FALSE(storage->LoadProblem());
    EXPECT_FALSE(sim.FileContent(kCfgPath));  // nothing is written until Flush
}

TEST_F(SettingsFileTest, AFileThatIsNotWellFormedIsKeptAsBadAndReported) {
    // The text stops with elements still open, so it cannot be parsed as well-formed XML.
    const std::string broken = "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n"
                               "<Configuration>\r\n  <Options>\r\n    <Flags>0</Flags>\r\n";
    sim.PutFile(kCfgPath, broken);
    std::vector<std::string> reports;
    // The fourth argument receives load reports; here exactly one is expected.
    AppXMLFileStorage storage(sim, sim, kCfgPath, [&](const std::string& m) { reports.push_back(m); });
    EXPECT_FALSE(storage.Document().Root().HasChildren());  // as without a file
    // The file is moved, not copied: the .bad file holds the exact original bytes and the settings
    // path is left empty.
    EXPECT_EQ(sim.FileContent(kBadPath), broken);
    EXPECT_FALSE(sim.FileContent(kCfgPath));  // so the program starts as without a file
    // Saves are not held, because after the move nothing occupies the path, so a later Flush may
    // write there.
    EXPECT_FALSE(storage.SavesHeld());
    ASSERT_EQ(reports.size(), 1u);
    // The report names the set-aside file and a line, so the user can find the fault.
    EXPECT_NE(reports[0].find("zephLoomCfg.xml.bad"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("line"), std::string::npos) << reports[0];
    // LoadProblem keeps the same text that went to the callback.
    EXPECT_EQ(storage.LoadProblem(), reports[0]);
    // The program goes on and writes a fresh file; the bad one stays for the user.
    storage.Document().WriteValue("Options", "FormVersion", "0");
    ASSERT_TRUE(storage.Flush());
    // Writing the fresh file leaves the set-aside copy untouched.
    EXPECT_EQ(sim.FileContent(kBadPath), broken);
}

// Every malformed file is kept: the first free name of .bad, .bad.1, .bad.2 ... and never one that is there.
TEST_F(SettingsFileTest, OlderBadFilesAreNeverReplaced) {
    // Each case lists the set-aside names already present and the name the new malformed file must
    // take.
    struct Case {
        std::vector<std::string> older;  // suffixes already there
        std::string expected;
    };
    // The last two cases show that gaps are filled: with only .bad.1 present the plain .bad is
    // free, and with .bad and .bad.2 present the first free name is .bad.1.
    const Case cases[] = {
        {{}, ".bad"},
        {{".bad"}, ".bad.1"},
        {{".bad", ".bad.1", ".bad.2"}, ".bad.3"},
        {{".bad.1"}, ".bad"},
        {{".bad", ".bad.2"}, ".bad.1"},
    };
    for (const Case& c : cases) {
        // A new simulator for each case, so files moved in one case do not leak into the next.
        platform::sim::SimWindows fresh;
        for (const auto& suffix : c.older) fresh.PutFile(kCfgPath + suffix, "older " + suffix);
        // "<Configuration>" on its own is never closed, so it counts as malformed.
        fresh.PutFile(kCfgPath, "<Configuration>");
        AppXMLFileStorage storage(fresh, fresh, kCfgPath);
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(fresh.FileContent(kCfgPath + c.expected), "<Configuration>");
        for (const auto& suffix : c.older) EXPECT_EQ(fresh.FileContent(kCfgPath + suffix), "older " + suffix);
        EXPECT_FALSE(fresh.Exists(kCfgPath));
        ASSERT_TRUE(storage.LoadProblem());
        // The report quotes the chosen name with its closing double quote, so a check for ".bad"
        // cannot match inside ".bad.1".
        EXPECT_NE(storage.LoadProblem()->find(std::string("zephLoomCfg.xml") + c.expected + "\""), std::string::npos)
            << *storage.LoadProblem();
    }
}

// A settings file that cannot be used and stays where it is must never be written over: every Flush of
// the run writes nothing, raises nothing (the user hears of it once, at the start) and leaves no
// temporary file.
TEST_F(SettingsFileTest, AFileThatIsThereButCannotBeUsedIsNeverWrittenOver) {
    const std::string golden = zltest::ReadGolden("wizard.xml");
    // what labels the case, arrange sets up the simulator, and reported is a phrase the single
    // load report must contain.
    struct Case {
        const char* what;
        std::function<void(platform::sim::SimWindows&)> arrange;
        const char* reported;
    };
    const Case cases[] = {
        {"held open by another program without sharing",
         [&](auto& s) {
             s.PutFile(kCfgPath, golden);
             // An exclusive lock makes reading fail outright.
             s.LockFile(kCfgPath, platform::sim::SimWindows::FileLock::Exclusive);
         },
         "could not be read"},
        {"a folder of that name", [](auto& s) { s.PutDirectory(kCfgPath); }, "could not be read"},
        {"malformed and held open for reading only, so it cannot be renamed",
         [](auto& s) {
             // A read-shared lock lets the malformed text be read but blocks the move to .bad.
             s.PutFile(kCfgPath, "<Configuration><Unclosed>");
             s.LockFile(kCfgPath, platform::sim::SimWindows::FileLock::ReadShared);
         },
         "could not be set aside"},
        {"malformed in a folder that refuses the rename",
         [](auto& s) {
             s.PutFile(kCfgPath, "<Configuration><Unclosed>");
             // A read-only folder likewise refuses the move.
             s.SetReadOnlyDirectory(kCfgFolder, true);
         },
         "could not be set aside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::sim::SimWindows fresh;
        c.arrange(fresh);
        // Snapshot of whatever is at the path (nothing, in the folder case), compared after the
        // Flush.
        const auto before = fresh.FileContent(kCfgPath);
        std::vector<std::string> reports;
        AppXMLFileStorage storage(fresh, fresh, kCfgPath, [&](const std::string& m) { reports.push_back(m); });
        int errors = 0;
        // The handler only counts calls; a held save is not expected to count as a failure.
        storage.OnError = [&](const FlushFailure&) { ++errors; };
        // Saves are held because the path is occupied by something the storage could not use.
        EXPECT_TRUE(storage.SavesHeld());
        EXPECT_FALSE(storage.Document().Root().HasChildren());  // defaults
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find(c.reported), std::string::npos) << reports[0];
        EXPECT_NE(reports[0].find("default settings"), std::string::npos) << reports[0];
        // No case leaves a .bad file, whether reading failed or the move was refused.
        EXPECT_FALSE(fresh.Exists(kBadPath));

        // Even once the other program lets go, this run's defaults never replace the user's file.
        fresh.LockFile(kCfgPath, platform::sim::SimWindows::FileLock::None);
        fresh.SetReadOnlyDirectory(kCfgFolder, false);
        storage.Document().WriteValue("Options", "FormVersion", "0");
        // Flush returns false yet neither throws nor calls the handler.
        EXPECT_FALSE(storage.Flush());
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(fresh.FileContent(kCfgPath), before);
        EXPECT_FALSE(fresh.Exists(kTmpPath));
    }
}

// A file far larger than any the program writes is set aside unread; one at the bound is read.
TEST_F(SettingsFileTest, TheSizeReadIsBounded) {
    const std::string head = zltest::ReadGolden("wizard.xml");
    // The golden file is padded inside an XML comment so it stays well-formed; the 3 is the length
    // of "-->", which brings the total to exactly kMaxSettingsFileBytes.
    std::string atBound = head + "<!--";
    atBound += std::string(kMaxSettingsFileBytes - atBound.size() - 3, 'x') + "-->";
    ASSERT_EQ(atBound.size(), kMaxSettingsFileBytes);
    sim.PutFile(kCfgPath, atBound);
    {
        auto storage = OpenStorage();
        EXPECT_FALSE(storage->LoadProblem());
        // Finding Setup from the golden content shows the whole file at the bound was parsed.
        EXPECT_TRUE(storage->Document().FindSection("Setup"));
    }
    // One byte over the bound: the file is set aside unread with a size message, and saves are not
    // held because the path is freed.
    sim.PutFile(kCfgPath, atBound + " ");
    auto storage = OpenStorage();
    ASSERT_TRUE(storage->LoadProblem());
    EXPECT_NE(storage->LoadProblem()->find("larger than 4 MB"), std::string::npos) << *storage->LoadProblem();
    EXPECT_FALSE(storage->SavesHeld());
    EXPECT_EQ(sim.FileContent(kBadPath), atBound + " ");
    EXPECT_FALSE(sim.Exists(kCfgPath));
}

TEST_F(SettingsFileTest, FlushWritesTheWholeDocumentThroughATemporaryFile) {
    auto storage = OpenStorage();
    storage->Document().WriteValue("Options", "FormVersion", "0");
    sim.ClearJournal();
    ASSERT_TRUE(storage->Flush());
    // The file holds exactly the writer's serialization of the whole document.
    EXPECT_EQ(FileText(), WriteDocument(storage->Document()));
    EXPECT_FALSE(sim.FileContent(kTmpPath));
}

TEST_F(SettingsFileTest, FlushCreatesTheMissingFolder) {
    // Neither folder on this path exists yet; Flush must create the chain.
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

    // A read-only folder makes the write fail.
    sim.SetReadOnlyDirectory(kCfgFolder, true);
    EXPECT_FALSE(storage->Flush());
    // The handler runs once per failed Flush and is given both the file path and its folder.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, kCfgPath);
    EXPECT_EQ(failures[0].folder, kCfgFolder);
    EXPECT_EQ(FileText(), zltest::ReadGolden("wizard.xml"));  // not truncated, not half-written
    EXPECT_FALSE(sim.FileContent(kTmpPath));
    // The unsaved value stays in memory for the next try.
    EXPECT_EQ(storage->Document().ReadValue("Sets_Configuration", "btnNameSet0"), "Work");
    EXPECT_FALSE(IsDirectoryWritable(sim, kCfgFolder));

    sim.SetReadOnlyDirectory(kCfgFolder, false);
    // The retry succeeds without a new failure and writes the value kept since the first attempt.
    EXPECT_TRUE(storage->Flush());
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_NE(FileText().find("<btnNameSet0>Work</btnNameSet0>"), std::string::npos);
    // Writes output only when ZL_XML_OUT is set.
    zltest::RecordXml("after_retry", FileText(), storage->Document());
}

TEST_F(SettingsFileTest, AFailedFlushWithoutAHandlerThrows) {
    auto storage = OpenStorage();
    sim.SetReadOnlyDirectory(kCfgFolder, true);
    // Without an OnError handler, a failed Flush throws ConfigError instead of returning false.
    EXPECT_THROW(storage->Flush(), ConfigError);
}

TEST_F(SettingsFileTest, WritableFolderProbe) {
    EXPECT_TRUE(IsDirectoryWritable(sim, kCfgFolder));
    // A trailing backslash on the folder is accepted.
    EXPECT_TRUE(IsDirectoryWritable(sim, std::string(kCfgFolder) + "\\"));
    EXPECT_FALSE(sim.FileContent(std::string(kCfgFolder) + "\\chk.tmp"));  // the probe leaves nothing
    // A folder that does not exist is not writable.
    EXPECT_FALSE(IsDirectoryWritable(sim, "C:\\No\\Such\\Folder"));
    sim.SetReadOnlyDirectory(kCfgFolder, true);
    EXPECT_FALSE(IsDirectoryWritable(sim, kCfgFolder));
    sim.SetReadOnlyDirectory(kCfgFolder, false);
    sim.PutFile(std::string(kCfgFolder) + "\\chk.tmp", "left over");
    // With chk.tmp already present the probe answers false, and that file keeps its content.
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
        // "..." is the value used when nothing is stored yet.
        sets.AddStoredValue("btnNameSet0", std::string("..."));
        sets.RestoreFormPlacement();
        act(sets);
        sets.SaveFormPlacement();
        ASSERT_TRUE(storage->Flush());
        zltest::RecordXml("escaped_name", FileText(), storage->Document());
    };
    // The name mixes XML-special characters with non-ASCII UTF-8 bytes.
    const std::string name = "Tom & Jerry's caf\xC3\xA9 \xE2\x82\xAC";
    run([&](zl::config::FormStorage& sets) { sets.SetStoredValue("btnNameSet0", name); });
    // The ampersand and the apostrophe become entities, and the non-ASCII characters become
    // hexadecimal character references.
    EXPECT_NE(FileText().find("<btnNameSet0>Tom &amp; Jerry&apos;s caf&#xE9; &#x20AC;</btnNameSet0>"),
              std::string::npos);
    // The second run reads the file back and must restore the exact original UTF-8 string.
    run([&](zl::config::FormStorage& sets) { EXPECT_EQ(sets.StoredString("btnNameSet0"), name); });
}
