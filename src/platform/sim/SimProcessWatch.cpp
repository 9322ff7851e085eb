/*
 * Simulates the process services in memory: processes are known by a pid and start-time key in
 * running_, and locks and claims are sets of names that HoldElsewhere can block.
 */
#include "platform/sim/SimProcessWatch.h"

namespace platform::sim {

SimProcessWatch::SimProcessWatch() { SetSelf(AddProcess()); }

ProcessIdentity SimProcessWatch::AddProcess() {
    ProcessIdentity p{nextPid_, clock_};
    nextPid_ += 4;
    clock_ += 10000000;  // a second later
    running_.insert(Key(p));
    return p;
}

void SimProcessWatch::SetSelf(const ProcessIdentity& p) {
    self_ = p;
    running_.insert(Key(p));
}

bool SimProcessWatch::StartSelf(const std::string& arguments) {
    if (startFails_) return false;
    started_.push_back(arguments);
    return true;
}

bool SimProcessWatch::WaitForEnd(const ProcessIdentity& process, std::uint32_t) {
    // OnWait runs only while the process still runs; the result is read afterwards, so a callback
    // that ends it turns the wait into success.
    if (IsRunning(process) && OnWait) OnWait(process);
    return !IsRunning(process);
}

bool SimProcessWatch::Lock(const std::string& name, std::uint32_t) {
    if (elsewhere_.count(name)) return false;
    locks_.insert(name);
    return true;
}

bool SimProcessWatch::ClaimForLife(const std::string& name) {
    if (elsewhere_.count(name)) return false;
    return claims_.insert(name).second;
}

}  // namespace platform::sim
