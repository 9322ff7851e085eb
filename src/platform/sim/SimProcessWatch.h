// The process services of the desktop recovery in memory: this process, the processes of the session
// by identity, the copies started of the executable, the named locks and claims. A wait for a process
// that still runs lets the test decide what happens meanwhile (OnWait), then reports what is so.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ProcessWatch.h"

namespace platform::sim {

class SimProcessWatch final : public IProcessWatch {
public:
    SimProcessWatch();

    // ---- set-up and inspection for tests ----
    // Another process of the session; it runs until EndProcess.
    ProcessIdentity AddProcess();
    void EndProcess(const ProcessIdentity& p) { running_.erase(Key(p)); }
    // This process (what Self reports).
    void SetSelf(const ProcessIdentity& p);
    // Another process holds the lock or the claim.
    void HoldElsewhere(const std::string& name) { elsewhere_.insert(name); }
    void ReleaseElsewhere(const std::string& name) { elsewhere_.erase(name); }
    bool Held(const std::string& name) const { return locks_.count(name) > 0; }
    const std::vector<std::string>& Started() const { return started_; }
    void SetStartFails(bool v) { startFails_ = v; }
    bool Trimmed() const { return trimmed_; }
    // Runs while a wait for a running process blocks: the test ends it, or changes the world meanwhile.
    std::function<void(const ProcessIdentity&)> OnWait;

    // ---- IProcessWatch ----
    ProcessIdentity Self() override { return self_; }
    bool StartSelf(const std::string& arguments) override;
    bool IsRunning(const ProcessIdentity& process) override { return running_.count(Key(process)) > 0; }
    bool WaitForEnd(const ProcessIdentity& process, std::uint32_t timeoutMs) override;
    bool Lock(const std::string& name, std::uint32_t timeoutMs) override;
    void Unlock(const std::string& name) override { locks_.erase(name); }
    bool ClaimForLife(const std::string& name) override;
    void TrimWorkingSet() override { trimmed_ = true; }

private:
    static std::string Key(const ProcessIdentity& p) { return std::to_string(p.pid) + ":" + std::to_string(p.started); }
    ProcessIdentity self_;
    std::uint32_t nextPid_ = 4000;
    std::uint64_t clock_ = 133000000000000000ull;
    std::set<std::string> running_;
    std::set<std::string> locks_;
    std::set<std::string> claims_;
    std::set<std::string> elsewhere_;
    std::vector<std::string> started_;
    bool startFails_ = false;
    bool trimmed_ = false;
};

}  // namespace platform::sim
