/*
 * Begin clears the arrival bits and stores the actions. Each Arrive sets one bit. RunIfComplete
 * runs the actions once, when every bit is set and no Hold is outstanding. Arrivals that break the
 * rules are recorded as faults and the start goes on. A Hold adds to a counter when made. Release
 * takes it away and retries completion, while the destructor only takes it away, so a hold dropped
 * by an exception runs nothing.
 */
#include "app/StartBarrier.h"

#include <utility>

namespace zl {

std::string StartArrivalName(StartArrival what) {
    switch (what) {
        case StartArrival::ToolbarCreated: return "toolbar created";
        case StartArrival::ToolbarSettingsRead: return "toolbar settings read";
        case StartArrival::GeneralSettingsRead: return "general settings read";
        case StartArrival::SetsRead: return "sets read";
        case StartArrival::SkinSettingsRead: return "skin settings read";
        case StartArrival::DialogCreated: return "dialog created";
        case StartArrival::AboutCreated: return "about window created";
    }
    // A value outside the enum falls past the switch; a StartArrival cast from 9 is named "arrival
    // 9".
    return "arrival " + std::to_string(static_cast<unsigned>(what));
}

void StartBarrier::Begin(std::function<void()> actions) {
    state_ = State::Waiting;
    arrived_.reset();
    actions_ = std::move(actions);
}

void StartBarrier::Arrive(StartArrival what) {
    const auto index = static_cast<unsigned>(what);
    // Checked before the state and before bitset::test, which throws std::out_of_range for any
    // index of 7 or more.
    if (index >= kStartArrivalCount) {
        faults_.push_back("unknown arrival: " + StartArrivalName(what));
        return;
    }
    switch (state_) {
        case State::NotBegun:
            faults_.push_back("arrived before the start began: " + StartArrivalName(what));
            return;
        case State::Passed:
        case State::Abandoned:
            return;
        case State::Waiting:
            break;
    }
    // A second arrival of the same part only adds a fault: the bit is already set and completion
    // is not retried.
    if (arrived_.test(index)) {
        faults_.push_back("arrived twice: " + StartArrivalName(what));
        return;
    }
    arrived_.set(index);
    RunIfComplete();
}

void StartBarrier::Abandon() {
    state_ = State::Abandoned;
    actions_ = nullptr;
}

bool StartBarrier::Arrived(StartArrival what) const {
    const auto index = static_cast<unsigned>(what);
    return index < kStartArrivalCount && arrived_.test(index);
}

void StartBarrier::RunIfComplete() {
    if (state_ != State::Waiting || holds_ > 0 || !arrived_.all()) return;
    // Passed before the actions run: what they set off may arrive again without running them twice.
    state_ = State::Passed;
    // Moved to a local before the call, so a Begin or Abandon made from inside the actions
    // replaces actions_ without destroying the callable that is still running.
    auto actions = std::move(actions_);
    actions_ = nullptr;
    if (actions) actions();
}

StartBarrier::Hold::Hold(StartBarrier& barrier) : barrier_(&barrier) { ++barrier_->holds_; }

StartBarrier::Hold::~Hold() {
    if (barrier_) --barrier_->holds_;
}

void StartBarrier::Hold::Release() {
    if (!barrier_) return;
    StartBarrier& barrier = *barrier_;
    // Nulled before the retry so the destructor does not count the hold down again; a second
    // Release does nothing.
    barrier_ = nullptr;
    --barrier.holds_;
    barrier.RunIfComplete();
}

}  // namespace zl
