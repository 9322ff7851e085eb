// Win32Registry against the real registry. Fixtures are written by reg.exe under
// HKCU\Software\zephLoomTests\<test>, and what the code writes is read back with the raw API.
#include "WinTestSupport.h"

#include "platform/win32/Win32Registry.h"

using namespace wintest;
using platform::RegistryError;
using platform::RegRoot;
using platform::win32::Win32Registry;

namespace {
constexpr RegRoot HKCU = RegRoot::CurrentUser;
}

TEST(PlatformRegistry, KeyAndValueExistence) {
    RegFixture fx("Exists");
    ASSERT_TRUE(fx.Add("Mode", "REG_SZ", "compact"));
    // The empty name is the key's default value.
    ASSERT_TRUE(fx.Add("", "REG_SZ", "default"));
    Win32Registry reg;

    EXPECT_TRUE(reg.KeyExists(HKCU, fx.Key()));
    // A leading or trailing backslash around the key path is accepted.
    EXPECT_TRUE(reg.KeyExists(HKCU, "\\" + fx.Key() + "\\"));
    EXPECT_FALSE(reg.KeyExists(HKCU, fx.Key() + "\\Missing"));
    // This relies on the test machine having ".ini" registered under HKEY_CLASSES_ROOT.
    EXPECT_TRUE(reg.KeyExists(RegRoot::ClassesRoot, ".ini"));
    EXPECT_FALSE(reg.KeyExists(RegRoot::ClassesRoot, ".zl-no-such-extension"));

    EXPECT_TRUE(reg.ValueExists(HKCU, fx.Key(), "Mode"));
    // Value names match without regard to case.
    EXPECT_TRUE(reg.ValueExists(HKCU, fx.Key(), "mode"));
    EXPECT_TRUE(reg.ValueExists(HKCU, fx.Key(), ""));
    EXPECT_FALSE(reg.ValueExists(HKCU, fx.Key(), "Other"));
    EXPECT_FALSE(reg.ValueExists(HKCU, fx.Key() + "\\Missing", "Mode"));
}

TEST(PlatformRegistry, ReadsDwords) {
    RegFixture fx("Dwords");
    ASSERT_TRUE(fx.Add("Answer", "REG_DWORD", "42"));
    // This is the top of the DWORD range, which must come back unsigned and whole.
    ASSERT_TRUE(fx.Add("Max", "REG_DWORD", "0xffffffff"));
    ASSERT_TRUE(fx.Add("Zero", "REG_DWORD", "0"));
    Win32Registry reg;

    EXPECT_EQ(reg.ReadDword(HKCU, fx.Key(), "Answer"), 42u);
    EXPECT_EQ(reg.ReadDword(HKCU, fx.Key(), "Max"), 0xffffffffu);
    EXPECT_EQ(reg.ReadDword(HKCU, fx.Key(), "Zero"), 0u);
    // A missing value or a missing key gives nullopt and not an exception; only a value of the
    // wrong type throws.
    EXPECT_EQ(reg.ReadDword(HKCU, fx.Key(), "Missing"), std::nullopt);
    EXPECT_EQ(reg.ReadDword(HKCU, fx.Key() + "\\Missing", "Answer"), std::nullopt);
}

TEST(PlatformRegistry, ReadsStringsAsStored) {
    RegFixture fx("Strings");
    ASSERT_TRUE(fx.Add("Mode", "REG_SZ", "compact"));
    ASSERT_TRUE(fx.Add("Empty", "REG_SZ", ""));
    ASSERT_TRUE(fx.Add("Unicode", "REG_SZ", "Grüße ✓ 日本"));
    ASSERT_TRUE(fx.Add("Expand", "REG_EXPAND_SZ", "%WINDIR%\\notepad.exe"));
    ASSERT_TRUE(fx.Add("", "REG_SZ", "the default"));
    Win32Registry reg;

    EXPECT_EQ(reg.ReadString(HKCU, fx.Key(), "Mode"), "compact");
    EXPECT_EQ(reg.ReadString(HKCU, fx.Key(), "Empty"), "");
    // The text goes through UTF-8 in both directions, so characters outside ASCII must survive the
    // round trip.
    EXPECT_EQ(reg.ReadString(HKCU, fx.Key(), "Unicode"), "Grüße ✓ 日本");
    // REG_EXPAND_SZ comes back as stored, with its variable unexpanded.
    EXPECT_EQ(reg.ReadString(HKCU, fx.Key(), "Expand"), "%WINDIR%\\notepad.exe");
    EXPECT_EQ(reg.ReadString(HKCU, fx.Key(), ""), "the default");
    EXPECT_EQ(reg.ReadString(HKCU, fx.Key(), "Missing"), std::nullopt);
    EXPECT_EQ(reg.ReadString(HKCU, fx.Key() + "\\Missing", "Mode"), std::nullopt);
    EXPECT_EQ(reg.ReadString(RegRoot::ClassesRoot, ".ini", ""), "inifile");
}

