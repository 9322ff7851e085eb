// Power management and the end of the session: the shutdown privilege, suspend and hibernate, shut down
// and sign out, and the shell's own exit-windows dialog. Behind an interface so that no test can put the
// machine to sleep or end the session: SimWindows only records the calls, and the Wine tests stop at the
// privilege handling.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Types.h"

namespace platform {

// The privilege that suspending, hibernating, shutting down and signing out need.
inline constexpr const char* kSeShutdownPrivilege = "SeShutdownPrivilege";

// ExitWindowsEx flags and the reason the program gives (values as Windows defines them).
inline constexpr unsigned kEwxLogoff = 0x0;
inline constexpr unsigned kEwxShutdown = 0x1;
inline constexpr std::uint32_t kShtdnReasonMajorApplication = 0x40000;

class IPower {
public:
    virtual ~IPower() = default;
    // Whether the privilege is enabled in the token the process acts with (the thread's token when it
    // has one, else the process token); false when it cannot be told.
    virtual bool IsPrivilegeEnabled(const std::string& name) = 0;
    // Enables or disables the privilege in the process token; true only when the token now holds it so
    // (a privilege the token does not have cannot be enabled).
    virtual bool SetProcessPrivilege(const std::string& name, bool enable) = 0;
    // SetSuspendState of PowrProf.dll, looked up at the first call; false when the system has no such
    // function or the call fails.
    virtual bool SetSuspendState(bool hibernate, bool force, bool disableWakeEvents) = 0;
    // ExitWindowsEx with the flags and the reason code; false when the system refuses.
    virtual bool ExitWindowsEx(unsigned flags, std::uint32_t reason) = 0;
    // Shows the shell's exit-windows dialog (shell32's function of ordinal 60) for the parent window and
    // returns when it closes; the system carries out what the user chose. With a dialog kind the function
    // is called as Windows Vista and later declare it, without one as before. False when the system has
    // no such dialog.
    virtual bool ShowExitWindowsDialog(WindowId parent, std::optional<int> kind) = 0;
};

}  // namespace platform
