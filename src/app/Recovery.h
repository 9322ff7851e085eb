// Giving the desktop back whatever ends the program. Before the program first hides the taskbar or the
// icons or switches the background off, it writes a small journal of what it changed into its own key
// of the user's registry. A normal exit restores the desktop and then clears the journal. Any other end
// leaves the journal behind, and one of three takes it up:
//  - the guard: a second copy of the executable in a private mode, with no window, which only waits for
//    the program's process to end; when the journal still names that process, it shows and enables the
//    taskbar and the Start button, gives the work area back and shows the icons at once;
//  - the next start, before it takes its snapshot (after a power loss, or with the guard gone too): it
//    restores all of it, the wallpaper and the desktop colour included;
//  - the program's own last words (a failure that ends the process): the same as the guard, from the
//    journal alone, before the process ends.
// The journal names its owner (process id and creation time), so nobody acts on a journal that a
// newer copy of the program has taken over (the relaunch after an error, the first-run wizard's
// relaunch). Reading, writing and clearing it happen under one named lock of the session.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "desktop/ElementTypes.h"
#include "platform/Platform.h"
#include "platform/ProcessWatch.h"

namespace zl::recovery {

// Where the journal lives: a value of the program's own key under HKEY_CURRENT_USER.
inline constexpr const char* kJournalKey = "Software\\zephLoom";
inline constexpr const char* kJournalValue = "DesktopJournal";
// The session-wide lock around every read-and-act on the journal.
inline constexpr const char* kJournalLock = "zephLoomDesktopJournal";
// The command-line switch of the guard mode: "--desktop-guard <pid> <creation time>".
inline constexpr const char* kGuardSwitch = "--desktop-guard";
// How long the program and the guard wait for the journal's lock, and how long a start waits for an
// earlier copy that is still ending (the relaunch).
inline constexpr std::uint32_t kLockWaitMs = 5000;
inline constexpr std::uint32_t kHandOverWaitMs = 10000;

// What the program changed.
enum Change : unsigned {
    kTaskbar = desktop::kTaskbarHidden,
    kIcons = desktop::kIconsHidden,
    kBackground = desktop::kBackgroundReplaced,
};

struct Journal {
    platform::ProcessIdentity owner;
    unsigned changes = 0;
    // The work area and the screen size before the taskbar was first hidden (when known).
    std::optional<platform::Rect> workArea;
    int screenWidth = 0;
    int screenHeight = 0;
    // The background as it was at start.
    std::string wallpaper;
    TWallpaperStyle style = wsCenterW;
    platform::Color color = 0;
};

// The journal as text: "name=value" lines. Decode takes what it can read; a journal without an
// owner line keeps the owner 0 (nobody's).
std::string Encode(const Journal& journal);
Journal Decode(const std::string& text);

// The journal that is there; nullopt when there is none. A value the program cannot read (of another
// type, or unreadable) counts as a journal of nobody's that says the taskbar and the icons were hidden:
// showing them is the safe answer to a journal that cannot say more.
std::optional<Journal> ReadJournal(platform::IRegistry& registry);
// Written and flushed to disk; false when the registry refused.
bool WriteJournal(platform::IRegistry& registry, const Journal& journal);
void DeleteJournal(platform::IRegistry& registry);

// How much a restore does: the essentials are what strands a user (taskbar, Start, work area, icons)
// and are safe in a failing process and in the guard; the whole adds the wallpaper, its style, the
// desktop colour and the slideshow state.
enum class Depth { Essentials, Whole };
// Restores what the journal says; each step runs even when one before it failed. True when every
// step succeeded.
bool RestoreDesktop(const platform::Platform& os, const Journal& journal, Depth depth) noexcept;
// The journal after a restore of that depth: what is still to do (nothing after a whole restore).
Journal Remainder(const Journal& journal, Depth depth);

// The session-wide journal lock for the life of a scope.
class JournalLock {
public:
    explicit JournalLock(platform::IProcessWatch& watch);
    ~JournalLock();
    JournalLock(const JournalLock&) = delete;
    JournalLock& operator=(const JournalLock&) = delete;
    bool Held() const { return held_; }

private:
    platform::IProcessWatch& watch_;
    bool held_;
};

// The program's side of the journal.
class DesktopJournal {
public:
    DesktopJournal(const platform::Platform& os, platform::IProcessWatch& watch);

    // At start, before the snapshot: restores (wholly) what an earlier copy left behind and takes the
    // journal away. An earlier copy still ending (the relaunch) is waited for a moment first.
    void RecoverLeftBehind();
    // Starts the guard for this process; false when it could not be started.
    bool StartGuard();
    // Before a change: records it (with the start values the restore needs) unless already recorded.
    void Note(unsigned changes, const std::string& wallpaper, TWallpaperStyle style, platform::Color color);
    // After the normal exit's restore: the journal goes, if it is still this process's.
    void Clear();
    unsigned Noted() const { return noted_; }

private:
    platform::Platform os_;
    platform::IProcessWatch& watch_;
    Journal journal_;
    unsigned noted_ = 0;
};

// The command line of the guard for a process, and the process read back from it (nullopt when the
// arguments are not a guard's).
std::string GuardArguments(const platform::ProcessIdentity& main);
std::optional<platform::ProcessIdentity> ParseGuardArguments(const std::string& arguments);
// The guard's name for a process: one guard per process.
std::string GuardName(const platform::ProcessIdentity& main);

// The guard, in two halves so that it holds nothing but the wait while the program runs: WaitAsGuard
// claims the guard's name (false: another guard watches that process already) and waits for the
// process's end; AfterMainEnded then restores the essentials when the journal still names that
// process, and leaves what is left (the background) to the next start. Returns whether it restored.
bool WaitAsGuard(platform::IProcessWatch& watch, const platform::ProcessIdentity& main);
bool AfterMainEnded(const platform::Platform& os, platform::IProcessWatch& watch, const platform::ProcessIdentity& main);

// A process that is failing (terminate, a processor fault): restores the essentials its own journal
// names, takes no lock and writes nothing; the guard and the next start do the rest.
void RestoreInFailingProcess(const platform::Platform& os, platform::IProcessWatch& watch) noexcept;

}  // namespace zl::recovery
