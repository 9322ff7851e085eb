/*
 * Keeps a journal in the current user's registry of what the program changed on the desktop
 * (taskbar, icons, background), so those changes can be given back by the failing process, by a
 * guard process once the main one ends, or by the next start. DesktopJournal::Note writes the
 * journal before a change, under a lock shared between processes. RecoverLeftBehind runs at start
 * for a journal whose owner no longer runs. The guard parses its arguments and waits for the main
 * process to end; AfterMainEnded then restores the essentials and leaves the background for the
 * next start.
 */
#include "app/Recovery.h"

#include <charconv>
#include <exception>

#include "desktop/DesktopElements.h"
#include "config/ValueCodec.h"
#include "desktop/Desktop.h"

namespace zl::recovery {

namespace {

using platform::RegRoot;

// Accepts only text that is wholly a number of T: "12x", an empty text or a value out of T's range
// fail, as does "-1" for an unsigned T.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

// "a b c d" into numbers; false unless there are exactly as many as asked.
template <typename T, std::size_t N>
bool ParseNumbers(std::string_view text, T (&out)[N]) {
    const auto words = config::codec::SplitWords(text);
    // For example, "1 2 3" for a four-element array fails here before any word is parsed.
    if (words.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!ParseNumber(words[i], out[i])) return false;
    return true;
}

// One restore step: a failure is noted and the next step still runs.
template <typename Work>
void Step(bool& ok, Work&& work) noexcept {
    // Step is noexcept, so every throw from a step must end here; ok only ever goes from true to
    // false.
    try {
        work();
    } catch (...) {
        ok = false;
    }
}

}  // namespace

// Writes one key=value line per field, each ended by a line break. The work area and screen size
// appear only when a work area is recorded, and the background fields only when the changes
// include the background; otherwise Decode leaves them at their defaults.
std::string Encode(const Journal& j) {
    using std::to_string;
    std::string out = "owner=" + to_string(j.owner.pid) + ' ' + to_string(j.owner.started) + '\n';
    out += "changes=" + to_string(j.changes) + '\n';
    if (j.workArea) {
        out += "workarea=" + to_string(j.workArea->left) + ' ' + to_string(j.workArea->top) + ' ' +
               to_string(j.workArea->right) + ' ' + to_string(j.workArea->bottom) + '\n';
        out += "screen=" + to_string(j.screenWidth) + ' ' + to_string(j.screenHeight) + '\n';
    }
    if (j.changes & kBackground) {
        out += "wallpaper=" + j.wallpaper + '\n';
        out += "style=" + to_string(static_cast<int>(j.style)) + '\n';
        out += "color=" + to_string(j.color) + '\n';
    }
    return out;
}

// Reads what Encode writes, line by line, also with CR LF endings. Lines without "=", unknown
// names and values that do not parse or fall out of range are skipped, so a damaged line keeps
// that field's default rather than failing the whole journal.
Journal Decode(const std::string& text) {
    Journal j;
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto next = text.find('\n', pos);
        if (next == std::string::npos) next = text.size();
        std::string line = text.substr(pos, next - pos);
        pos = next + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (name == "owner") {
            std::uint64_t v[2] = {};
            // The pid must fit in 32 bits: "4294967296 7" is dropped and the owner keeps its
            // default.
            if (ParseNumbers(value, v) && v[0] <= 0xFFFFFFFFu)
                j.owner = platform::ProcessIdentity{static_cast<std::uint32_t>(v[0]), v[1]};
        } else if (name == "changes") {
            unsigned c = 0;
            // Bits other than the three known changes are cleared, so a stored value with extra
            // bits keeps only taskbar, icons and background.
            if (ParseNumber(value, c)) j.changes = c & (kTaskbar | kIcons | kBackground);
        } else if (name == "workarea") {
            int v[4] = {};
            if (ParseNumbers(value, v)) j.workArea = platform::Rect{v[0], v[1], v[2], v[3]};
        } else if (name == "screen") {
            int v[2] = {};
            if (ParseNumbers(value, v)) {
                j.screenWidth = v[0];
                j.screenHeight = v[1];
            }
        } else if (name == "wallpaper") {
            j.wallpaper = value;
        } else if (name == "style") {
            int s = 0;
            if (ParseNumber(value, s) && s >= wsCenterW && s <= wsFitW) j.style = static_cast<TWallpaperStyle>(s);
        } else if (name == "color") {
            platform::Color c = 0;
            if (ParseNumber(value, c)) j.color = c;
        }
    }
    return j;
}

