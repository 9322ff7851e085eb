// The process services the desktop recovery needs: who this process is, starting a watcher copy of
// the executable, telling whether another process still runs and waiting for its end, and the named
// session-wide locks that keep the watcher and the program from acting on the desktop at once.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A process as the system knows it: its id and its creation time (FILETIME ticks). An id alone is
// not enough, since the system gives the id of an ended process to the next one.
struct ProcessIdentity {
    std::uint32_t pid = 0;
    std::uint64_t started = 0;
    friend bool operator==(const ProcessIdentity&, const ProcessIdentity&) = default;
};

inline constexpr std::uint32_t kWaitForever = 0xFFFFFFFFu;

class IProcessWatch {
public:
    virtual ~IProcessWatch() = default;
    virtual ProcessIdentity Self() = 0;
    // Starts the running executable again with these arguments, with no window, without waiting for
    // it; false when it could not be started.
    virtual bool StartSelf(const std::string& arguments) = 0;
    // Whether the process of that identity runs now (an id that another process has taken since does
    // not count).
    virtual bool IsRunning(const ProcessIdentity& process) = 0;
    // Waits until the process has ended (true; also when it had ended before) or timeoutMs have passed
    // (false). kWaitForever waits as long as it takes.
    virtual bool WaitForEnd(const ProcessIdentity& process, std::uint32_t timeoutMs) = 0;
    // Takes the named lock of the session, waiting up to timeoutMs for another holder to give it back;
    // a lock whose holder ended without giving it back is taken. False when it could not be taken.
    // Lock and Unlock pair up on one thread.
    virtual bool Lock(const std::string& name, std::uint32_t timeoutMs) = 0;
    virtual void Unlock(const std::string& name) = 0;
    // Claims the name for the rest of this process's life; false when another process of the session
    // holds it already.
    virtual bool ClaimForLife(const std::string& name) = 0;
    // Gives the memory this process is not using back to the system (before a long wait).
    virtual void TrimWorkingSet() = 0;
};

}  // namespace platform
