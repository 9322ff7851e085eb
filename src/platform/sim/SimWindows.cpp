/*
 * Simulates the Windows desktop in memory for tests: a window list in z-order, a registry,
 * processes, files, environment, shell launches and desktop settings. Program-facing calls read
 * and change this state and append lines to a journal through Log, while the set-up calls used by
 * tests mostly change state without logging. Changes to windows, registry keys and processes pass
 * through the Note functions, which call the single watch callback only when the change touches a
 * watched window class, process name or current-user key. File paths are compared in normalized
 * lowercase form, and Delete also resolves relative paths, "." and "..", and short names.
 */
#include "platform/sim/SimWindows.h"

#include <algorithm>
#include <cctype>

namespace platform::sim {

namespace {
// Any root other than CurrentUser is written as HKCR.
const char* RootName(RegRoot r) { return r == RegRoot::CurrentUser ? "HKCU" : "HKCR"; }

// Strips leading and trailing backslashes: "\\Software\\X\\" becomes "Software\\X".
std::string Trim(const std::string& key) {
    std::size_t b = 0, e = key.size();
    while (b < e && key[b] == '\\') ++b;
    while (e > b && key[e - 1] == '\\') --e;
    return key.substr(b, e - b);
}

// Returns the extension with its dot, or empty when the last dot belongs to a folder:
// "C:\\a.b\\file" gives "".
std::string ExtOf(const std::string& path) {
    auto slash = path.find_last_of("\\/");
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return path.substr(dot);
}
}  // namespace

// Starting state: a few user-profile variables, the program folder and the current folder exist as
// directories.
SimWindows::SimWindows() {
    env_["APPDATA"] = "C:\\Users\\user\\AppData\\Roaming";
    env_["PROGRAMFILES"] = "C:\\Program Files";
    env_["WINDIR"] = "C:\\Windows";
    env_["HOMEDRIVE"] = "C:";
    env_["HOMEPATH"] = "\\Users\\user";
    PutDirectory("C:\\Program Files\\zephLoom");
    PutDirectory(cwd_);
}

std::string SimWindows::Lower(const std::string& s) {
    std::string r = s;
    for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// ---------------- windows ----------------

WindowId SimWindows::AddWindow(const std::string& className, const std::string& title, WindowId parent, Rect rect,
                               bool visible) {
    SimWindow w;
    // Identifiers advance in steps of two from nextId_, so each window gets a fresh one.
    w.id = nextId_;
    nextId_ += 2;
    w.parent = parent;
    w.className = className;
    w.title = title;
    w.rect = rect;
    w.visible = visible;
    windows_.insert(windows_.begin(), w);  // new windows come to the top
    // The window is already in the list here, so the watch check can find it and climb its
    // parents.
    NoteWindowChange(w.id);
    return w.id;
}

SimWindow* SimWindows::Find(WindowId id) { return const_cast<SimWindow*>(FindById(id)); }

// Remembers where the last match was found and starts the next search there, wrapping round to the
// front. The hint is only a starting point, so after the list changes a stale hint still finds the
// right window.
const SimWindow* SimWindows::FindById(WindowId id) const {
    const std::size_t n = windows_.size();
    const std::size_t start = findHint_ < n ? findHint_ : 0;
    for (std::size_t i = start; i < n; ++i)
        if (windows_[i].id == id) return &windows_[findHint_ = i];
    for (std::size_t i = 0; i < start; ++i)
        if (windows_[i].id == id) return &windows_[findHint_ = i];
    return nullptr;
}

SimWindow& SimWindows::Window(WindowId id) {
    SimWindow* w = Find(id);
    if (!w) throw std::out_of_range("no such sim window");
    return *w;
}

void SimWindows::RemoveWindow(WindowId id) {
    // Notified first, while the window still exists and its watched ancestor can still be found.
    NoteWindowChange(id);
    std::vector<WindowId> doomed{id};
    // Collects descendants breadth-first: each window whose parent is already doomed joins the
    // list, so grandchildren are reached through their parents.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        for (const auto& w : windows_)
            if (w.parent == doomed[i]) doomed.push_back(w.id);
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                  [&](const SimWindow& w) {
                                      return std::find(doomed.begin(), doomed.end(), w.id) != doomed.end();
                                  }),
                   windows_.end());
    // A removed foreground window leaves no foreground window.
    if (std::find(doomed.begin(), doomed.end(), foreground_) != doomed.end()) foreground_ = 0;
}

void SimWindows::BringToTop(WindowId id) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const SimWindow& w) { return w.id == id; });
    if (it == windows_.end()) return;
    // Copied before the erase, since the erase would invalidate the iterator.
    SimWindow w = *it;
    windows_.erase(it);
    windows_.insert(windows_.begin(), w);
}

