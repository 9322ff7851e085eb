// Win32ProcessWatch against real processes and named mutexes: what the desktop guard and the program
// rely on to tell a process by its identity, to wait for its end and to keep out of each other's way.
#include "WinTestSupport.h"

#include <tlhelp32.h>

#include <string>
#include <thread>

#include "platform/win32/Win32ProcessWatch.h"
#include "platform/win32/Win32Registry.h"

using namespace wintest;
using platform::ProcessIdentity;
using platform::RegRoot;
using platform::win32::Win32ProcessWatch;
using platform::win32::Win32Registry;

namespace {

// The identity of a process this test started, as the program would learn it (another watch's Self
// is not reachable from here): its id and creation time.
ProcessIdentity IdentityOf(DWORD pid) {
    HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!h) return {};
    FILETIME c{}, e{}, k{}, u{};
    ::GetProcessTimes(h, &c, &e, &k, &u);
    ::CloseHandle(h);
    return {pid, (static_cast<std::uint64_t>(c.dwHighDateTime) << 32) | c.dwLowDateTime};
}

std::wstring UniqueName(const char* what) {
    return Widen(std::string("zlTest-") + what + "-" + std::to_string(::GetCurrentProcessId()));
}

}  // namespace

TEST(PlatformProcessWatch, AProcessIsKnownByItsIdAndCreationTimeAndItsEndIsWaitedFor) {
    Win32ProcessWatch watch;
    const ProcessIdentity self = watch.Self();
    EXPECT_EQ(self.pid, ::GetCurrentProcessId());
    EXPECT_NE(self.started, 0u);
    EXPECT_TRUE(watch.IsRunning(self));
    // The same id with another creation time is another (ended) process.
    EXPECT_FALSE(watch.IsRunning({self.pid, self.started + 1}));
    EXPECT_TRUE(watch.WaitForEnd({self.pid, self.started + 1}, 0));

    ChildProcess sleeper(L"\"" + ExeDir() + L"\\sleeper.exe\" 60000");
    ASSERT_TRUE(sleeper.Started());
    const ProcessIdentity child = IdentityOf(sleeper.Pid());
    ASSERT_NE(child.started, 0u);
    EXPECT_TRUE(watch.IsRunning(child));
    EXPECT_FALSE(watch.WaitForEnd(child, 0));
    std::thread killer([&] { sleeper.Kill(); });
    EXPECT_TRUE(watch.WaitForEnd(child, 30000));
    killer.join();
    EXPECT_FALSE(watch.IsRunning(child));
    EXPECT_TRUE(watch.WaitForEnd(child, 0));
}

TEST(PlatformProcessWatch, ALockHasOneHolderAndOneThatEndedWithoutGivingItBackIsTaken) {
    const std::string name = Narrow(UniqueName("lock"));
    Win32ProcessWatch mine;
    ASSERT_TRUE(mine.Lock(name, 0));
    bool taken = true;
    std::thread([&] {
        Win32ProcessWatch other;
        taken = other.Lock(name, 0);
    }).join();
    EXPECT_FALSE(taken);
    mine.Unlock(name);
    std::thread([&] {
        Win32ProcessWatch other;
        taken = other.Lock(name, 0);
        // This holder ends without Unlock (its handle closed, its thread gone): the lock is abandoned.
    }).join();
    EXPECT_TRUE(taken);
    EXPECT_TRUE(mine.Lock(name, 1000));
    mine.Unlock(name);
}

TEST(PlatformProcessWatch, AClaimIsHeldForLifeAndRefusedToASecondClaimant) {
    const std::string name = Narrow(UniqueName("claim"));
    Win32ProcessWatch first, second;
    EXPECT_TRUE(first.ClaimForLife(name));
    EXPECT_FALSE(second.ClaimForLife(name));
}