// No value gives nullopt: nothing to restore. A value that cannot be read gives a journal with the
// taskbar and icons marked as changed and a default owner, so callers still restore those two,
// while the background, whose values are unknown, is left alone.
std::optional<Journal> ReadJournal(platform::IRegistry& registry) {
    try {
        auto text = registry.ReadString(RegRoot::CurrentUser, kJournalKey, kJournalValue);
        if (!text) return std::nullopt;
        return Decode(*text);
    } catch (...) {
        Journal unreadable;
        unreadable.changes = kTaskbar | kIcons;
        return unreadable;
    }
}

bool WriteJournal(platform::IRegistry& registry, const Journal& journal) {
    try {
        // All three calls must succeed, in this order; a false from any of them stops the chain,
        // and the key is flushed last.
        return registry.CreateOwnKey(RegRoot::CurrentUser, kJournalKey) &&
               registry.WriteString(RegRoot::CurrentUser, kJournalKey, kJournalValue, Encode(journal)) &&
               registry.FlushKey(RegRoot::CurrentUser, kJournalKey);
    } catch (...) {
        return false;
    }
}

void DeleteJournal(platform::IRegistry& registry) {
    try {
        registry.DeleteValue(RegRoot::CurrentUser, kJournalKey, kJournalValue);
        // The key is the program's own and holds nothing else: no trace is left in the registry.
        registry.DeleteOwnKey(RegRoot::CurrentUser, kJournalKey);
    } catch (...) {
    }
}

// Each part runs as its own Step, so a failing part does not stop the rest; the result is false
// when any step threw. Essentials depth gives back the taskbar and the icons; the background is
// restored only at Whole depth.
bool RestoreDesktop(const platform::Platform& os, const Journal& j, Depth depth) noexcept {
    bool ok = true;
    if (j.changes & kTaskbar) {
        Step(ok, [&] { desktop::SetTaskbarHidden(os, false); });
        Step(ok, [&] {
            // The work area as it was, unless the screen has changed since; then the screen less the
            // taskbar.
            if (j.workArea && !j.workArea->Empty() && j.screenWidth == os.system.ScreenWidth() &&
                j.screenHeight == os.system.ScreenHeight()) {
                os.desktop.SetWorkArea(*j.workArea, platform::kSpifSendWinIniChange);
            } else {
                desktop::SetWorkAreaExcludingTaskbar(os.windows, os.system, os.desktop);
            }
        });
    }
    if (j.changes & kIcons) {
        // Fences' quick-hide needs a double click on the desktop with waits in between; the next start
        // switches it off with its snapshot, which always shows the icons.
        Step(ok, [&] {
            if (desktop::IsFencesActive(os.files, os.registry)) return;
            const platform::WindowId list = desktop::FindDesktopListView(os.windows);
            if (list != platform::kNoWindow) os.windows.ShowWindow(list, platform::ShowCmd::Show);
            desktop::SetHideIconsFlag(os.desktop, false);
            desktop::WriteHideIcons(os.registry, 0);
        });
    }
    if (depth == Depth::Whole && (j.changes & kBackground)) {
        Step(ok, [&] { desktop::SetDesktopColor(os.desktop, platform::kColorDesktop, j.color); });
        Step(ok, [&] { desktop::SetWallpaper(os, true, j.wallpaper, j.style); });
        Step(ok, [&] { desktop::RestoreSlideShowState(os.files); });
    }
    return ok;
}

// Gives what is left to do after RestoreDesktop at this depth: nothing after Whole, only the
// background bits after Essentials. For example, taskbar plus background at Essentials leaves the
// background, and the work area, which only the taskbar needs, is dropped.
Journal Remainder(const Journal& journal, Depth depth) {
    Journal rest = journal;
    rest.changes = depth == Depth::Whole ? 0u : journal.changes & kBackground;
    if (!(rest.changes & kTaskbar)) rest.workArea.reset();
    return rest;
}

// Waits up to kLockWaitMs for the lock. When the wait times out, held_ is false, the work goes on
// without the lock, and the destructor unlocks nothing.
JournalLock::JournalLock(platform::IProcessWatch& watch) : watch_(watch), held_(watch.Lock(kJournalLock, kLockWaitMs)) {}

JournalLock::~JournalLock() {
    if (held_) watch_.Unlock(kJournalLock);
}

DesktopJournal::DesktopJournal(const platform::Platform& os, platform::IProcessWatch& watch) : os_(os), watch_(watch) {}

void DesktopJournal::RecoverLeftBehind() {
    const platform::ProcessIdentity self = watch_.Self();
    // A copy that started this one (the relaunch after an error, the wizard) may still be ending.
    if (auto left = ReadJournal(os_.registry); left && left->owner != self && watch_.IsRunning(left->owner))
        watch_.WaitForEnd(left->owner, kHandOverWaitMs);
    JournalLock lock(watch_);
    // Read again under the lock: the ending copy may have cleared or rewritten the journal while
    // this one waited.
    auto left = ReadJournal(os_.registry);
    if (!left || left->owner == self) return;
    // Still running after the wait: not left behind; its owner gives the desktop back itself.
    if (left->owner.pid != 0 && watch_.IsRunning(left->owner)) return;
    // The journal is deleted after the restore, whatever the restore returns.
    RestoreDesktop(os_, *left, Depth::Whole);
    DeleteJournal(os_.registry);
}

