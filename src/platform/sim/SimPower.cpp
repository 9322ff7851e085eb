// SimWindows' power management: privileges of a pretend token, and a journal of the power calls in
// place of any real effect.
#include <cstdio>

#include "platform/sim/SimWindows.h"

namespace platform::sim {

namespace {
std::string Hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%x", v);
    return buf;
}
}  // namespace

// Names are stored lowercased, so set-up and lookups match whatever case they are spelled in.
void SimWindows::SetPrivilegeEnabled(const std::string& name, bool enabled) { privileges_[Lower(name)] = enabled; }

bool SimWindows::PrivilegeEnabled(const std::string& name) const {
    auto it = privileges_.find(Lower(name));
    // A privilege that was never set reads as disabled.
    return it != privileges_.end() && it->second;
}

bool SimWindows::IsPrivilegeEnabled(const std::string& name) { return PrivilegeEnabled(name); }

bool SimWindows::SetProcessPrivilege(const std::string& name, bool enable) {
    // Only enabling can be made to fail; disabling always succeeds and is stored. A failed request
    // leaves the stored state untouched but is still logged.
    const bool ok = !(enable && privilegeEnableFails_);
    if (ok) privileges_[Lower(name)] = enable;
    Log("SetProcessPrivilege " + name + (enable ? " 1" : " 0") + (ok ? " ok" : " failed"));
    return ok;
}

bool SimWindows::SetSuspendState(bool hibernate, bool force, bool disableWakeEvents) {
    Log(std::string("SetSuspendState ") + (hibernate ? "1" : "0") + (force ? " 1" : " 0") +
        (disableWakeEvents ? " 1" : " 0"));
    // The call is logged even when it is set to fail.
    return !suspendFails_;
}

bool SimWindows::ExitWindowsEx(unsigned flags, std::uint32_t reason) {
    Log("ExitWindowsEx " + Hex(flags) + " " + Hex(reason));
    return true;
}

bool SimWindows::ShowExitWindowsDialog(WindowId parent, std::optional<int> kind) {
    // With no dialog available nothing is logged and the callback does not run.
    if (!exitDialogAvailable_) return false;
    Log("ExitWindowsDialog" + std::string(kind ? " kind " + std::to_string(*kind) : ""));
    if (OnExitWindowsDialog) OnExitWindowsDialog(parent, kind);
    return true;
}

}  // namespace platform::sim
