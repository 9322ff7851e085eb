// Stack traces over the real system: the frames a failure records name their modules, and under Wine
// (whose DbgHelp reads the DWARF 4 of a mingw build) their procedures; a processor fault in a handler
// of the Win32 host reaches the application's handler with its own stack.
#include "WinTestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "toolbar/ErrorLog.h"
#include "platform/Error.h"
#include "platform/win32/Win32Diagnostics.h"
#include "platform/win32/Win32Faults.h"

using namespace wintest;
using platform::win32::Win32Diagnostics;

namespace {

bool UnderWine() {
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = text.find("\r\n", at);
        out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return out;
}

[[gnu::noinline]] zl::StackFrames RaiseInHelper() {
    try {
        throw zl::Error("raised in a helper");
    } catch (const zl::Error& e) {
        return e.Frames();
    }
}

[[gnu::noinline]] void ThrowStandardFailure() { throw std::out_of_range("raised by the standard library"); }

std::string ReadAll(const std::wstring& path) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(ErrorsStack, AFailureNamesTheModulesOfItsFrames) {
    const zl::StackFrames frames = RaiseInHelper();
    ASSERT_GE(frames.size(), 3u);
    Win32Diagnostics diagnostics;
    const std::vector<std::string> lines = Lines(diagnostics.DescribeStack(frames));
    ASSERT_EQ(lines.size(), frames.size());
    // The innermost frames are the test program's own code.
    EXPECT_NE(lines[0].find(" zl_win_tests.exe+0x"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" zl_win_tests.exe+0x"), std::string::npos) << lines[1];
    // Frames further out reach the system's modules.
    bool system = false;
    for (const auto& l : lines) system = system || l.find(".dll+0x") != std::string::npos;
    EXPECT_TRUE(system) << diagnostics.DescribeStack(frames);
    if (UnderWine()) {
        // The helper that raised the failure is named, with its source line.
        const std::string text = diagnostics.DescribeStack(frames);
        EXPECT_NE(text.find("RaiseInHelper"), std::string::npos) << text;
        EXPECT_NE(text.find("errors_stack.cpp, line "), std::string::npos) << text;
    }
}

TEST(ErrorsStack, AStackWalkedFromAContextStartsAtItsInstruction) {
    CONTEXT context{};
    ::RtlCaptureContext(&context);
    const zl::StackFrames frames = platform::win32::StackOfContext(context);
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[0], static_cast<std::uintptr_t>(context.Rip));
    EXPECT_EQ(Win32Diagnostics::ModuleOf(frames[0]), "zl_win_tests.exe");
    EXPECT_EQ(Win32Diagnostics::ModuleOf(frames[1]), "zl_win_tests.exe");
}

TEST(ErrorsStack, AnAccessViolationIsDescribedLikeTheOtherFailures) {
    EXCEPTION_RECORD record{};
    record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
    record.ExceptionAddress = reinterpret_cast<void*>(&RaiseInHelper);
    record.NumberParameters = 2;
    record.ExceptionInformation[0] = 1;  // a write
    record.ExceptionInformation[1] = 0x10;
    CONTEXT context{};
    ::RtlCaptureContext(&context);
    const zl::Error failure = platform::win32::FaultFailure(record, context);
    const std::string text = failure.what();
    EXPECT_EQ(text.rfind("Access violation at address ", 0), 0u) << text;
    EXPECT_NE(text.find(" in module 'zl_win_tests.exe'. Write of address 0000000000000010"), std::string::npos)
        << text;
    EXPECT_FALSE(failure.Frames().empty());
    EXPECT_TRUE(platform::win32::IsFault(EXCEPTION_ACCESS_VIOLATION));
    EXPECT_TRUE(platform::win32::IsFault(EXCEPTION_INT_DIVIDE_BY_ZERO));
    EXPECT_FALSE(platform::win32::IsFault(0x20474343));  // a C++ exception of GCC's runtime
    EXPECT_FALSE(platform::win32::IsFault(0x40010006));  // OutputDebugString's notification
}

// (A fault also runs the filter's last words, after the handler: where the program restores the desktop.)
TEST(ErrorsStack, AFaultInAHandlerReachesTheApplicationsHandlerWithItsStack) {
    const std::wstring dir = ExeDir();
    struct Case {
        const wchar_t* how;
        std::optional<DWORD> exitCode;
        const char* start;
        const char* procedure;
    };
    const Case cases[] = {
        {L"fault", EXCEPTION_ACCESS_VIOLATION, "Access violation at address ", "WriteThroughNull"},
        {L"error", 0u, "Raised in a timer handler.\r\n\r\n", "RaiseProgramError"},
    };
    for (const Case& c : cases) {
        const std::wstring log = dir + L"\\faultprobe-" + c.how + L".log";
        ::DeleteFileW(log.c_str());
        const auto code = RunToEnd(L"\"" + dir + L"\\faultprobe.exe\" \"" + log + L"\" " + c.how);
        EXPECT_EQ(code, c.exitCode) << Narrow(c.how);
        const std::string text = ReadAll(log);
        ::DeleteFileW(log.c_str());
        EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
        if (c.exitCode != 0u) {
            EXPECT_NE(text.find("in module 'faultprobe.exe'. Write of address 0000000000000000."), std::string::npos)
                << text;
        }
        const std::string last = "\r\nlast words\r\n";
        const bool lastWords = text.size() >= last.size() && text.compare(text.size() - last.size(), last.size(), last) == 0;
        EXPECT_EQ(lastWords, c.exitCode != 0u) << text;
        EXPECT_NE(text.find(" faultprobe.exe+0x"), std::string::npos) << text;
        if (UnderWine()) {
            EXPECT_NE(text.find(c.procedure), std::string::npos) << text;
        }
    }
}

// A failure of another type than the program's own carries no stack: the hook records where it was
// raised, and the raising function is among the frames.
TEST(ErrorsStack, TheRaiseHookRecordsWhereAStandardFailureWasRaised) {
    Win32Diagnostics diagnostics;
    try {
        ThrowStandardFailure();
    } catch (const std::out_of_range&) {
        const zl::StackFrames frames = diagnostics.RaiseStack();
        ASSERT_GE(frames.size(), 3u);
        const std::string text = diagnostics.DescribeStack(frames);
        EXPECT_NE(text.find(" zl_win_tests.exe+0x"), std::string::npos) << text;
        if (UnderWine()) {
            EXPECT_NE(text.find("ThrowStandardFailure"), std::string::npos) << text;
        }
    }
}
