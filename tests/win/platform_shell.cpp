// Win32Shell against the real shell: programs started, associations looked up.
#include "WinTestSupport.h"

#include <objbase.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "platform/win32/Win32Processes.h"
#include "platform/win32/Win32Shell.h"

using namespace wintest;
using platform::ShowCmd;
using platform::win32::Win32Processes;
using platform::win32::Win32Shell;

namespace {

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<DWORD> PidsOf(const std::string& exe) {
    std::vector<DWORD> out;
    for (const auto& p : Win32Processes().Snapshot())
        if (Lower(p.exeFile.substr(p.exeFile.find_last_of('\\') + 1)) == Lower(exe)) out.push_back(p.pid);
    return out;
}

// Ends every process of that name that was not in `before`.
void KillNew(const std::string& exe, const std::vector<DWORD>& before) {
    for (DWORD pid : PidsOf(exe)) {
        if (std::find(before.begin(), before.end(), pid) != before.end()) continue;
        if (HANDLE h = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid)) {
            ::TerminateProcess(h, 1);
            ::WaitForSingleObject(h, 5000);
            ::CloseHandle(h);
        }
    }
}

}  // namespace

TEST(PlatformShell, ExecuteStartsAProgramAndReturnsASuccessCode) {
    const std::string sidebar = Narrow(ExeDir() + L"\\sidebar.exe");
    auto before = PidsOf("sidebar.exe");
    Win32Shell shell;

    EXPECT_GT(shell.Execute(platform::kNoWindow, sidebar, "30", "", ShowCmd::ShowNormal), 32u);
    EXPECT_TRUE(WaitUntil([&] { return PidsOf("sidebar.exe").size() > before.size(); }));
    KillNew("sidebar.exe", before);

    // A program named relative to the given folder.
    EXPECT_GT(shell.Execute(platform::kNoWindow, "sidebar.exe", "30", Narrow(ExeDir()), ShowCmd::Hide), 32u);
    EXPECT_TRUE(WaitUntil([&] { return PidsOf("sidebar.exe").size() > before.size(); }));
    KillNew("sidebar.exe", before);
}

TEST(PlatformShell, ExecuteReportsTheShellsErrorCodes) {
    TempDir dir("execute");
    dir.Put("data.zl-unknown-ext", "x");
    Win32Shell shell;
    EXPECT_EQ(shell.Execute(platform::kNoWindow, dir / "missing.exe", "", "", ShowCmd::ShowNormal), 2u);  // SE_ERR_FNF
    EXPECT_EQ(shell.Execute(platform::kNoWindow, dir / "data.zl-unknown-ext", "", "", ShowCmd::ShowNormal), 31u);  // SE_ERR_NOASSOC
}

// Execute sets COM up for its call when the thread has none, and leaves every thread's COM as it found
// it: no apartment left behind, none taken away, and a multithreaded caller keeps its model.
TEST(PlatformShell, ExecuteLeavesTheCallersComAsItFoundIt) {
    TempDir dir("execute-com");
    const std::string missing = dir / "missing.exe";  // no process to clean up afterwards
    Win32Shell shell;
    const struct {
        const char* caller;
        DWORD init;  // COINIT_* the thread enters first, or ~0u for none
        ThreadCom expected;
    } cases[] = {
        {"without COM", ~0u, ThreadCom::None},
        {"single-threaded", COINIT_APARTMENTTHREADED, ThreadCom::SingleThreaded},
        {"multithreaded", COINIT_MULTITHREADED, ThreadCom::Multithreaded},
    };
    for (const auto& c : cases) {
        std::thread([&] {
            const bool entered = c.init != ~0u && SUCCEEDED(::CoInitializeEx(nullptr, c.init));
            ASSERT_EQ(ProbeCom(), c.expected) << c.caller;
            for (int call = 0; call < 2; ++call)
                EXPECT_EQ(shell.Execute(platform::kNoWindow, missing, "", "", ShowCmd::ShowNormal), 2u) << c.caller;  // SE_ERR_FNF
            EXPECT_EQ(ProbeCom(), c.expected) << c.caller;
            if (entered) ::CoUninitialize();
        }).join();
    }
}

TEST(PlatformShell, FindExecutableGivesTheAssociatedProgram) {
    TempDir dir("findexe");
    dir.Put("settings.ini", "hello");
    dir.Put("data.zl-unknown-ext", "x");
    Win32Shell shell;

    auto ini = shell.FindExecutable(dir / "settings.ini", "");
    EXPECT_GT(ini.code, 32u);
    EXPECT_NE(::GetFileAttributesW(Widen(ini.path).c_str()), INVALID_FILE_ATTRIBUTES) << ini.path;
    EXPECT_EQ(ini.path.find('\0'), std::string::npos);

    // The file named relative to a folder.
    auto relative = shell.FindExecutable("settings.ini", dir.Path());
    EXPECT_GT(relative.code, 32u);
    EXPECT_EQ(Lower(relative.path), Lower(ini.path));

    auto none = shell.FindExecutable(dir / "data.zl-unknown-ext", "");
    EXPECT_EQ(none.code, 31u);
    EXPECT_EQ(none.path, "");

    const std::string sidebar = Narrow(ExeDir() + L"\\sidebar.exe");
    auto exe = shell.FindExecutable(sidebar, "");
    EXPECT_GT(exe.code, 32u);
    EXPECT_EQ(Lower(exe.path), Lower(sidebar));

    auto missing = shell.FindExecutable(dir / "missing.ini", "");
    EXPECT_LE(missing.code, 32u);
    EXPECT_EQ(missing.path, "");
}