void SimWindows::SetForeground(WindowId id) {
    // Zero clears the foreground without logging; an unknown identifier changes nothing.
    if (id == 0) {
        foreground_ = 0;
        return;
    }
    const SimWindow* w = FindById(id);
    if (!w) return;
    Log("SetForegroundWindow " + w->className);
    BringToTop(id);
    foreground_ = id;
}

void SimWindows::SendToBottom(WindowId id) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const SimWindow& w) { return w.id == id; });
    if (it == windows_.end()) return;
    SimWindow w = *it;
    windows_.erase(it);
    windows_.push_back(w);
}

std::vector<WindowId> SimWindows::TopLevelWindows() {
    Query();
    std::vector<WindowId> out;
    for (const auto& w : windows_)
        if (w.parent == 0) out.push_back(w.id);
    return out;
}

WindowId SimWindows::FindWindowEx(WindowId parent, WindowId after, const std::string& className,
                                  const std::optional<std::string>& title) {
    Query();
    // With after set to zero the search starts at the first child; otherwise windows are skipped
    // up to and including after, in z-order.
    bool passed = after == 0;
    for (const auto& w : windows_) {
        if (w.parent != parent) continue;
        if (!passed) {
            if (w.id == after) passed = true;
            continue;
        }
        // An empty class matches any window; the class compares without case and the title
        // exactly.
        if (!className.empty() && Lower(w.className) != Lower(className)) continue;
        if (title && w.title != *title) continue;
        return w.id;
    }
    return 0;
}

std::vector<WindowId> SimWindows::Children(WindowId parent) {
    Query();
    std::vector<WindowId> out;
    for (const auto& w : windows_)
        if (w.parent == parent && parent != 0) out.push_back(w.id);
    return out;
}

bool SimWindows::IsWindow(WindowId w) {
    Query();
    return Find(w) != nullptr;
}

std::string SimWindows::ClassName(WindowId w) {
    Query();
    SimWindow* s = Find(w);
    return s ? s->className : std::string();
}

std::string SimWindows::WindowText(WindowId w, int maxChars) {
    Query();
    SimWindow* s = Find(w);
    if (!s || maxChars <= 0) return {};
    // One character is reserved for the terminator: maxChars 4 with title "Volume" gives "Vol".
    return s->title.substr(0, static_cast<std::size_t>(maxChars - 1));
}

bool SimWindows::IsVisible(WindowId w) {
    Query();
    // Like IsWindowVisible: the window and all its parents carry the visible style.
    for (SimWindow* s = Find(w); s; s = s->parent ? Find(s->parent) : nullptr)
        if (!s->visible) return false;
    // A window that does not exist is never visible.
    return Find(w) != nullptr;
}

bool SimWindows::IsIconic(WindowId w) {
    Query();
    SimWindow* s = Find(w);
    return s && s->iconic;
}

bool SimWindows::IsEnabled(WindowId w) {
    Query();
    SimWindow* s = Find(w);
    return s && s->enabled;
}

std::uint32_t SimWindows::ExStyle(WindowId w) {
    Query();
    SimWindow* s = Find(w);
    return s ? s->exStyle : 0;
}

bool SimWindows::ShowWindow(WindowId w, ShowCmd cmd) {
    SimWindow* s = Find(w);
    if (!s) return false;
    bool was = s->visible;
    switch (cmd) {
        case ShowCmd::Hide:
            s->visible = false;
            // Other commands, including minimizing, leave the foreground as it is.
            if (foreground_ == w) foreground_ = 0;  // a hidden window takes no keys
            break;
        case ShowCmd::ShowMinimized:
        case ShowCmd::Minimize: s->visible = true; s->iconic = true; break;
        case ShowCmd::Restore:
        case ShowCmd::ShowNormal: s->visible = true; s->iconic = false; break;
        default: s->visible = true; break;
    }
    Log("ShowWindow " + s->className + " " + std::to_string(static_cast<int>(cmd)));
    if (was != s->visible) NoteWindowChange(w);
    // Returns whether the window was visible before the call, not whether the call succeeded; a
    // minimize of a visible window changes visibility nothing and so notifies no watcher.
    return was;
}

bool SimWindows::EnableWindow(WindowId w, bool enable) {
    SimWindow* s = Find(w);
    if (!s) return false;
    bool wasDisabled = !s->enabled;
    s->enabled = enable;
    Log("EnableWindow " + s->className + " " + (enable ? "1" : "0"));
    // Returns whether the window was disabled before, whatever the new state.
    return wasDisabled;
}

std::optional<WindowPlacement> SimWindows::Placement(WindowId w) {
    SimWindow* s = Find(w);
    if (!s) return std::nullopt;
    return s->placement;
}

Rect SimWindows::WindowRect(WindowId w) {
    Query();
    SimWindow* s = Find(w);
    return s ? s->rect : Rect{};
}

