// IPower over advapi32 (the shutdown privilege), PowrProf.dll (suspend and hibernate), user32 (shut
// down and sign out) and shell32 (the exit-windows dialog).
#pragma once

#include "platform/Power.h"
#include "platform/win32/DynamicLibrary.h"

namespace platform::win32 {

class Win32Power final : public IPower {
public:
    Win32Power() = default;
    ~Win32Power() override = default;
    Win32Power(const Win32Power&) = delete;
    Win32Power& operator=(const Win32Power&) = delete;

    // Both read and change the process token, so that putting a remembered state back restores
    // exactly what was read.
    bool IsPrivilegeEnabled(const std::string& name) override;
    bool SetProcessPrivilege(const std::string& name, bool enable) override;
    bool SetSuspendState(bool hibernate, bool force, bool disableWakeEvents) override;
    bool ExitWindowsEx(unsigned flags, std::uint32_t reason) override;
    bool ShowExitWindowsDialog(WindowId parent, std::optional<int> kind) override;

    // Whether SetSuspendState could be found (loads PowrProf.dll like the first suspend does); for tests
    // that must not suspend anything.
    bool SuspendAvailable();
    // Whether the shell has its exit-windows dialog, without showing it.
    static bool ExitWindowsDialogAvailable();

private:
    DynamicLibrary powrprof_{L"PowrProf.dll"};
};

}  // namespace platform::win32
