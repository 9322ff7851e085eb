// IProcessWatch over kernel32: process identities by id and creation time, the guard started as a
// copy of the running executable, waits on process handles, named mutexes of the session as locks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ProcessWatch.h"
#include "platform/win32/Handles.h"

namespace platform::win32 {

class Win32ProcessWatch final : public IProcessWatch {
public:
    ProcessIdentity Self() override;
    bool StartSelf(const std::string& arguments) override;
    bool IsRunning(const ProcessIdentity& process) override;
    bool WaitForEnd(const ProcessIdentity& process, std::uint32_t timeoutMs) override;
    bool Lock(const std::string& name, std::uint32_t timeoutMs) override;
    void Unlock(const std::string& name) override;
    bool ClaimForLife(const std::string& name) override;
    void TrimWorkingSet() override;

private:
    std::map<std::string, OwnedHandle> locks_;
    std::vector<OwnedHandle> claims_;
};

}  // namespace platform::win32