Rect SimWindows::ClientRectOnScreen(WindowId w) {
    Query();
    SimWindow* s = Find(w);
    if (!s) return {};
    // The client rectangle is kept relative to the window; when it is empty the whole window
    // counts as client. Example: rect 100,50,400,300 with client 4,24,296,246 gives
    // 104,74,396,296.
    if (s->client.Empty()) return s->rect;
    return Rect{s->rect.left + s->client.left, s->rect.top + s->client.top, s->rect.left + s->client.right,
                s->rect.top + s->client.bottom};
}

bool SimWindows::MoveWindow(WindowId w, const Rect& r) {
    SimWindow* s = Find(w);
    if (!s) return false;
    s->rect = r;
    Log("MoveWindow " + s->className + " " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
        std::to_string(r.right) + "," + std::to_string(r.bottom));
    return true;
}

void SimWindows::SetCursorPos(Point p) {
    cursor_ = p;
    Log("SetCursorPos " + std::to_string(p.x) + "," + std::to_string(p.y));
}

void SimWindows::MouseClick() {
    ++mouseClicks_;
    Log("MouseClick " + std::to_string(cursor_.x) + "," + std::to_string(cursor_.y));
}

void SimWindows::SetKeyDown(int virtualKey, bool down) {
    // Removing first keeps each key at most once in the list.
    keysDown_.erase(std::remove(keysDown_.begin(), keysDown_.end(), virtualKey), keysDown_.end());
    if (down) keysDown_.push_back(virtualKey);
}

bool SimWindows::IsKeyDown(int virtualKey) {
    Query();
    return std::find(keysDown_.begin(), keysDown_.end(), virtualKey) != keysDown_.end();
}

void SimWindows::SystemMove(WindowId w) {
    ++systemMoves_;
    Log("SystemMove " + ClassName(w));
    if (OnSystemMove) OnSystemMove(w);
}

// ---------------- registry ----------------

std::string SimWindows::KeyPath(RegRoot root, const std::string& key) {
    // Key paths are the lowercased root name and trimmed key: CurrentUser with "Software\\Foo\\"
    // gives "hkcu\\software\\foo".
    return Lower(std::string(RootName(root)) + "\\" + Trim(key));
}

void SimWindows::CreateRegKey(RegRoot root, const std::string& key) {
    // Test set-up: operator[] creates the key when missing and leaves existing values alone.
    registry_[KeyPath(root, key)];
    NoteKeyChange(KeyPath(root, key));
}

void SimWindows::DeleteRegKey(RegRoot root, const std::string& key) {
    registry_.erase(KeyPath(root, key));
    NoteKeyChange(KeyPath(root, key));
}

void SimWindows::SetRegDword(RegRoot root, const std::string& key, const std::string& name, std::uint32_t v) {
    RegValue rv;
    rv.kind = RegValue::Kind::Dword;
    rv.dword = v;
    // The set-up writers create the key when needed and overwrite a value of any kind under the
    // lowercased name.
    registry_[KeyPath(root, key)].values[Lower(name)] = rv;
    NoteKeyChange(KeyPath(root, key));
}

void SimWindows::SetRegString(RegRoot root, const std::string& key, const std::string& name, const std::string& v) {
    RegValue rv;
    rv.kind = RegValue::Kind::String;
    rv.text = v;
    registry_[KeyPath(root, key)].values[Lower(name)] = rv;
    NoteKeyChange(KeyPath(root, key));
}

void SimWindows::SetRegBinary(RegRoot root, const std::string& key, const std::string& name, const std::string& v) {
    RegValue rv;
    rv.kind = RegValue::Kind::Binary;
    rv.text = v;
    registry_[KeyPath(root, key)].values[Lower(name)] = rv;
    NoteKeyChange(KeyPath(root, key));
}

std::optional<RegValue> SimWindows::RegValueOf(RegRoot root, const std::string& key, const std::string& name) const {
    auto k = registry_.find(KeyPath(root, key));
    if (k == registry_.end()) return std::nullopt;
    auto v = k->second.values.find(Lower(name));
    if (v == k->second.values.end()) return std::nullopt;
    return v->second;
}

bool SimWindows::KeyExists(RegRoot root, const std::string& key) {
    Query();
    return registry_.count(KeyPath(root, key)) > 0;
}

bool SimWindows::ValueExists(RegRoot root, const std::string& key, const std::string& name) {
    Query();
    return RegValueOf(root, key, name).has_value();
}

std::optional<std::uint32_t> SimWindows::ReadDword(RegRoot root, const std::string& key, const std::string& name) {
    Query();
    auto v = RegValueOf(root, key, name);
    if (!v) return std::nullopt;
    // A value of another kind throws rather than reading as missing.
    if (v->kind != RegValue::Kind::Dword)
        throw RegistryError("Invalid data type for '" + name + "'");
    return v->dword;
}

std::optional<std::string> SimWindows::ReadString(RegRoot root, const std::string& key, const std::string& name) {
    Query();
    auto v = RegValueOf(root, key, name);
    if (!v) return std::nullopt;
    if (v->kind != RegValue::Kind::String)
        throw RegistryError("Invalid data type for '" + name + "'");
    return v->text;
}