TEST(PlatformRegistry, LongStringsAreReadWhole) {
    RegFixture fx("LongString");
    // The text is 3003 characters long with a marker at its end, so a read that is cut off fails
    // the comparison.
    std::string longText(3000, 'x');
    longText += "end";
    ASSERT_TRUE(fx.Add("Long", "REG_SZ", longText));
    EXPECT_EQ(Win32Registry().ReadString(HKCU, fx.Key(), "Long"), longText);
}

TEST(PlatformRegistry, AValueOfAnotherTypeRaisesRegistryError) {
    RegFixture fx("Types");
    ASSERT_TRUE(fx.Add("Text", "REG_SZ", "42"));
    ASSERT_TRUE(fx.Add("Number", "REG_DWORD", "42"));
    // These four bytes have the size of a DWORD but still raise the error, and the REG_SZ "42" is
    // not parsed either. It is the stored type that decides.
    ASSERT_TRUE(fx.Add("Bytes", "REG_BINARY", "2a000000"));
    ASSERT_TRUE(fx.Add("Multi", "REG_MULTI_SZ", "a\\0b"));
    Win32Registry reg;

    for (const char* name : {"Text", "Bytes", "Multi"})
        EXPECT_THROW(reg.ReadDword(HKCU, fx.Key(), name), RegistryError) << name;
    for (const char* name : {"Number", "Bytes", "Multi"})
        EXPECT_THROW(reg.ReadString(HKCU, fx.Key(), name), RegistryError) << name;
}

TEST(PlatformRegistry, WritesIntoAnExistingKey) {
    RegFixture fx("Writes");
    ASSERT_TRUE(fx.Add("Mode", "REG_SZ", "old"));
    Win32Registry reg;

    EXPECT_TRUE(reg.WriteDword(HKCU, fx.Key(), "Count", 7));
    EXPECT_TRUE(reg.WriteString(HKCU, fx.Key(), "Mode", "Grüße \"quoted\""));
    EXPECT_TRUE(reg.WriteString(HKCU, fx.Key(), "Empty", ""));

    auto count = ReadRaw(HKEY_CURRENT_USER, fx.Key(), "Count");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(count->dword, 7u);
    auto mode = ReadRaw(HKEY_CURRENT_USER, fx.Key(), "Mode");
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->type, static_cast<DWORD>(REG_SZ));
    // Narrow turns the stored UTF-16 back into UTF-8 for the comparison, so both the quotes and
    // the umlauts are checked.
    EXPECT_EQ(Narrow(mode->text), "Grüße \"quoted\"");
    auto empty = ReadRaw(HKEY_CURRENT_USER, fx.Key(), "Empty");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, L"");

    // A value changes its type when written as another type.
    EXPECT_TRUE(reg.WriteDword(HKCU, fx.Key(), "Mode", 3));
    // Reading the value back as a DWORD proves that its type changed from REG_SZ.
    EXPECT_EQ(reg.ReadDword(HKCU, fx.Key(), "Mode"), 3u);
}

TEST(PlatformRegistry, NeverCreatesAKey) {
    RegFixture fx("NoCreate");
    Win32Registry reg;
    const std::string missing = fx.Key() + "\\Missing";

    EXPECT_FALSE(reg.WriteDword(HKCU, missing, "Count", 1));
    EXPECT_FALSE(reg.WriteString(HKCU, missing, "Mode", "x"));
    EXPECT_FALSE(reg.DeleteValue(HKCU, missing, "Mode"));
    HKEY k = nullptr;
    // The raw API confirms that the failed writes left no key behind.
    EXPECT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, Widen(missing).c_str(), 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
    if (k) ::RegCloseKey(k);
}

TEST(PlatformRegistry, DeletesValues) {
    RegFixture fx("Deletes");
    ASSERT_TRUE(fx.Add("Doomed", "REG_SZ", "x"));
    ASSERT_TRUE(fx.Add("Kept", "REG_DWORD", "1"));
    Win32Registry reg;

    EXPECT_TRUE(reg.DeleteValue(HKCU, fx.Key(), "Doomed"));
    EXPECT_FALSE(ReadRaw(HKEY_CURRENT_USER, fx.Key(), "Doomed"));
    EXPECT_TRUE(ReadRaw(HKEY_CURRENT_USER, fx.Key(), "Kept"));
    // A second delete of the same value fails, and the key itself stays in place.
    EXPECT_FALSE(reg.DeleteValue(HKCU, fx.Key(), "Doomed"));
    EXPECT_TRUE(reg.KeyExists(HKCU, fx.Key()));
}
