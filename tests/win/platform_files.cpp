// Win32Files against the real file system, in a scratch folder under %TEMP%.
#include "WinTestSupport.h"

#include <winioctl.h>

#include <algorithm>
#include <cctype>

#include "platform/win32/Win32Files.h"

using namespace wintest;
using platform::win32::Win32Files;

namespace {
// Lowercases byte by byte through unsigned char, because std::tolower on a negative char is
// undefined; only ASCII letters change, so bytes of non-ASCII names pass through as they are.
std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

TEST(PlatformFiles, ExistsAndIsDirectory) {
    TempDir dir("exists");
    dir.Put("file.txt", "x");
    std::filesystem::create_directory(Widen(dir / "sub"));
    Win32Files files;

    // Each case pairs a spelling with what Exists and IsDirectory must answer: an upper-case
    // spelling finds the same file, a trailing backslash still names the folder, and a path
    // through a missing folder is neither.
    struct Case {
        std::string path;
        bool exists, directory;
    } cases[] = {
        {dir / "file.txt", true, false}, {dir / "FILE.TXT", true, false}, {dir / "sub", true, true},
        {dir / "sub\\", true, true},     {dir / "missing", false, false}, {dir / "missing\\file.txt", false, false},
        {dir.Path(), true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files.Exists(c.path), c.exists) << c.path;
        EXPECT_EQ(files.IsDirectory(c.path), c.directory) << c.path;
    }
}

TEST(PlatformFiles, SizeIsTheFileLengthIn64Bits) {
    TempDir dir("size");
    dir.Put("empty", "");
    dir.Put("five", "12345");
    Win32Files files;
    EXPECT_EQ(files.Size(dir / "empty"), 0);
    EXPECT_EQ(files.Size(dir / "five"), 5);
    EXPECT_EQ(files.Size(dir / "missing"), std::nullopt);

    // Past 4 GiB (a sparse file: no disk space is used).
    const std::int64_t big = (std::int64_t{5} << 30) + 3;
    {
        HANDLE h = ::CreateFileW(Widen(dir / "big").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD ignored = 0;
        ::DeviceIoControl(h, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &ignored, nullptr);
        // Moving the pointer to big and setting the end there gives the file exactly big bytes;
        // with the sparse flag set first, the gap is not allocated on disk.
        LARGE_INTEGER at;
        at.QuadPart = big;
        EXPECT_TRUE(::SetFilePointerEx(h, at, nullptr, FILE_BEGIN));
        EXPECT_TRUE(::SetEndOfFile(h));
        ::CloseHandle(h);
    }
    // big is 5·2^30+3 = 5368709123 bytes; a length taken from the low 32 bits alone would come out
    // as 1073741827, so this only passes when all 64 bits are read.
    EXPECT_EQ(files.Size(dir / "big"), big);
}

TEST(PlatformFiles, DeleteRemovesFilesOnly) {
    TempDir dir("delete");
    dir.Put("doomed.txt", "x");
    std::filesystem::create_directory(Widen(dir / "sub"));
    Win32Files files;

    EXPECT_TRUE(files.Delete(dir / "doomed.txt"));
    EXPECT_FALSE(dir.Has("doomed.txt"));
    // A second delete of the same name fails, and Delete refuses a folder, which stays where it
    // was.
    EXPECT_FALSE(files.Delete(dir / "doomed.txt"));
    EXPECT_FALSE(files.Delete(dir / "sub"));
    EXPECT_TRUE(dir.Has("sub"));
}

TEST(PlatformFiles, ShellCopyCopiesAFileAndOverwritesTheTarget) {
    TempDir dir("shellcopy");
    dir.Put("source.xml", "<new/>");
    dir.Put("existing.xml", "<old and longer/>");
    Win32Files files;

    EXPECT_TRUE(files.ShellCopy(dir / "source.xml", dir / "copy.xml"));
    EXPECT_EQ(dir.Get("copy.xml"), "<new/>");
    // Copying onto a longer existing file replaces it whole: "<new/>" over "<old and longer/>"
    // leaves no tail of the old bytes, and the source is kept.
    EXPECT_TRUE(files.ShellCopy(dir / "source.xml", dir / "existing.xml"));
    EXPECT_EQ(dir.Get("existing.xml"), "<new/>");
    EXPECT_EQ(dir.Get("source.xml"), "<new/>");

    // A missing source fails and leaves no target file behind.
    EXPECT_FALSE(files.ShellCopy(dir / "missing.xml", dir / "copy2.xml"));
    EXPECT_FALSE(dir.Has("copy2.xml"));
}

TEST(PlatformFiles, ShellDeleteDeletesFilesButNoFolders) {
    TempDir dir("shelldelete");
    dir.Put("a.txt", "a");
    dir.Put("b.txt", "b");
    std::filesystem::create_directory(Widen(dir / "sub"));
    dir.Put("sub\\inner.txt", "i");
    Win32Files files;

    EXPECT_TRUE(files.ShellDelete(dir / "a.txt"));
    EXPECT_FALSE(dir.Has("a.txt"));
    EXPECT_FALSE(files.ShellDelete(dir / "a.txt"));

    // A wildcard takes the files and leaves the folders (files only).
    EXPECT_TRUE(files.ShellDelete(dir / "*.*"));
    // "*.*" took b.txt, but the folder sub and the file inside it remain, so the wildcard does not
    // descend into folders.
    EXPECT_FALSE(dir.Has("b.txt"));
    EXPECT_TRUE(dir.Has("sub"));
    EXPECT_TRUE(dir.Has("sub\\inner.txt"));
}

TEST(PlatformFiles, ReadAndWriteKeepTheBytes) {
    TempDir dir("readwrite");
    // The explicit count of 20 carries the string past its embedded NUL, where construction from
    // the literal alone would stop; the 20 bytes end with " e" of " end".
    const std::string bytes = std::string("line 1\r\nline 2\n\0\xff\xfe end", 20);
    Win32Files files;

    EXPECT_TRUE(files.WriteFile(dir / "data.bin", bytes));
    EXPECT_EQ(dir.Get("data.bin"), bytes);
    EXPECT_EQ(files.ReadFile(dir / "data.bin"), bytes);

    // Writing again truncates.
    EXPECT_TRUE(files.WriteFile(dir / "data.bin", "short"));
    EXPECT_EQ(dir.Get("data.bin"), "short");
    // An empty write leaves a zero-length file, which ReadFile returns as an empty string, not
    // nullopt: empty and absent stay distinct.
    EXPECT_TRUE(files.WriteFile(dir / "data.bin", ""));
    EXPECT_EQ(files.ReadFile(dir / "data.bin"), "");

    // One distinct byte at 123456 in 300000 makes a read that drops, repeats or misplaces a chunk
    // compare unequal.
    std::string large(300000, 'z');
    large[123456] = 'A';
    EXPECT_TRUE(files.WriteFile(dir / "large.bin", large));
    EXPECT_EQ(files.ReadFile(dir / "large.bin"), large);

    // A missing file and a folder both read as nullopt, and a write into a folder that does not
    // exist fails without creating it.
    EXPECT_EQ(files.ReadFile(dir / "missing.bin"), std::nullopt);
    EXPECT_EQ(files.ReadFile(dir.Path()), std::nullopt);
    EXPECT_FALSE(files.WriteFile(dir / "no-such-folder\\data.bin", "x"));
}

TEST(PlatformFiles, ReadFilePartReadsFromAPositionUpToACount) {
    TempDir dir("readpart");
    std::string large(300000, 'z');
    large[123456] = 'A';
    large.back() = 'E';
    Win32Files files;
    ASSERT_TRUE(files.WriteFile(dir / "large.bin", large));

    struct Case {
        std::uint64_t offset;
        std::size_t count;
        std::optional<std::string> want;
    };
    // The bounds of the 300000-byte file: SIZE_MAX means to the end, here 300000-123456 = 176544
    // bytes; offset 299999 with count 100 yields just "E"; offset 300000 yields an empty string;
    // offset 300001, or the largest 64-bit offset, yields nullopt.
    const std::vector<Case> cases = {
        {0, 10, large.substr(0, 10)},
        {123450, 10, large.substr(123450, 10)},
        {123456, SIZE_MAX, large.substr(123456)},     // to the end, over several reads' worth
        {large.size() - 1, 100, std::string("E")},    // cut where the file ends
        {large.size(), 100, std::string()},           // at the end: nothing, but readable
        {large.size() + 1, 1, std::nullopt},          // beyond the end
        {~std::uint64_t{0}, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each failure is labelled with its offset and count, as "123456+100".
        SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.count));
        EXPECT_EQ(files.ReadFilePart(dir / "large.bin", c.offset, c.count), c.want);
    }
    EXPECT_EQ(files.ReadFilePart(dir / "missing.bin", 0, 1), std::nullopt);
    EXPECT_EQ(files.ReadFilePart(dir.Path(), 0, 1), std::nullopt);
}

TEST(PlatformFiles, ReplaceFileMovesOverTheTarget) {
    TempDir dir("replace");
    dir.Put("new.xml", "<new/>");
    dir.Put("cfg.xml", "<old/>");
    Win32Files files;

    // ReplaceFile moves the source over the target, so the source name is gone afterwards.
    EXPECT_TRUE(files.ReplaceFile(dir / "new.xml", dir / "cfg.xml"));
    EXPECT_EQ(dir.Get("cfg.xml"), "<new/>");
    EXPECT_FALSE(dir.Has("new.xml"));

    dir.Put("fresh.xml", "<fresh/>");
    // With no target present the replace works as a plain rename.
    EXPECT_TRUE(files.ReplaceFile(dir / "fresh.xml", dir / "other.xml"));
    EXPECT_EQ(dir.Get("other.xml"), "<fresh/>");

    // A missing source fails and the target keeps its content.
    EXPECT_FALSE(files.ReplaceFile(dir / "missing.xml", dir / "cfg.xml"));
    EXPECT_EQ(dir.Get("cfg.xml"), "<new/>");
}

TEST(PlatformFiles, CreateDirectoryMakesMissingParentsAndAcceptsAnExistingFolder) {
    TempDir dir("mkdir");
    dir.Put("file", "x");
    Win32Files files;

    EXPECT_TRUE(files.CreateDirectory(dir / "one"));
    EXPECT_TRUE(std::filesystem::is_directory(Widen(dir / "one")));
    // Creating a folder that already exists succeeds, and a trailing backslash is accepted while
    // all missing parents are made.
    EXPECT_TRUE(files.CreateDirectory(dir / "one"));
    EXPECT_TRUE(files.CreateDirectory(dir / "a\\b\\c\\"));
    EXPECT_TRUE(std::filesystem::is_directory(Widen(dir / "a\\b\\c")));
    // A file in the way fails, both as the folder itself and as the parent of a folder below it.
    EXPECT_FALSE(files.CreateDirectory(dir / "file"));
    EXPECT_FALSE(files.CreateDirectory(dir / "file\\sub"));
}

TEST(PlatformFiles, ListDirectoriesGivesSubfolderNamesInTheFileSystemsOrder) {
    TempDir dir("list");
    for (const char* d : {"Skins", "de", "Zeta", "ünïcode"}) std::filesystem::create_directory(Widen(dir / d));
    dir.Put("a file.txt", "x");
    dir.Put("Skins\\inner.txt", "x");
    Win32Files files;

    // The expected order comes from std::filesystem's own listing, so the check is against the
    // file system's order, not a sort; files and the contents of Skins are left out.
    std::vector<std::string> expected;
    for (const auto& e : std::filesystem::directory_iterator(Widen(dir.Path())))
        if (e.is_directory()) expected.push_back(Narrow(e.path().filename().wstring()));
    auto got = files.ListDirectories(dir.Path());
    EXPECT_EQ(got, expected);
    auto sorted = got;
    std::sort(sorted.begin(), sorted.end());
    // Sorted as bytes, where std::string compares chars as unsigned, the upper-case names come
    // before "de" and the non-ASCII name last.
    EXPECT_EQ(sorted, (std::vector<std::string>{"Skins", "Zeta", "de", "ünïcode"}));
    // A trailing backslash lists the same folders; a missing folder and one with only files both
    // give an empty list.
    EXPECT_EQ(files.ListDirectories(dir.Path() + "\\"), got);
    EXPECT_TRUE(files.ListDirectories(dir / "missing").empty());
    EXPECT_TRUE(files.ListDirectories(dir / "Skins").empty());
}

TEST(PlatformFiles, CurrentDirectoryIsTheProcesss) {
    TempDir dir("cwd");
    wchar_t before[MAX_PATH * 4] = {};
    ::GetCurrentDirectoryW(static_cast<DWORD>(std::size(before)), before);
    ASSERT_TRUE(::SetCurrentDirectoryW(Widen(dir.Path()).c_str()));
    std::string got = Win32Files().CurrentDirectory();
    ::SetCurrentDirectoryW(before);
    // Compared lower-cased, since the system may report the path in a different letter case.
    EXPECT_EQ(Lower(got), Lower(dir.Path()));
    EXPECT_EQ(Lower(Win32Files().CurrentDirectory()), Lower(Narrow(before)));
}

TEST(PlatformFiles, GetEnvReadsTheEnvironmentAtTheMomentOfUse) {
    Win32Files files;
    const wchar_t* name = L"ZL_TEST_VARIABLE";
    ::SetEnvironmentVariableW(name, nullptr);
    EXPECT_EQ(files.GetEnv("ZL_TEST_VARIABLE"), std::nullopt);

    ::SetEnvironmentVariableW(name, L"C:\\Users\\Jürgen\\AppData");
    // The non-ASCII value comes back unchanged through the conversion to and from wide text.
    EXPECT_EQ(files.GetEnv("ZL_TEST_VARIABLE"), "C:\\Users\\Jürgen\\AppData");
    // A lower-case name finds the same variable: environment names on Windows ignore letter case.
    EXPECT_EQ(files.GetEnv("zl_test_variable"), "C:\\Users\\Jürgen\\AppData");
    std::wstring longValue(5000, L'v');
    ::SetEnvironmentVariableW(name, longValue.c_str());
    // A value of 5000 characters must come back whole, not cut to a prefix.
    EXPECT_EQ(files.GetEnv("ZL_TEST_VARIABLE"), Narrow(longValue));
    ::SetEnvironmentVariableW(name, nullptr);
    EXPECT_EQ(files.GetEnv("ZL_TEST_VARIABLE"), std::nullopt);

    EXPECT_TRUE(files.GetEnv("APPDATA").has_value());
}

TEST(PlatformFiles, ExecutableVersionIsThisProgramsVersionResource) {
    auto v = Win32Files().ExecutableVersion();
    ASSERT_TRUE(v.has_value());
    // These four numbers are the version resource linked into the test program.
    EXPECT_EQ(v->major, 3);
    EXPECT_EQ(v->minor, 14);
    EXPECT_EQ(v->release, 15);
    EXPECT_EQ(v->build, 926);

    // Files without a version resource, or without a file.
    EXPECT_EQ(Win32Files::FileVersion(Narrow(ExeDir() + L"\\sidebar.exe")).has_value(), false);
    EXPECT_EQ(Win32Files::FileVersion(Narrow(ExeDir() + L"\\missing.exe")).has_value(), false);
}

// Missing is only "nothing of that name": a file held open without sharing, or a folder of that name,
// is there and unreadable. A file over the bound is refused unread.
TEST(PlatformFiles, ReadWholeFileTellsMissingFromUnreadable) {
    TempDir dir("readwhole");
    dir.Put("settings.xml", "<Configuration/>");
    std::filesystem::create_directory(Widen(dir / "folder"));
    Win32Files files;
    using platform::ReadStatus;

    auto ok = files.ReadWholeFile(dir / "settings.xml", 100);
    EXPECT_EQ(ok.status, ReadStatus::Ok);
    EXPECT_EQ(ok.bytes, "<Configuration/>");
    EXPECT_EQ(files.ReadWholeFile(dir / "settings.xml", 16).status, ReadStatus::Ok);
    // "<Configuration/>" is 16 bytes, so a bound of 16 reads it and a bound of 15 refuses it as
    // TooLarge.
    EXPECT_EQ(files.ReadWholeFile(dir / "settings.xml", 15).status, ReadStatus::TooLarge);
    EXPECT_EQ(files.ReadWholeFile(dir / "missing.xml", 100).status, ReadStatus::Missing);
    // A missing parent folder also counts as Missing.
    EXPECT_EQ(files.ReadWholeFile(dir / "no folder\\settings.xml", 100).status, ReadStatus::Missing);
    EXPECT_EQ(files.ReadWholeFile(dir / "folder", 100).status, ReadStatus::Unreadable);

    // Share mode 0 holds the file exclusively, so the next open fails and the file counts as
    // Unreadable with no bytes.
    HANDLE held = ::CreateFileW(Widen(dir / "settings.xml").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const auto whileHeld = files.ReadWholeFile(dir / "settings.xml", 100);
    EXPECT_EQ(whileHeld.status, ReadStatus::Unreadable);
    EXPECT_TRUE(whileHeld.bytes.empty());
    // Held like this it cannot be renamed either, and nothing replaces it.
    EXPECT_FALSE(files.MoveToNewName(dir / "settings.xml", dir / "settings.xml.bad"));
    ::CloseHandle(held);
    // Once the handle is closed, the file is still there with its content.
    EXPECT_EQ(dir.Get("settings.xml"), "<Configuration/>");
}

TEST(PlatformFiles, MoveToNewNameNeverReplacesAFile) {
    TempDir dir("movenew");
    dir.Put("a.xml", "new");
    dir.Put("a.xml.bad", "older");
    Win32Files files;
    // An existing target is refused, and both files keep their content.
    EXPECT_FALSE(files.MoveToNewName(dir / "a.xml", dir / "a.xml.bad"));
    EXPECT_EQ(dir.Get("a.xml"), "new");
    EXPECT_EQ(dir.Get("a.xml.bad"), "older");
    EXPECT_TRUE(files.MoveToNewName(dir / "a.xml", dir / "a.xml.bad.1"));
    EXPECT_FALSE(dir.Has("a.xml"));
    EXPECT_EQ(dir.Get("a.xml.bad.1"), "new");
}

TEST(PlatformFiles, SameFolderComparesFoldersNotText) {
    TempDir dir("samefolder");
    const std::string longName = dir / "A folder with a long name";
    std::filesystem::create_directories(Widen(longName + "\\sub"));
    std::filesystem::create_directories(Widen(dir / "other"));
    Win32Files files;

    std::wstring shortBuf(MAX_PATH, L'\0');
    // The short name is a second spelling of the same folder; the ASSERT below stops the test on
    // volumes that give none.
    const DWORD n = ::GetShortPathNameW(Widen(longName).c_str(), shortBuf.data(), MAX_PATH);
    ASSERT_GT(n, 0u);
    shortBuf.resize(n);
    const std::string shortName = Narrow(shortBuf);
    ASSERT_NE(Lower(shortName), Lower(longName)) << "the file system gave no short name";

    std::string upper = longName;
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string same[] = {
        longName + "\\", upper, shortName, shortName + "\\", longName + "\\sub\\..", longName + "\\.\\",
        dir / "other\\..\\A folder with a long name",
    };
    // Trailing backslashes, letter case, the short name, "..", "." and a detour through a sibling
    // all name one folder.
    for (const auto& spelling : same) EXPECT_TRUE(files.SameFolder(spelling, longName)) << spelling;
    EXPECT_FALSE(files.SameFolder(dir / "other", longName));
    EXPECT_FALSE(files.SameFolder(longName + "\\sub", longName));
    // A folder that is not there is compared by its full path.
    EXPECT_TRUE(files.SameFolder(dir / "gone\\x\\..", dir / "GONE\\"));
    EXPECT_FALSE(files.SameFolder(dir / "gone", dir / "gone2"));
}

TEST(PlatformFiles, SetEnvIsSeenByGetEnvAndRemovable) {
    Win32Files files;
    // A value containing a blank is stored as given; nullopt then removes the variable.
    files.SetEnv("ZL_TEST_SETENV", "1 2345");
    EXPECT_EQ(files.GetEnv("ZL_TEST_SETENV"), "1 2345");
    files.SetEnv("ZL_TEST_SETENV", std::nullopt);
    EXPECT_EQ(files.GetEnv("ZL_TEST_SETENV"), std::nullopt);
}