bool SimWindows::WriteDword(RegRoot root, const std::string& key, const std::string& name, std::uint32_t v) {
    auto k = registry_.find(KeyPath(root, key));
    // The program's writers fail when the key does not exist, unlike the set-up writers, and log
    // with the spelling given.
    if (k == registry_.end()) return false;
    RegValue rv;
    rv.dword = v;
    k->second.values[Lower(name)] = rv;
    Log(std::string("RegWrite ") + RootName(root) + "\\" + Trim(key) + " " + name + "=" + std::to_string(v));
    NoteKeyChange(KeyPath(root, key));
    return true;
}

bool SimWindows::WriteString(RegRoot root, const std::string& key, const std::string& name, const std::string& v) {
    auto k = registry_.find(KeyPath(root, key));
    if (k == registry_.end()) return false;
    RegValue rv;
    rv.kind = RegValue::Kind::String;
    rv.text = v;
    k->second.values[Lower(name)] = rv;
    Log(std::string("RegWrite ") + RootName(root) + "\\" + Trim(key) + " " + name + "=" + v);
    NoteKeyChange(KeyPath(root, key));
    return true;
}

bool SimWindows::DeleteValue(RegRoot root, const std::string& key, const std::string& name) {
    auto k = registry_.find(KeyPath(root, key));
    if (k == registry_.end()) return false;
    // Nothing is logged or notified when the value was not there.
    bool erased = k->second.values.erase(Lower(name)) > 0;
    if (erased) {
        Log(std::string("RegDelete ") + RootName(root) + "\\" + Trim(key) + " " + name);
        NoteKeyChange(KeyPath(root, key));
    }
    return erased;
}

bool SimWindows::CreateOwnKey(RegRoot root, const std::string& key) {
    // Logged only when the key is new; creating an existing key still succeeds.
    if (registry_.count(KeyPath(root, key)) == 0) Log(std::string("RegCreateKey ") + RootName(root) + "\\" + Trim(key));
    registry_[KeyPath(root, key)];
    return true;
}

bool SimWindows::DeleteOwnKey(RegRoot root, const std::string& key) {
    const std::string path = KeyPath(root, key);
    if (registry_.count(path) == 0) return false;
    // Like RegDeleteKey: a key with subkeys stays.
    auto next = registry_.upper_bound(path);
    if (next != registry_.end() && next->first.rfind(path + "\\", 0) == 0) return false;
    registry_.erase(path);
    Log(std::string("RegDeleteKey ") + RootName(root) + "\\" + Trim(key));
    return true;
}

bool SimWindows::FlushKey(RegRoot root, const std::string& key) {
    if (registry_.count(KeyPath(root, key)) == 0) return false;
    Log(std::string("RegFlush ") + RootName(root) + "\\" + Trim(key));
    return true;
}

// ---------------- desktop events ----------------

void SimWindows::Watch(const DesktopWatch& what, std::function<void()> changed) {
    // Only one watch is kept: a new call replaces the watched items and the callback.
    watch_ = what;
    watchChanged_ = std::move(changed);
}

void SimWindows::StopWatching() {
    watch_ = DesktopWatch{};
    watchChanged_ = nullptr;
}

void SimWindows::ReportChange() {
    if (!watchChanged_) return;
    // changesReported_ counts each call of the callback.
    ++changesReported_;
    auto changed = watchChanged_;  // the program may stop watching from inside
    changed();
}

bool SimWindows::WatchedWindow(const SimWindow& w) {
    const SimWindow* top = &w;
    // Climbs to the topmost ancestor that still exists, so a change to a child counts for its
    // top-level window.
    while (top->parent) {
        const SimWindow* up = FindById(top->parent);
        if (!up) break;
        top = up;
    }
    for (const auto& cls : watch_.windowClasses)
        if (Lower(cls) == Lower(top->className)) return true;
    // A top-level window with pid zero belongs to no listed process, so only its class can match.
    if (top->pid == 0) return false;
    for (const auto& p : processes_) {
        if (p.pid != top->pid) continue;
        // The executable's base name is compared without case; a path with no backslash is used
        // whole.
        const std::string base = Lower(p.exeFile.substr(p.exeFile.find_last_of('\\') + 1));
        for (const auto& name : watch_.processes)
            if (Lower(name) == base) return true;
    }
    return false;
}

void SimWindows::NoteWindowChange(WindowId id) {
    if (!watchChanged_) return;
    const SimWindow* w = FindById(id);
    if (w && WatchedWindow(*w)) ReportChange();
}

void SimWindows::NoteKeyChange(const std::string& keyPath) {
    if (!watchChanged_) return;
    for (const auto& key : watch_.currentUserKeys) {
        const std::string watched = KeyPath(RegRoot::CurrentUser, key);
        // The key itself, or one on the way to it (made or removed while the key is missing).
        if (watched == keyPath || (watched.size() > keyPath.size() && watched.compare(0, keyPath.size(), keyPath) == 0 &&
                                   watched[keyPath.size()] == '\\')) {
            ReportChange();
            return;
        }
    }
}

