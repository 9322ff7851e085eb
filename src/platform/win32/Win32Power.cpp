/*
 * Implements IPower on Win32. Privileges are looked up by name and read or changed on the process
 * token, which each call opens and OwnedHandle closes. Suspend and hibernate go through
 * SetSuspendState, looked up in PowrProf.dll through powrprof_. The exit-windows dialog is called
 * through the pointer from undocumented::ExitWindowsDialog, with one argument or two.
 */
#include "platform/win32/Win32Power.h"

#include "platform/win32/Handles.h"
#include "platform/win32/Text.h"
#include "platform/win32/Undocumented.h"
#include "platform/win32/WinApi.h"

#include <powrprof.h>

#include <cstdint>
#include <vector>

namespace platform::win32 {

namespace {

// Returns an invalid OwnedHandle on failure; callers check Valid.
OwnedHandle ProcessToken(DWORD access) {
    HANDLE raw = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), access, &raw)) return OwnedHandle();
    return OwnedHandle(raw);
}

bool PrivilegeLuid(const std::string& name, LUID& luid) {
    return ::LookupPrivilegeValueW(nullptr, Widen(name).c_str(), &luid) != FALSE;
}

// Casts through a plain function pointer type, because a direct cast from void* to a function
// pointer is only conditionally supported in C++.
template <typename Fn>
Fn As(void* p) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(p));
}

}  // namespace

bool Win32Power::IsPrivilegeEnabled(const std::string& name) {
    LUID luid{};
    if (!PrivilegeLuid(name, luid)) return false;
    OwnedHandle token = ProcessToken(TOKEN_QUERY);
    if (!token.Valid()) return false;
    // The token's own list: PrivilegeCheck wants an impersonation token, which a process token is not.
    DWORD size = 0;
    ::GetTokenInformation(token.Get(), TokenPrivileges, nullptr, 0, &size);
    // The first call learns the size. The uint64_t buffer keeps TOKEN_PRIVILEGES aligned, and the
    // extra element makes up for the rounding down.
    if (size == 0) return false;
    std::vector<std::uint64_t> buf(size / sizeof(std::uint64_t) + 1);
    if (!::GetTokenInformation(token.Get(), TokenPrivileges, buf.data(),
                               static_cast<DWORD>(buf.size() * sizeof(std::uint64_t)), &size))
        return false;
    const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buf.data());
    for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
        const LUID_AND_ATTRIBUTES& p = privileges->Privileges[i];
        // LUID has no ==, so it is compared part by part. A privilege that the token does not hold
        // reads as disabled.
        if (p.Luid.LowPart == luid.LowPart && p.Luid.HighPart == luid.HighPart)
            return (p.Attributes & SE_PRIVILEGE_ENABLED) != 0;
    }
    return false;
}

bool Win32Power::SetProcessPrivilege(const std::string& name, bool enable) {
    LUID luid{};
    if (!PrivilegeLuid(name, luid)) return false;
    OwnedHandle token = ProcessToken(TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY);
    if (!token.Valid()) return false;
    TOKEN_PRIVILEGES change{};
    change.PrivilegeCount = 1;
    change.Privileges[0].Luid = luid;
    // Disabling passes Attributes 0 for this one privilege.
    change.Privileges[0].Attributes = enable ? SE_PRIVILEGE_ENABLED : 0;
    // The call succeeds also when the token does not hold the privilege; only the last error tells.
    if (!::AdjustTokenPrivileges(token.Get(), FALSE, &change, sizeof(change), nullptr, nullptr)) return false;
    // ERROR_NOT_ALL_ASSIGNED, left when the token lacks the privilege, gives false here.
    return ::GetLastError() == ERROR_SUCCESS;
}

bool Win32Power::SuspendAvailable() { return powrprof_.Proc<decltype(::SetSuspendState)>("SetSuspendState") != nullptr; }

bool Win32Power::SetSuspendState(bool hibernate, bool force, bool disableWakeEvents) {
    auto fn = powrprof_.Proc<decltype(::SetSuspendState)>("SetSuspendState");
    if (!fn) return false;
    return fn(hibernate ? TRUE : FALSE, force ? TRUE : FALSE, disableWakeEvents ? TRUE : FALSE) != FALSE;
}

bool Win32Power::ExitWindowsEx(unsigned flags, std::uint32_t reason) {
    return ::ExitWindowsEx(flags, static_cast<DWORD>(reason)) != FALSE;
}

bool Win32Power::ExitWindowsDialogAvailable() { return undocumented::ExitWindowsDialog() != nullptr; }

// kind chooses the two-argument form, and no kind the one-argument form. True only means that the
// dialog was called, not what the user chose in it.
bool Win32Power::ShowExitWindowsDialog(WindowId parent, std::optional<int> kind) {
    FARPROC fn = undocumented::ExitWindowsDialog();
    if (!fn) return false;
    HWND owner = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(parent));
    if (kind) {
        using Fn = void(WINAPI*)(HWND, DWORD);
        As<Fn>(reinterpret_cast<void*>(fn))(owner, static_cast<DWORD>(*kind));
    } else {
        using Fn = void(WINAPI*)(HWND);
        As<Fn>(reinterpret_cast<void*>(fn))(owner);
    }
    return true;
}

}  // namespace platform::win32
