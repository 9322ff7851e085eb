/*
 * Implements process queries on Win32: a Toolhelp snapshot of running processes, the WOW64 check,
 * a named instance mutex, the current token's groups as SID strings, and the path of the
 * executable. mutex_ holds the instance mutex and ownsMutex_ records whether this process owns it;
 * CreateInstanceMutex starts by calling ReleaseInstanceMutex, so a second call replaces the first
 * mutex. A failed WOW64 query and an unexpected mutex failure throw OsError, while the other
 * queries return empty results.
 */
#include "platform/win32/Win32Processes.h"

#include "platform/win32/Text.h"
#include "platform/win32/WinApi.h"

#include <sddl.h>
#include <tlhelp32.h>

namespace platform::win32 {

// Returns an empty list when the snapshot fails. The names are executable file names, not full
// paths.
std::vector<ProcessEntry> Win32Processes::Snapshot() {
    std::vector<ProcessEntry> out;
    OwnedHandle snap(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snap.Valid()) return out;
    PROCESSENTRY32W pe{};
    // dwSize must be set before Process32FirstW, or the call fails.
    pe.dwSize = sizeof(pe);
    for (BOOL ok = ::Process32FirstW(snap.Get(), &pe); ok; ok = ::Process32NextW(snap.Get(), &pe))
        out.push_back(ProcessEntry{pe.th32ProcessID, Narrow(pe.szExeFile)});
    return out;
}

// Returns nullopt when kernel32 lacks the function, and throws when the call itself fails.
std::optional<bool> Win32Processes::IsWow64Process() {
    // Looked up at run time: systems before XP SP2 have no such function.
    using Fn = BOOL(WINAPI*)(HANDLE, PBOOL);
    HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    auto fn = kernel ? reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(kernel, "IsWow64Process")))
                     : nullptr;
    if (!fn) return std::nullopt;
    BOOL wow64 = FALSE;
    if (!fn(::GetCurrentProcess(), &wow64)) {
        DWORD code = ::GetLastError();
        throw OsError(code, SystemErrorText(code));
    }
    return wow64 != FALSE;
}

// Returns true when another instance already has the name: the mutex exists, or access is denied.
// Returns false when this call created the mutex and owns it.
bool Win32Processes::CreateInstanceMutex(const std::string& name) {
    ReleaseInstanceMutex();
    HANDLE h = ::CreateMutexW(nullptr, TRUE, Widen(name).c_str());
    DWORD code = ::GetLastError();
    if (!h) {
        if (code == ERROR_ACCESS_DENIED) return true;  // it exists, made by another user or session
        throw OsError(code, SystemErrorText(code));
    }
    mutex_.Reset(h);
    // An existing mutex is opened, not owned: initial ownership is granted only to its creator.
    ownsMutex_ = code != ERROR_ALREADY_EXISTS;
    return code == ERROR_ALREADY_EXISTS;
}

// Releases the mutex only when this process owns it, then closes the handle; a second call finds
// nothing left to release.
void Win32Processes::ReleaseInstanceMutex() {
    if (ownsMutex_ && mutex_.Valid()) ::ReleaseMutex(mutex_.Get());
    ownsMutex_ = false;
    mutex_.Reset();
}

std::vector<TokenGroup> Win32Processes::CurrentTokenGroups() {
    HANDLE raw = nullptr;
    // The thread's token when it impersonates, read as the process (OpenAsSelf); else the process's.
    if (!::OpenThreadToken(::GetCurrentThread(), TOKEN_QUERY, TRUE, &raw) &&
        !::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &raw))
        return {};
    OwnedHandle token(raw);
    DWORD size = 0;
    ::GetTokenInformation(token.Get(), TokenGroups, nullptr, 0, &size);
    if (size == 0) return {};
    // TOKEN_GROUPS holds pointers: keep the buffer pointer-aligned.
    std::vector<std::uintptr_t> buf(size / sizeof(std::uintptr_t) + 1);
    if (!::GetTokenInformation(token.Get(), TokenGroups, buf.data(),
                               static_cast<DWORD>(buf.size() * sizeof(std::uintptr_t)), &size))
        return {};
    const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buf.data());
    std::vector<TokenGroup> out;
    for (DWORD i = 0; i < groups->GroupCount; ++i) {
        const SID_AND_ATTRIBUTES& g = groups->Groups[i];
        wchar_t* text = nullptr;
        // A SID that cannot be converted is skipped; each converted string is freed with
        // LocalFree.
        if (!::ConvertSidToStringSidW(g.Sid, &text)) continue;
        out.push_back(TokenGroup{Narrow(text), static_cast<std::uint32_t>(g.Attributes)});
        ::LocalFree(text);
    }
    return out;
}

bool Win32Processes::IsGuestUser() { return IsGuestsMember(CurrentTokenGroups()); }

std::string Win32Processes::ExecutablePath() { return OwnExecutablePath(); }

// The buffer doubles from MAX_PATH: 260, 520, up to 33280, after which the function gives up. A
// return equal to the buffer size means the path was cut off.
std::string Win32Processes::OwnExecutablePath() {
    // The path may be longer than MAX_PATH (\\?\ paths): grow until it fits.
    std::wstring buf(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0) return {};
        if (n < buf.size()) {
            buf.resize(n);
            return Narrow(buf);
        }
        if (buf.size() >= 32768) return {};
        buf.resize(buf.size() * 2);
    }
}

// Does not return; the process ends with that exit code.
void Win32Processes::ExitProcess(int code) { ::ExitProcess(static_cast<UINT>(code)); }

}  // namespace platform::win32