void SimWindows::NoteProcessChange(const std::string& exeFile) {
    if (!watchChanged_) return;
    const std::string base = Lower(exeFile.substr(exeFile.find_last_of('\\') + 1));
    for (const auto& name : watch_.processes)
        if (Lower(name) == base) return ReportChange();
}

// ---------------- processes ----------------

std::uint32_t SimWindows::AddProcess(const std::string& exeFile) {
    // Process identifiers count up by one from nextPid_.
    processes_.push_back(ProcessEntry{nextPid_, exeFile});
    NoteProcessChange(exeFile);
    return nextPid_++;
}

void SimWindows::KillProcess(const std::string& exeFile) {
    NoteProcessChange(exeFile);
    // Every process whose base name or full path matches, without case, is removed.
    processes_.erase(std::remove_if(processes_.begin(), processes_.end(),
                                    [&](const ProcessEntry& p) {
                                        std::string base = p.exeFile.substr(p.exeFile.find_last_of('\\') + 1);
                                        return Lower(base) == Lower(exeFile) || Lower(p.exeFile) == Lower(exeFile);
                                    }),
                     processes_.end());
}

std::vector<ProcessEntry> SimWindows::Snapshot() {
    Query();
    return processes_;
}

std::optional<bool> SimWindows::IsWow64Process() {
    // A failing check throws an OsError instead of returning a value.
    if (wow64Fails_) throw OsError(6, "The handle is invalid.");
    return wow64_;
}

bool SimWindows::CreateInstanceMutex(const std::string& name) {
    // Returns true when another instance holds the name; only then is nothing recorded as this
    // program's own mutex.
    for (const auto& m : foreignMutexes_)
        if (m == name) return true;
    ownMutex_ = name;
    return false;
}

void SimWindows::ReleaseInstanceMutex() { ownMutex_.clear(); }

void SimWindows::ExitProcess(int code) {
    exited_ = true;
    exitCode_ = code;
    Log("ExitProcess " + std::to_string(code));
}

// ---------------- files ----------------

std::string SimWindows::NormPath(const std::string& path) {
    // Lowercase, backslashes only, and no trailing backslash except on a drive root: "C:/Dir/"
    // gives "c:\\dir" while "C:\\" stays.
    std::string p = Lower(path);
    std::replace(p.begin(), p.end(), '/', '\\');
    while (p.size() > 3 && p.back() == '\\') p.pop_back();
    return p;
}

std::string SimWindows::ParentDir(const std::string& path) {
    auto pos = path.find_last_of("\\/");
    return pos == std::string::npos ? std::string() : path.substr(0, pos);
}

void SimWindows::PutDirectory(const std::string& path) {
    std::string p = path;
    // Each ancestor down to the drive is marked a directory; "C:" itself, two characters long, is
    // not added. The first spelling seen is kept for listing.
    while (!p.empty() && p.size() > 2) {
        auto& f = files_[NormPath(p)];
        f.directory = true;
        if (f.original.empty()) f.original = p;
        p = ParentDir(p);
    }
}

void SimWindows::PutFile(const std::string& path, const std::string& bytes) {
    std::string parent = ParentDir(path);
    if (!parent.empty()) PutDirectory(parent);
    // A path already present as a directory becomes a file with these bytes.
    auto& f = files_[NormPath(path)];
    f.original = path;
    f.bytes = bytes;
    f.directory = false;
}

std::optional<std::string> SimWindows::FileContent(const std::string& path) const {
    auto it = files_.find(NormPath(path));
    // A directory has no content, so it reads as missing here.
    if (it == files_.end() || it->second.directory) return std::nullopt;
    return it->second.bytes;
}

void SimWindows::SetReadOnlyDirectory(const std::string& path, bool ro) {
    std::string n = NormPath(path);
    readOnlyDirs_.erase(std::remove(readOnlyDirs_.begin(), readOnlyDirs_.end(), n), readOnlyDirs_.end());
    if (ro) readOnlyDirs_.push_back(n);
}