bool DesktopJournal::StartGuard() { return watch_.StartSelf(GuardArguments(watch_.Self())); }

void DesktopJournal::Note(unsigned changes, const std::string& wallpaper, TWallpaperStyle style,
                          platform::Color color) {
    // Changes already noted write nothing. For example, with the taskbar noted, a second taskbar
    // change returns here, while adding the icons goes on.
    if ((noted_ | changes) == noted_) return;
    Journal next = journal_;
    next.owner = watch_.Self();
    // The work area is taken only at the first taskbar change, so the journal keeps the area from
    // before the program first touched the taskbar, not one the program made itself.
    if ((changes & kTaskbar) && !(noted_ & kTaskbar)) {
        try {
            next.workArea = os_.desktop.WorkArea();
            next.screenWidth = os_.system.ScreenWidth();
            next.screenHeight = os_.system.ScreenHeight();
        } catch (...) {
            next.workArea.reset();  // the restore then takes the screen less the taskbar
        }
    }
    next.changes = noted_ | changes;
    next.wallpaper = wallpaper;
    next.style = style;
    next.color = color;
    JournalLock lock(watch_);
    // Without the journal the change still happens: the user asked for it.
    if (WriteJournal(os_.registry, next)) {
        journal_ = next;
        noted_ = next.changes;
    }
}

void DesktopJournal::Clear() {
    JournalLock lock(watch_);
    // Only a journal this process owns is deleted; one a newer copy has taken over stays. The
    // in-memory state is reset either way, so the next Note writes afresh.
    if (auto j = ReadJournal(os_.registry); j && j->owner == watch_.Self()) DeleteJournal(os_.registry);
    noted_ = 0;
    journal_ = Journal{};
}

// A main process with pid 1234 started at 5678 gives kGuardSwitch followed by " 1234 5678", which
// ParseGuardArguments turns back into the same identity.
std::string GuardArguments(const platform::ProcessIdentity& main) {
    return std::string(kGuardSwitch) + " " + std::to_string(main.pid) + " " + std::to_string(main.started);
}

std::optional<platform::ProcessIdentity> ParseGuardArguments(const std::string& arguments) {
    const auto words = config::codec::SplitWords(arguments);
    // Needs exactly three words with the switch first; a pid of 0 is refused like a number that
    // does not parse.
    if (words.size() != 3 || words[0] != kGuardSwitch) return std::nullopt;
    platform::ProcessIdentity p;
    if (!ParseNumber(words[1], p.pid) || !ParseNumber(words[2], p.started) || p.pid == 0) return std::nullopt;
    return p;
}

std::string GuardName(const platform::ProcessIdentity& main) {
    return "zephLoomGuard-" + std::to_string(main.pid) + "-" + std::to_string(main.started);
}

bool WaitAsGuard(platform::IProcessWatch& watch, const platform::ProcessIdentity& main) {
    // When the name cannot be claimed, returns false at once without waiting. The working set is
    // trimmed before a wait that can last as long as the main process.
    if (!watch.ClaimForLife(GuardName(main))) return false;
    watch.TrimWorkingSet();
    return watch.WaitForEnd(main, platform::kWaitForever);
}

bool AfterMainEnded(const platform::Platform& os, platform::IProcessWatch& watch, const platform::ProcessIdentity& main) {
    JournalLock lock(watch);
    auto journal = ReadJournal(os.registry);
    // Cleared by a normal exit, or taken over by a newer copy: not this guard's to act on.
    if (!journal || journal->owner != main) return false;
    // Restores only the essentials. A successful restore leaves just the background part for the
    // next start, or deletes the journal when nothing remains. The result is true whenever the
    // journal belonged to the main process.
    const bool whole = RestoreDesktop(os, *journal, Depth::Essentials);
    const Journal rest = Remainder(*journal, Depth::Essentials);
    if (!whole) {
        // A step failed: the next start tries all of it again.
    } else if (rest.changes != 0) {
        WriteJournal(os.registry, rest);
    } else {
        DeleteJournal(os.registry);
    }
    return true;
}

void RestoreInFailingProcess(const platform::Platform& os, platform::IProcessWatch& watch) noexcept {
    try {
        auto journal = ReadJournal(os.registry);
        if (!journal || journal->owner != watch.Self()) return;
        // Restores only the essentials, and only for a journal this process owns; the journal
        // stays, so the guard or the next start still finds it.
        RestoreDesktop(os, *journal, Depth::Essentials);
    } catch (...) {
    }
}

}  // namespace zl::recovery
