// Win32Processes against real processes, mutexes and tokens.
#include "WinTestSupport.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include "platform/win32/TokenGroups.h"
#include "platform/win32/Win32Processes.h"

using namespace wintest;
using platform::win32::IsGuestsMember;
using platform::win32::TokenGroup;
using platform::win32::Win32Processes;

namespace {

// Folds case byte by byte, so that executable names compare without regard to case, as Windows
// file names do.
std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// When the path has no separator, find_last_of gives npos and npos + 1 wraps to 0, so the whole
// string comes back: "C:\\x\\sidebar.exe" gives "sidebar.exe", and "sidebar.exe" gives itself.
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

// Takes a fresh snapshot on every call, so WaitUntil can poll it. It compares only the base name,
// so a match holds whether exeFile carries a directory or not.
bool Listed(Win32Processes& p, DWORD pid, const std::string& exe) {
    auto snap = p.Snapshot();
    return std::any_of(snap.begin(), snap.end(), [&](const platform::ProcessEntry& e) {
        return e.pid == pid && Lower(BaseName(e.exeFile)) == Lower(exe);
    });
}

// Can another thread take the mutex right now? (Ownership is per thread.)
bool TakenElsewhere(const std::wstring& name) {
    // Set only when the other thread acquires the mutex. A failed open leaves it false, so the
    // function then reports the mutex as taken.
    bool free = false;
    std::thread t([&] {
        HANDLE h = ::OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, name.c_str());
        if (!h) return;
        // A zero timeout polls without blocking. WAIT_ABANDONED also hands ownership to this
        // thread, so both results count as free and are released again.
        DWORD r = ::WaitForSingleObject(h, 0);
        if (r == WAIT_OBJECT_0 || r == WAIT_ABANDONED) {
            free = true;
            ::ReleaseMutex(h);
        }
        ::CloseHandle(h);
    });
    // The lambda writes `free` and reads `name` by reference, so the join must come before `free`
    // is read.
    t.join();
    return !free;
}

}  // namespace

TEST(PlatformProcesses, SnapshotListsThisProcessAndAStartedOne) {
    Win32Processes p;
    EXPECT_TRUE(Listed(p, ::GetCurrentProcessId(), "zl_win_tests.exe"));

    DWORD pid = 0;
    {
        // The child is started with an argument of 60, and it goes out of scope at the end of this
        // block. The check after the block expects its id to leave the snapshot.
        ChildProcess sidebar(L"\"" + ExeDir() + L"\\sidebar.exe\" 60");
        ASSERT_TRUE(sidebar.Started());
        pid = sidebar.Pid();
        EXPECT_TRUE(WaitUntil([&] { return Listed(p, pid, "sidebar.exe"); }));
    }
    // Polled, because the process may still be listed for a while after the child object is gone.
    EXPECT_TRUE(WaitUntil([&] { return !Listed(p, pid, "sidebar.exe"); }));
}

TEST(PlatformProcesses, A64BitBuildDoesNotRunUnderWow64) {
    Win32Processes p;
    auto wow64 = p.IsWow64Process();
    ASSERT_TRUE(wow64.has_value());  // every supported Windows has the function
#ifdef _WIN64
    EXPECT_FALSE(*wow64);
#endif
}

TEST(PlatformProcesses, InstanceMutexIsOwnedUntilReleasedAndSeenByOthers) {
    const std::string name = "Local\\zephLoomTests_Instance_" + std::to_string(::GetCurrentProcessId());
    Win32Processes first;
    Win32Processes second;

    // A false result means this object created the mutex and holds it; a true result, as for
    // `second` below, means the name already existed.
    EXPECT_FALSE(first.CreateInstanceMutex(name));
    EXPECT_TRUE(TakenElsewhere(Widen(name)));
    EXPECT_TRUE(second.CreateInstanceMutex(name));

    first.ReleaseInstanceMutex();
    // Only the first object owned the mutex. After its release another thread can take it, even
    // though `second` still has a handle open.
    EXPECT_FALSE(TakenElsewhere(Widen(name)));
    second.ReleaseInstanceMutex();

    // With every handle closed the name is free again.
    Win32Processes third;
    // With no handle left, the name no longer exists, so a new object creates the mutex again and
    // reports false.
    EXPECT_FALSE(third.CreateInstanceMutex(name));
    third.ReleaseInstanceMutex();
}

TEST(PlatformProcesses, InstanceMutexOfAnotherProcessExists) {
    // Another instance of this program holds the mutex: zl_win_tests.exe itself, in the helper test below.
    const std::string name = "Local\\zephLoomTests_Other_" + std::to_string(::GetCurrentProcessId());
    ::SetEnvironmentVariableW(L"ZL_TEST_HOLD_MUTEX", Widen(name).c_str());
    // The child inherits the variable, which names the mutex, from this environment. The variable
    // is cleared straight after the start so that later children do not see it.
    ChildProcess holder(L"\"" + ExeDir() + L"\\zl_win_tests.exe\" --gtest_also_run_disabled_tests --gtest_filter=PlatformProcessesHelper.DISABLED_HoldMutex");
    ::SetEnvironmentVariableW(L"ZL_TEST_HOLD_MUTEX", nullptr);
    ASSERT_TRUE(holder.Started());
    // The child creates the mutex only after it has started, so the test waits up to 15 s for the
    // name to appear.
    ASSERT_TRUE(WaitUntil(
        [&] {
            HANDLE h = ::OpenMutexW(SYNCHRONIZE, FALSE, Widen(name).c_str());
            if (h) ::CloseHandle(h);
            return h != nullptr;
        },
        15000));

    Win32Processes p;
    EXPECT_TRUE(p.CreateInstanceMutex(name));
    p.ReleaseInstanceMutex();
}

