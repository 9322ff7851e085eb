// What the error log needs from the real system: appending to a file (created when missing), the
// user's date and time, and the system's product name.
#include "WinTestSupport.h"

#include <filesystem>

#include "platform/win32/Win32Diagnostics.h"
#include "platform/win32/Win32Files.h"

using namespace wintest;
using platform::win32::Win32Diagnostics;
using platform::win32::Win32Files;

TEST(ErrorsLog, AppendingCreatesTheFileAndThenAddsAtItsEnd) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zephLoomErrorsLog";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string log = Narrow((dir / "zephLoom.error.log").wstring());
    Win32Files files;

    EXPECT_TRUE(files.AppendFile(log, "header\r\nfirst\r\n"));
    EXPECT_TRUE(files.AppendFile(log, "second\r\n"));
    EXPECT_EQ(files.ReadFile(log), std::optional<std::string>("header\r\nfirst\r\nsecond\r\n"));
    // A folder that does not exist is not created.
    EXPECT_FALSE(files.AppendFile(Narrow((dir / "missing" / "zephLoom.error.log").wstring()), "x"));
    // Nor is a folder of that name written to.
    std::filesystem::create_directories(dir / "taken.log");
    EXPECT_FALSE(files.AppendFile(Narrow((dir / "taken.log").wstring()), "x"));
    EXPECT_EQ(files.ReadFile(log), std::optional<std::string>("header\r\nfirst\r\nsecond\r\n"));
    std::filesystem::remove_all(dir);
}

TEST(ErrorsLog, TheDateAndTimeAreTheUsersShortDateAndLongTime) {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    wchar_t date[128] = {};
    ASSERT_GT(::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, date, 128), 0);
    const std::string text = Win32Diagnostics().LocalDateTimeText();
    // The date is today's (unless midnight passed in between), followed by a blank and the time.
    ASSERT_EQ(text.rfind(Narrow(date) + " ", 0), 0u) << text;
    EXPECT_GT(text.size(), Narrow(date).size() + 1);
}

TEST(ErrorsLog, TheSystemHasAProductName) {
    EXPECT_NE(Win32Diagnostics().OsProductName().find("Windows"), std::string::npos);
}
