// IProcesses over kernel32 and advapi32: the process list, WOW64, the single-instance mutex,
// the user's groups and the program's own process.
#pragma once

#include "platform/Platform.h"
#include "platform/win32/Handles.h"
#include "platform/win32/TokenGroups.h"

namespace platform::win32 {

class Win32Processes final : public IProcesses {
public:
    std::vector<ProcessEntry> Snapshot() override;
    std::optional<bool> IsWow64Process() override;
    // Creating the mutex fails only for a bad name or one held by another security context;
    // the latter counts as "already exists", anything else raises OsError.
    // A mutex is owned by a thread: create and release it on the same thread.
    bool CreateInstanceMutex(const std::string& name) override;
    void ReleaseInstanceMutex() override;
    bool IsGuestUser() override;
    std::string ExecutablePath() override;
    void ExitProcess(int code) override;

    // The groups of the token IsGuestUser consults (the thread's, else the process's); empty
    // when no token can be read.
    static std::vector<TokenGroup> CurrentTokenGroups();
    // GetModuleFileNameW of the program, with a buffer that grows until the path fits.
    static std::string OwnExecutablePath();

private:
    OwnedHandle mutex_;
    bool ownsMutex_ = false;
};

}  // namespace platform::win32