void SimWindows::SetEnv(const std::string& name, const std::optional<std::string>& value) {
    std::string k = name;
    // Variable names are stored uppercased, so GetEnv finds them in any case.
    for (auto& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (value) {
        env_[k] = *value;
    } else {
        env_.erase(k);
    }
}

bool SimWindows::Exists(const std::string& path) {
    Query();
    return files_.count(NormPath(path)) > 0;
}

bool SimWindows::IsDirectory(const std::string& path) {
    auto it = files_.find(NormPath(path));
    return it != files_.end() && it->second.directory;
}

std::optional<std::int64_t> SimWindows::Size(const std::string& path) {
    Query();
    auto it = files_.find(NormPath(path));
    if (it == files_.end()) return std::nullopt;
    return static_cast<std::int64_t>(it->second.bytes.size());
}

bool SimWindows::Delete(const std::string& path) {
    // Any spelling of the file reaches it, as on Windows: short names, "." and "..", relative paths.
    auto it = files_.find(Canonical(path));
    if (it == files_.end() || it->second.directory) return false;
    // A file in a read-only folder or under any lock stays.
    if (InReadOnlyDir(path) || LockOf(path) != FileLock::None) return false;
    files_.erase(it);
    Log("DeleteFile " + path);
    return true;
}

bool SimWindows::ShellCopy(const std::string& from, const std::string& to) {
    auto src = FileContent(from);
    if (!src) return false;
    Log("ShellCopy " + from + " -> " + to);
    // The copy goes through WriteFile, so it needs an existing, writable target folder; the log
    // line is written even when the write fails.
    return WriteFile(to, *src);
}

bool SimWindows::ShellDelete(const std::string& path) {
    Log("ShellDelete " + path);
    return Delete(path);
}

void SimWindows::LockFile(const std::string& path, FileLock lock) {
    if (lock == FileLock::None) {
        locks_.erase(NormPath(path));
    } else {
        locks_[NormPath(path)] = lock;
    }
}

void SimWindows::SetShortName(const std::string& alias, const std::string& target) {
    shortNames_[NormPath(alias)] = NormPath(target);
}

SimWindows::FileLock SimWindows::LockOf(const std::string& path) const {
    auto it = locks_.find(NormPath(path));
    return it == locks_.end() ? FileLock::None : it->second;
}

bool SimWindows::InReadOnlyDir(const std::string& path) const {
    const std::string parent = NormPath(ParentDir(path));
    return std::find(readOnlyDirs_.begin(), readOnlyDirs_.end(), parent) != readOnlyDirs_.end();
}

// Builds an absolute path, resolves "." and "..", and replaces each prefix that is a short name
// with its target. Example: "C:\\A\\.\\B\\..\\c.txt" gives "c:\\a\\c.txt".
std::string SimWindows::Canonical(const std::string& path) const {
    std::string p = path;
    std::replace(p.begin(), p.end(), '/', '\\');
    const bool absolute = (p.size() >= 2 && p[1] == ':') || p.rfind("\\\\", 0) == 0;
    if (!absolute) p = cwd_ + "\\" + p;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= p.size()) {
        std::size_t end = p.find('\\', start);
        if (end == std::string::npos) end = p.size();
        const std::string part = p.substr(start, end - start);
        if (part == "..") {
            // ".." never removes the first part, so the drive stays: "C:\\..\\x" gives "c:\\x".
            if (parts.size() > 1) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const auto& part : parts) {
        out += out.empty() ? part : "\\" + part;
        // A short name stands for its folder from here on.
        auto alias = shortNames_.find(NormPath(out));
        // The alias target is already normalized, and later parts are appended to it.
        if (alias != shortNames_.end()) out = alias->second;
    }
    return NormPath(out);
}

bool SimWindows::SameFolder(const std::string& a, const std::string& b) { return Canonical(a) == Canonical(b); }

FileRead SimWindows::ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    auto it = files_.find(NormPath(path));
    if (it == files_.end()) return {ReadStatus::Missing, {}};
    // A directory or an exclusively locked file is unreadable; a shared lock still allows reading.
    if (it->second.directory || LockOf(path) == FileLock::Exclusive) return {ReadStatus::Unreadable, {}};
    // A file of exactly maxBytes is read; one byte more is too large.
    if (it->second.bytes.size() > maxBytes) return {ReadStatus::TooLarge, {}};
    return {ReadStatus::Ok, it->second.bytes};
}

bool SimWindows::MoveToNewName(const std::string& from, const std::string& to) {
    auto src = files_.find(NormPath(from));
    // Moving onto an existing name fails; the target's folders are created by PutFile when
    // missing.
    if (src == files_.end() || src->second.directory || Exists(to)) return false;
    if (LockOf(from) != FileLock::None || InReadOnlyDir(from) || InReadOnlyDir(to)) return false;
    // The bytes are copied before the erase invalidates the iterator.
    const std::string bytes = src->second.bytes;
    files_.erase(src);
    PutFile(to, bytes);
    Log("MoveFile " + from + " -> " + to);
    return true;
}

std::optional<std::string> SimWindows::ReadFile(const std::string& path) {
    if (LockOf(path) == FileLock::Exclusive) return std::nullopt;
    return FileContent(path);
}

std::optional<std::string> SimWindows::ReadFilePart(const std::string& path, std::uint64_t offset, std::size_t count) {
    if (LockOf(path) == FileLock::Exclusive) return std::nullopt;
    auto content = FileContent(path);
    // An offset equal to the size gives an empty string; a count past the end is cut at the end.
    if (!content || offset > content->size()) return std::nullopt;
    return content->substr(static_cast<std::size_t>(offset), count);
}

