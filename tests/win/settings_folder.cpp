// The settings file against the real file system: the writable-folder probe and a write that fails.
// (The tests run as root under Wine, where permission bits do not stop a write; a folder of the
// kernel's /proc, mapped as Z:\proc, refuses new files to everyone and stands in for a folder the
// user may not write to.)
#include "WinTestSupport.h"

#include "config/AppXMLFileStorage.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32System.h"

using namespace wintest;
using platform::win32::Win32Files;

TEST(SettingsFolder, TheProbeNeedsANewFileAndLeavesNothingBehind) {
    TempDir dir("probe");
    Win32Files files;
    EXPECT_TRUE(zl::config::IsDirectoryWritable(files, dir.Path()));
    EXPECT_TRUE(zl::config::IsDirectoryWritable(files, dir.Path() + "\\"));
    EXPECT_FALSE(std::filesystem::exists(Widen(dir / "chk.tmp"))) << "the probe's file is gone again";

    // A left-over probe file counts as a folder that cannot be written, and is not touched.
    dir.Put("chk.tmp", "left over");
    EXPECT_FALSE(zl::config::IsDirectoryWritable(files, dir.Path()));
    EXPECT_EQ(dir.Get("chk.tmp"), std::optional<std::string>("left over"));

    EXPECT_FALSE(zl::config::IsDirectoryWritable(files, dir / "missing"));
    if (std::filesystem::is_directory(L"Z:\\proc")) {
        EXPECT_FALSE(zl::config::IsDirectoryWritable(files, "Z:\\proc"));
    }
}

TEST(SettingsFolder, AFailedWriteKeepsTheDocumentAndNamesTheFolder) {
    if (!std::filesystem::is_directory(L"Z:\\proc")) GTEST_SKIP() << "no folder that refuses new files here";
    Win32Files files;
    platform::win32::Win32System system;
    zl::config::AppXMLFileStorage storage(files, system, "Z:\\proc\\zephLoomCfg.xml");
    storage.Document().WriteValue("GeneralConfig", "chkHintBalloons_Checked", "FALSE");
    std::vector<zl::config::FlushFailure> failures;
    storage.OnError = [&](const zl::config::FlushFailure& f) { failures.push_back(f); };

    EXPECT_FALSE(storage.Flush());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, "Z:\\proc\\zephLoomCfg.xml");
    EXPECT_EQ(failures[0].folder, "Z:\\proc");
    EXPECT_FALSE(zl::config::IsDirectoryWritable(files, failures[0].folder));
    EXPECT_EQ(storage.Document().ReadValue("GeneralConfig", "chkHintBalloons_Checked"),
              std::optional<std::string>("FALSE"));
    // The next write tries again (and fails again here).
    EXPECT_FALSE(storage.Flush());
    EXPECT_EQ(failures.size(), 2u);
}