// The copy StartSelf starts in the test below: it waits (bounded) for the event the test names in
// ZL_TEST_RELEASE, so that the test sees it running.
TEST(PlatformProcessWatchHelper, DISABLED_WaitForRelease) {
    wchar_t name[128] = {};
    ASSERT_GT(::GetEnvironmentVariableW(L"ZL_TEST_RELEASE", name, 128), 0u);
    HANDLE release = ::OpenEventW(SYNCHRONIZE, FALSE, name);
    ASSERT_TRUE(release);
    ::WaitForSingleObject(release, 30000);
    ::CloseHandle(release);
}

TEST(PlatformProcessWatch, TheGuardStartsAsACopyOfTheExecutableWithItsArguments) {
    const std::wstring event = UniqueName("release");
    HANDLE release = ::CreateEventW(nullptr, TRUE, FALSE, event.c_str());
    ASSERT_TRUE(release);
    ::SetEnvironmentVariableW(L"ZL_TEST_RELEASE", event.c_str());
    Win32ProcessWatch watch;
    const bool started = watch.StartSelf(
        "--gtest_also_run_disabled_tests --gtest_filter=PlatformProcessWatchHelper.DISABLED_WaitForRelease");
    ::SetEnvironmentVariableW(L"ZL_TEST_RELEASE", nullptr);
    ASSERT_TRUE(started);
    DWORD child = 0;
    EXPECT_TRUE(WaitUntil([&] {
        HANDLE snap = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        if (snap == INVALID_HANDLE_VALUE) return false;
        PROCESSENTRY32W e{};
        e.dwSize = sizeof(e);
        for (BOOL more = ::Process32FirstW(snap, &e); more; more = ::Process32NextW(snap, &e))
            if (e.th32ParentProcessID == ::GetCurrentProcessId() && _wcsicmp(e.szExeFile, L"zl_win_tests.exe") == 0)
                child = e.th32ProcessID;
        ::CloseHandle(snap);
        return child != 0;
    }, 10000)) << "no copy of zl_win_tests.exe was seen as a child of this process";
    const ProcessIdentity copy = IdentityOf(child);
    ::SetEvent(release);
    if (child) {
        EXPECT_TRUE(watch.WaitForEnd(copy, 30000));
        EXPECT_FALSE(watch.IsRunning(copy));
    }
    ::CloseHandle(release);
}

// The journal's key: the program's own, made when needed and removed again, never with a subkey.
TEST(PlatformProcessWatch, TheProgramsOwnKeyIsCreatedFlushedAndRemovedWithItsValues) {
    RegFixture fx("OwnKey");
    Win32Registry reg;
    const std::string own = fx.Key() + "\\Own";
    ASSERT_FALSE(reg.KeyExists(RegRoot::CurrentUser, own));
    EXPECT_TRUE(reg.CreateOwnKey(RegRoot::CurrentUser, own));
    EXPECT_TRUE(reg.CreateOwnKey(RegRoot::CurrentUser, own));  // already there: fine
    EXPECT_TRUE(reg.WriteString(RegRoot::CurrentUser, own, "Journal", "owner=1 2"));
    EXPECT_TRUE(reg.FlushKey(RegRoot::CurrentUser, own));
    EXPECT_EQ(reg.ReadString(RegRoot::CurrentUser, own, "Journal"), "owner=1 2");

    ASSERT_TRUE(reg.CreateOwnKey(RegRoot::CurrentUser, own + "\\Sub"));
    EXPECT_FALSE(reg.DeleteOwnKey(RegRoot::CurrentUser, own));
    EXPECT_TRUE(reg.DeleteOwnKey(RegRoot::CurrentUser, own + "\\Sub"));
    EXPECT_TRUE(reg.DeleteOwnKey(RegRoot::CurrentUser, own));
    EXPECT_FALSE(reg.KeyExists(RegRoot::CurrentUser, own));
    EXPECT_FALSE(reg.DeleteOwnKey(RegRoot::CurrentUser, own));
    EXPECT_FALSE(reg.FlushKey(RegRoot::CurrentUser, own));
}