bool SimWindows::WriteFile(const std::string& path, const std::string& bytes) {
    std::string parent = ParentDir(path);
    // Unlike PutFile, a write needs an existing parent folder and never creates one.
    if (!parent.empty() && !IsDirectory(parent)) return false;
    if (InReadOnlyDir(path) || LockOf(path) != FileLock::None) return false;
    PutFile(path, bytes);
    return true;
}

bool SimWindows::CanCreateNewFile(const std::string& path) {
    if (Exists(path)) return false;
    const std::string parent = ParentDir(path);
    if (!parent.empty() && !IsDirectory(parent)) return false;
    for (const auto& ro : readOnlyDirs_)
        if (NormPath(parent) == ro) return false;
    return true;
}

bool SimWindows::ReplaceFile(const std::string& from, const std::string& to) {
    auto src = FileContent(from);
    if (!src) return false;
    if (InReadOnlyDir(to) || LockOf(from) != FileLock::None || LockOf(to) != FileLock::None) return false;
    // The target's folders are created by PutFile when missing, and the source is removed only
    // after the copy.
    PutFile(to, *src);
    files_.erase(NormPath(from));
    return true;
}

bool SimWindows::CreateDirectory(const std::string& path) {
    // An existing file makes the call fail, an existing directory makes it succeed without change.
    if (Exists(path)) return IsDirectory(path);
    PutDirectory(path);
    return true;
}

std::vector<std::string> SimWindows::ListDirectories(const std::string& path) {
    std::vector<std::string> out;
    std::string base = NormPath(path);
    for (const auto& [k, f] : files_) {
        if (!f.directory) continue;
        // Only direct children of the folder are listed, with the spelling they were first created
        // with.
        if (NormPath(ParentDir(k)) != base) continue;
        out.push_back(f.original.substr(f.original.find_last_of("\\/") + 1));
    }
    return out;
}

std::optional<std::string> SimWindows::GetEnv(const std::string& name) {
    Query();
    std::string k = name;
    for (auto& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto it = env_.find(k);
    if (it == env_.end()) return std::nullopt;
    return it->second;
}

// ---------------- shell ----------------

std::uint32_t SimWindows::Execute(WindowId owner, const std::string& file, const std::string& params,
                                  const std::string& dir, ShowCmd show) {
    // Each launch is recorded before its result is decided, including ones that fail.
    Executed e{file, params, dir, show, owner};
    executed_.push_back(e);
    Log("Execute " + file + (params.empty() ? "" : " " + params));
    std::uint32_t code;
    if (forcedExec_) {
        code = *forcedExec_;
    } else {
        std::string f = file;
        // Surrounding quotes are removed before the checks.
        if (f.size() >= 2 && f.front() == '"' && f.back() == '"') f = f.substr(1, f.size() - 2);
        std::string lf = Lower(f);
        bool isUrl = lf.rfind("http", 0) == 0 || lf.rfind("www.", 0) == 0;
        // A relative name is also looked for inside the working folder.
        bool exists = Exists(f) || Exists(dir + "\\" + f);
        if (!isUrl && !exists) {
            code = 2;
        } else if (!isUrl && Lower(ExtOf(f)) != ".exe" && !assoc_.count(Lower(ExtOf(f)))) {
            code = 31;
        } else {
            code = 42;
        }
    }
    // The callback runs only for results above 32, which include the 42 of a successful launch.
    if (code > 32 && OnExecute) OnExecute(e);
    return code;
}

IShell::FoundExecutable SimWindows::FindExecutable(const std::string& file, const std::string& folder) {
    std::string path = file;
    // The folder is tried only when the file is not found as given.
    if (!Exists(path) && !folder.empty()) path = folder + "\\" + file;
    if (!Exists(path)) return {2, {}};
    std::string ext = Lower(ExtOf(path));
    if (ext == ".exe") return {42, path};
    auto it = assoc_.find(ext);
    if (it == assoc_.end()) return {31, {}};
    return {42, it->second};
}

std::optional<std::string> SimWindows::OpenFileDialog(const OpenFileRequest& request) {
    OpenFileRequests.push_back(request);
    Log("OpenFileDialog " + request.title);
    // The callback runs before an answer is taken, so it may queue the answer; an empty queue
    // reads as a cancelled dialog.
    if (OnOpenFileDialog) OnOpenFileDialog(request);
    if (OpenFileAnswers.empty()) return std::nullopt;
    auto answer = OpenFileAnswers.front();
    OpenFileAnswers.pop_front();
    return answer;
}

// ---------------- system ----------------

Rect SimWindows::VirtualScreen() {
    // The virtual screen is the box around all monitors: 0,0,1920,1080 and -1280,0,0,1024 give
    // -1280,0,1920,1080.
    if (monitors_.empty()) return Rect{0, 0, screenW_, screenH_};
    Rect r = monitors_.front();
    for (const auto& m : monitors_) {
        r.left = std::min(r.left, m.left);
        r.top = std::min(r.top, m.top);
        r.right = std::max(r.right, m.right);
        r.bottom = std::max(r.bottom, m.bottom);
    }
    return r;
}

bool SimWindows::PointOnMonitor(Point p) {
    if (monitors_.empty()) return Rect{0, 0, screenW_, screenH_}.Contains(p);
    for (const auto& m : monitors_)
        if (m.Contains(p)) return true;
    return false;
}

// ======== desktop settings: shell state, app-bar, system parameters, Active Desktop ========

namespace {
std::string RectText(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}
std::string ColorText(Color c) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "0x";
    // Six hex digits from bit 20 down: 0xFF8000 is written "0xFF8000".
    for (int shift = 20; shift >= 0; shift -= 4) out += hex[(c >> shift) & 0xF];
    return out;
}
}  // namespace

