// The start-up barrier: the start actions (hints, the toolbar's first showing, the set to run at start)
// need every window created and every settings section read. Each part of the start arrives by name;
// the actions run once, when the last one has arrived.
#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <vector>

namespace zl {

// What the start waits for. A section counts as read when it was loaded or skipped for its version.
enum class StartArrival : unsigned {
    ToolbarCreated,
    ToolbarSettingsRead,
    GeneralSettingsRead,
    SetsRead,
    SkinSettingsRead,
    DialogCreated,
    AboutCreated,
};
inline constexpr unsigned kStartArrivalCount = 7;

// The name an arrival goes by in a fault.
std::string StartArrivalName(StartArrival what);

class StartBarrier {
public:
    // A new start: nothing has arrived yet; `actions` run when everything has.
    void Begin(std::function<void()> actions);
    void Arrive(StartArrival what);
    // The start actions never run in this process (the first-run wizard ends by starting a new one).
    void Abandon();

    // The actions have run. Once passed or abandoned the start is over: a section read again later
    // (the dialog's Cancel, the wizard's end) is no arrival of it.
    bool Passed() const { return state_ == State::Passed; }
    bool Arrived(StartArrival what) const;
    bool Held() const { return holds_ > 0; }

    // Arrivals that break the start's rules (one that comes twice, before the start began or is not one
    // of the start's): the start goes on, the tests read them here.
    const std::vector<std::string>& Faults() const { return faults_; }

    // While a hold lasts the actions wait, even when everything has arrived (a modal message runs the
    // other messages of the start meanwhile). Release runs them if everything arrived before it; a hold
    // ended by a failure runs nothing.
    class Hold {
    public:
        explicit Hold(StartBarrier& barrier);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        void Release();

    private:
        StartBarrier* barrier_;
    };

private:
    enum class State { NotBegun, Waiting, Passed, Abandoned };
    void RunIfComplete();

    State state_ = State::NotBegun;
    std::bitset<kStartArrivalCount> arrived_;
    int holds_ = 0;
    std::function<void()> actions_;
    std::vector<std::string> faults_;
};

}  // namespace zl
