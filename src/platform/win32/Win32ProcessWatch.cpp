#include "platform/win32/Win32ProcessWatch.h"

#include "platform/win32/Text.h"
#include "platform/win32/Win32Processes.h"
#include "platform/win32/WinApi.h"

namespace platform::win32 {

namespace {

std::uint64_t CreationTime(HANDLE process) {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!::GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
    return (static_cast<std::uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

// The process of that identity, opened for waiting; none when it has ended (and its id is free or
// taken by a newer process).
OwnedHandle OpenIdentity(const ProcessIdentity& p) {
    OwnedHandle h(::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, p.pid));
    // Windows XP knows only the full query right.
    if (!h.Valid()) h.Reset(::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, p.pid));
    if (!h.Valid() || CreationTime(h.Get()) != p.started) return OwnedHandle();
    return h;
}

// Kernel object names are per session with the "Local\" prefix: the user's other sessions keep theirs.
std::wstring ObjectName(const std::string& name) { return L"Local\\" + Widen(name); }

}  // namespace

ProcessIdentity Win32ProcessWatch::Self() {
    return ProcessIdentity{::GetCurrentProcessId(), CreationTime(::GetCurrentProcess())};
}

bool Win32ProcessWatch::StartSelf(const std::string& arguments) {
    const std::wstring exe = Widen(Win32Processes::OwnExecutablePath());
    if (exe.empty()) return false;
    std::wstring commandLine = L"\"" + exe + L"\" " + Widen(arguments);
    // The guard inherits no handle and no console; it starts in the system folder so that it keeps no
    // folder of the user's in use. Out of the program's job when the job allows it, so that ending
    // the program's job does not end the guard as well.
    wchar_t systemDir[MAX_PATH + 1] = {};
    const UINT n = ::GetSystemDirectoryW(systemDir, MAX_PATH);
    const wchar_t* dir = n > 0 && n < MAX_PATH ? systemDir : nullptr;
    for (DWORD flags : {DWORD{CREATE_NO_WINDOW | CREATE_BREAKAWAY_FROM_JOB}, DWORD{CREATE_NO_WINDOW}}) {
        STARTUPINFOW si{};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi{};
        if (::CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr, dir, &si, &pi)) {
            OwnedHandle process(pi.hProcess), thread(pi.hThread);
            return true;
        }
    }
    return false;
}

bool Win32ProcessWatch::IsRunning(const ProcessIdentity& process) {
    OwnedHandle h = OpenIdentity(process);
    return h.Valid() && ::WaitForSingleObject(h.Get(), 0) == WAIT_TIMEOUT;
}

bool Win32ProcessWatch::WaitForEnd(const ProcessIdentity& process, std::uint32_t timeoutMs) {
    OwnedHandle h = OpenIdentity(process);
    if (!h.Valid()) return true;
    return ::WaitForSingleObject(h.Get(), timeoutMs == kWaitForever ? INFINITE : timeoutMs) == WAIT_OBJECT_0;
}

bool Win32ProcessWatch::Lock(const std::string& name, std::uint32_t timeoutMs) {
    if (locks_.count(name)) return false;  // one holder per name in this process
    OwnedHandle m(::CreateMutexW(nullptr, FALSE, ObjectName(name).c_str()));
    if (!m.Valid()) return false;
    const DWORD r = ::WaitForSingleObject(m.Get(), timeoutMs == kWaitForever ? INFINITE : timeoutMs);
    // WAIT_ABANDONED: the holder ended without giving it back; the lock is ours now.
    if (r != WAIT_OBJECT_0 && r != WAIT_ABANDONED) return false;
    locks_.emplace(name, std::move(m));
    return true;
}

void Win32ProcessWatch::Unlock(const std::string& name) {
    auto it = locks_.find(name);
    if (it == locks_.end()) return;
    ::ReleaseMutex(it->second.Get());
    locks_.erase(it);
}

bool Win32ProcessWatch::ClaimForLife(const std::string& name) {
    OwnedHandle m(::CreateMutexW(nullptr, TRUE, ObjectName(name).c_str()));
    if (!m.Valid() || ::GetLastError() == ERROR_ALREADY_EXISTS) return false;
    claims_.push_back(std::move(m));
    return true;
}

void Win32ProcessWatch::TrimWorkingSet() {
    ::SetProcessWorkingSetSize(::GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
}

}  // namespace platform::win32