std::uint32_t SimWindows::ShellStateWord() {
    Query();
    auto v = RegValueOf(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons");
    // A HideIcons value that is missing or not a DWORD counts as not hidden; the stored word only
    // ever gains the flag here.
    const bool hidden = v && v->kind == RegValue::Kind::Dword && v->dword != 0;
    return shellState_ | (hidden ? kShellStateHideIcons : 0u);
}

void SimWindows::SetShellStateWord(std::uint32_t word) {
    const bool hide = (word & kShellStateHideIcons) != 0;
    Log(std::string("SetShellState HideIcons ") + (hide ? "1" : "0"));
    // The written word is kept even when the shell state is read-only, so tests can see what was
    // asked.
    lastShellWrite_ = word;
    if (shellStateReadOnly_) return;
    // The shell keeps the flag in the registry, creating the value when it is missing.
    SetRegDword(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons", hide ? 1u : 0u);
}

Rect SimWindows::WorkArea() {
    Query();
    // Until a work area is set, the whole primary screen is returned.
    return workArea_.value_or(Rect{0, 0, screenW_, screenH_});
}

bool SimWindows::SetWorkArea(const Rect& r, unsigned spifFlags) {
    workArea_ = r;
    Log("SetWorkArea " + RectText(r) + " " + std::to_string(spifFlags));
    return true;
}

bool SimWindows::SetDeskWallpaper(const std::string& path, unsigned spifFlags) {
    deskWallpaper_ = path;
    Log("SetDeskWallpaper " + path + " " + std::to_string(spifFlags));
    // Only a request to write the user profile reaches the registry.
    if (spifFlags & kSpifUpdateIniFile) SetRegString(RegRoot::CurrentUser, "Control Panel\\Desktop", "Wallpaper", path);
    return true;
}

Color SimWindows::SysColor(int index) {
    Query();
    auto it = sysColors_.find(index);
    // An index never set reads as 0.
    return it == sysColors_.end() ? 0 : it->second;
}

bool SimWindows::SetSysColor(int index, Color color) {
    sysColors_[index] = color;
    Log("SetSysColor " + std::to_string(index) + " " + ColorText(color));
    return true;
}

std::int64_t SimWindows::SendWindowMessage(WindowId w, unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    // Messages to unknown windows are not recorded; every call returns 0.
    if (!Find(w)) return 0;
    sent_.push_back(SentMessage{w, msg, wParam, lParam});
    return 0;
}

bool SimWindows::PutWindowAtBottom(WindowId w) {
    SimWindow* s = Find(w);
    if (!s) return false;
    Log("PutWindowAtBottom " + s->className);
    SendToBottom(w);
    return true;
}

void SimWindows::CreateActiveDesktop() {
    // Every Active Desktop call starts here, so a non-creatable object makes each of them throw.
    if (!activeDesktop_.creatable) throw OsError(0x80040154u, "Class not registered");
}

std::optional<std::string> SimWindows::ActiveDesktopWallpaper() {
    CreateActiveDesktop();
    if (!activeDesktop_.implemented) return std::nullopt;
    return activeDesktop_.wallpaper;
}

std::optional<std::uint32_t> SimWindows::ActiveDesktopWallpaperStyle() {
    CreateActiveDesktop();
    if (!activeDesktop_.implemented) return std::nullopt;
    return activeDesktop_.style;
}

bool SimWindows::ActiveDesktopSetWallpaper(const std::string& path, std::uint32_t applyFlags) {
    CreateActiveDesktop();
    // The request is logged even when the object does not support it; only a supported one is
    // applied and counted.
    Log("ActiveDesktop SetWallpaper " + path);
    if (!activeDesktop_.implemented) return false;
    activeDesktop_.wallpaper = path;
    Log("ActiveDesktop ApplyChanges " + std::to_string(applyFlags));
    ++activeDesktop_.applies;
    activeDesktop_.lastApplyFlags = applyFlags;
    return true;
}

std::optional<bool> SimWindows::ActiveDesktopEnabled() {
    CreateActiveDesktop();
    if (!activeDesktop_.implemented) return std::nullopt;
    return activeDesktop_.enabled;
}

}  // namespace platform::sim