// Helper tests: run only as a second process started by the tests above (disabled in a normal run).
TEST(PlatformProcessesHelper, DISABLED_HoldMutex) {
    wchar_t name[256] = {};
    // Without the variable the helper skips, so a run that includes disabled tests does not hang
    // in the sleep below.
    if (!::GetEnvironmentVariableW(L"ZL_TEST_HOLD_MUTEX", name, 256)) GTEST_SKIP() << "runs only as a helper process";
    Win32Processes p;
    EXPECT_FALSE(p.CreateInstanceMutex(Narrow(name)));
    ::Sleep(60000);  // killed by the test that started it
}

TEST(PlatformProcesses, ExitProcessEndsTheProcessWithTheCode) {
    ::SetEnvironmentVariableW(L"ZL_TEST_EXIT_CODE", L"7");
    ChildProcess child(L"\"" + ExeDir() + L"\\zl_win_tests.exe\" --gtest_also_run_disabled_tests --gtest_filter=PlatformProcessesHelper.DISABLED_Exit");
    ::SetEnvironmentVariableW(L"ZL_TEST_EXIT_CODE", nullptr);
    ASSERT_TRUE(child.Started());
    EXPECT_EQ(child.Wait(30000), std::optional<DWORD>(7));
}

TEST(PlatformProcessesHelper, DISABLED_Exit) {
    wchar_t code[16] = {};
    if (!::GetEnvironmentVariableW(L"ZL_TEST_EXIT_CODE", code, 16)) GTEST_SKIP() << "runs only as a helper process";
    // The process ends inside the test, before gtest can set its own result, so the code read from
    // the environment, 7, becomes the exit code.
    Win32Processes().ExitProcess(std::stoi(std::wstring(code)));
}

TEST(PlatformProcesses, ExecutablePathIsThisProgramsFile) {
    std::string path = Win32Processes().ExecutablePath();
    EXPECT_EQ(Lower(BaseName(path)), "zl_win_tests.exe");
    EXPECT_NE(::GetFileAttributesW(Widen(path).c_str()), INVALID_FILE_ATTRIBUTES);
    // Cuts at the last backslash and compares the directory with ExeDir without regard to case.
    EXPECT_EQ(Lower(path.substr(0, path.find_last_of('\\'))), Lower(Narrow(ExeDir())));
}

TEST(PlatformProcesses, TheUserIsNoGuest) {
    // The token is readable (Everyone is in every token), and the user is no guest here.
    auto groups = Win32Processes::CurrentTokenGroups();
    EXPECT_TRUE(std::any_of(groups.begin(), groups.end(), [](const TokenGroup& g) { return g.sid == "S-1-1-0"; }));
    EXPECT_FALSE(Win32Processes().IsGuestUser());
}

TEST(PlatformProcesses, TheThreadsTokenIsReadWhenItImpersonates) {
    // ImpersonateSelf gives this thread its own token. OpenThreadToken then proves that the token
    // exists, so the two calls below run with a thread token in place.
    ASSERT_TRUE(::ImpersonateSelf(SecurityImpersonation));
    HANDLE token = nullptr;
    EXPECT_TRUE(::OpenThreadToken(::GetCurrentThread(), TOKEN_QUERY, TRUE, &token));
    if (token) ::CloseHandle(token);
    auto groups = Win32Processes::CurrentTokenGroups();
    bool guest = Win32Processes().IsGuestUser();
    ::RevertToSelf();
    EXPECT_FALSE(groups.empty());
    EXPECT_FALSE(guest);
}

TEST(PlatformProcesses, GuestsMembershipCountsOnlyAnEntryThatIsNotDenyOnly) {
    // These are the values of the SE_GROUP_ attribute flags.
    constexpr std::uint32_t kMandatory = 0x1, kEnabledByDefault = 0x2, kEnabled = 0x4, kDenyOnly = 0x10;
    const TokenGroup everyone{"S-1-1-0", kMandatory | kEnabledByDefault | kEnabled};
    const TokenGroup users{"S-1-5-32-545", kMandatory | kEnabledByDefault | kEnabled};
    struct Case {
        const char* what;
        std::vector<TokenGroup> groups;
        bool guest;
    } cases[] = {
        {"no groups", {}, false},
        {"an ordinary user", {everyone, users}, false},
        {"a guest", {everyone, {"S-1-5-32-546", kMandatory | kEnabledByDefault | kEnabled}}, true},
        {"a guest, flags aside", {{"S-1-5-32-546", 0}}, true},
        {"guests as deny-only", {everyone, {"S-1-5-32-546", kDenyOnly}}, false},
        {"guests as deny-only with other flags", {{"S-1-5-32-546", kDenyOnly | kMandatory | kEnabled}}, false},
        {"a lower-case SID", {{"s-1-5-32-546", kEnabled}}, true},
        {"a SID that only starts alike", {{"S-1-5-32-5460", kEnabled}, {"S-1-5-32-54", kEnabled}}, false},
        {"the domain guests group is another group", {{"S-1-5-21-1-2-3-514", kEnabled}}, false},
        {"deny-only first, then a real entry", {{"S-1-5-32-546", kDenyOnly}, {"S-1-5-32-546", kEnabled}}, true},
    };
    // The cases show that an entry counts whatever its other flags are, unless it is deny-only.
    // The SID must match exactly but without regard to case, and one real entry counts even after
    // a deny-only one.
    for (const auto& c : cases) EXPECT_EQ(IsGuestsMember(c.groups), c.guest) << c.what;
}
