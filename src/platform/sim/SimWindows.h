// SimWindows: a small, faithful in-memory Windows for tests. Top-level windows in z-order with class,
// title, rectangle, visibility, enabled state, children and ex-style; a registry tree; a process
// list; a file system keyed by Windows paths (case-insensitive); environment variables; screen
// metrics; a virtual clock. It keeps a journal of the calls that change something, so tests can check
// the orders the program must keep.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Platform.h"
#include "platform/sim/SimHotKeys.h"

namespace platform::sim {

struct SimWindow {
    WindowId id = 0;
    WindowId parent = 0;
    std::string className;
    std::string title;
    Rect rect;
    Rect client;  // relative to rect's top-left; empty means the whole rect
    bool visible = true;
    bool enabled = true;
    bool iconic = false;
    std::uint32_t exStyle = 0;
    std::uint32_t pid = 0;
    // What GetWindowPlacement reports beside the rectangle; tests set it as a window manager would.
    WindowPlacement placement;
};

// A registry value: DWORD or string (other types are kept as raw bytes to test type errors).
struct RegValue {
    enum class Kind { Dword, String, Binary } kind = Kind::Dword;
    std::uint32_t dword = 0;
    std::string text;
};

class SimWindows final : public IWindowManager,
                         public IRegistry,
                         public IProcesses,
                         public IFiles,
                         public IShell,
                         public ISystem,
                         public IDesktopSettings,
                         public IPower,
                         public IDiagnostics,
                         public ISystemInfo,
                         public IDesktopEvents {
public:
    SimWindows();

    Platform AsPlatform() {
        return Platform{*this, *this, *this, *this, *this, *this, *this, *this, *this, *this, hotKeys_, *this};
    }

    // The program's hotkey registrations, in a table that other programs of the session may share.
    SimHotKeys& HotKeys() { return hotKeys_; }

    // ---- set-up and inspection for tests ----
    WindowId AddWindow(const std::string& className, const std::string& title, WindowId parent = 0,
                       Rect rect = {0, 0, 100, 100}, bool visible = true);
    SimWindow& Window(WindowId id);
    const SimWindow* FindById(WindowId id) const;
    void RemoveWindow(WindowId id);
    void BringToTop(WindowId id);
    void SendToBottom(WindowId id);
    // The foreground window, the one the keyboard types into (0: none). Making a window the
    // foreground one also puts it on top, as Windows does; 0 leaves no window in the foreground.
    WindowId Foreground() const { return foreground_; }
    void SetForeground(WindowId id);
    void SetTitle(WindowId id, const std::string& title) { Window(id).title = title; }

    void SetRegDword(RegRoot root, const std::string& key, const std::string& name, std::uint32_t v);
    void SetRegString(RegRoot root, const std::string& key, const std::string& name, const std::string& v);
    void SetRegBinary(RegRoot root, const std::string& key, const std::string& name, const std::string& v);
    void CreateRegKey(RegRoot root, const std::string& key);
    void DeleteRegKey(RegRoot root, const std::string& key);
    std::optional<RegValue> RegValueOf(RegRoot root, const std::string& key, const std::string& name) const;

    std::uint32_t AddProcess(const std::string& exeFile);
    void KillProcess(const std::string& exeFile);

    void PutFile(const std::string& path, const std::string& bytes);
    // A file held open by another program: Exclusive (no sharing, or no access for the user) lets
    // nothing read, write, rename or delete it; ReadShared lets it be read but not renamed, replaced
    // or deleted. None releases it.
    enum class FileLock { None, Exclusive, ReadShared };
    void LockFile(const std::string& path, FileLock lock);
    // A short (8.3) name of a folder, as the file system gives one to a long name: `alias` (a full
    // path) names the folder `target`.
    void SetShortName(const std::string& alias, const std::string& target);
    void PutDirectory(const std::string& path);
    std::optional<std::string> FileContent(const std::string& path) const;
    void SetReadOnlyDirectory(const std::string& path, bool ro);
    void SetEnv(const std::string& name, const std::optional<std::string>& value) override;
    void SetCurrentDirectory(const std::string& dir) { cwd_ = dir; }
    void SetExecutablePath(const std::string& path) { exePath_ = path; }
    void SetVersion(std::optional<VersionNumbers> v) { version_ = v; }
    void SetOsVersion(const OsVersion& v) { os_ = v; }
    void SetWow64(std::optional<bool> v) { wow64_ = v; }
    void SetWow64Fails(bool v) { wow64Fails_ = v; }
    void SetGuest(bool v) { guest_ = v; }
    void SetScreen(int w, int h) { screenW_ = w; screenH_ = h; }
    void SetMonitors(std::vector<Rect> monitors) { monitors_ = std::move(monitors); }
    void SetPixelsPerInch(int ppi) { ppi_ = ppi; }
    void SetAnsiCodePage(std::uint32_t cp) { acp_ = cp; }
    void SetUserLanguage(const std::string& code) { userLanguage_ = code; }
    // A mutex of that name is already held by another process.
    void HoldMutexElsewhere(const std::string& name) { foreignMutexes_.push_back(name); }
    bool MutexHeld() const { return !ownMutex_.empty(); }
    int ExitCode() const { return exitCode_; }
    bool Exited() const { return exited_; }

    // Association of an extension (".txt") with an executable, for FindExecutable and Execute.
    void Associate(const std::string& ext, const std::string& exe) { assoc_[Lower(ext)] = exe; }
    // The next Execute returns this code instead of deciding by the file system.
    void ForceExecuteResult(std::optional<std::uint32_t> code) { forcedExec_ = code; }
    struct Executed {
        std::string file, params, dir;
        ShowCmd show;
        WindowId owner = kNoWindow;
    };
    const std::vector<Executed>& ExecutedCommands() const { return executed_; }
    // Called when a program is executed (e.g. to start a fake process).
    std::function<void(const Executed&)> OnExecute;
    // The open-file dialog: every request is kept; the answers are given in order (nullopt: the user
    // cancelled). Without an answer left the dialog is cancelled. A test may also answer while the
    // dialog shows (OnOpenFileDialog runs first and may push an answer).
    std::vector<OpenFileRequest> OpenFileRequests;
    std::deque<std::optional<std::string>> OpenFileAnswers;
    std::function<void(const OpenFileRequest&)> OnOpenFileDialog;

    // The virtual clock.
    void Advance(std::uint32_t ms) { tick_ += ms; }
    void SetTick(std::uint32_t t) { tick_ = t; }

    // Journal of changing calls, e.g. "ShowWindow Shell_TrayWnd 0".
    const std::vector<std::string>& Journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }
    void Log(const std::string& entry) { journal_.push_back(entry); }

    // Calls that ask the system something (window, registry, process, file and desktop queries): a
    // test takes the count before and after to see that a path asked nothing.
    std::uint64_t Queries() const { return queries_; }

    // The watch the program asked for (IDesktopEvents), and how often it has been told of a change.
    // Changes made through this object (windows of the watched classes or processes created, removed,
    // shown or hidden; values or keys on the watched paths written or deleted; processes of the
    // watched names started or ended) tell the program at once, from inside the changing call.
    bool Watching() const { return watchChanged_ != nullptr; }
    const DesktopWatch& WatchedThings() const { return watch_; }
    int ChangesReported() const { return changesReported_; }
    // The system's settings or the display changed (WM_SETTINGCHANGE, WM_DISPLAYCHANGE).
    void BroadcastSettingChange() { ReportChange(); }

    // Mouse clicks synthesised by the program (at the pointer's position).
    int MouseClicks() const { return mouseClicks_; }
    // Keys held down, by virtual-key code (IsKeyDown).
    void SetKeyDown(int virtualKey, bool down);
    // The system move loop: counted and journalled ("SystemMove <class>"); what the user does during
    // it (move the window, let time pass) is up to the test.
    std::function<void(WindowId)> OnSystemMove;
    int SystemMoves() const { return systemMoves_; }

    static std::string Lower(const std::string& s);

    // ---- IWindowManager ----
    std::vector<WindowId> TopLevelWindows() override;
    WindowId FindWindowEx(WindowId parent, WindowId after, const std::string& className,
                          const std::optional<std::string>& title) override;
    std::vector<WindowId> Children(WindowId parent) override;
    bool IsWindow(WindowId w) override;
    std::string ClassName(WindowId w) override;
    std::string WindowText(WindowId w, int maxChars) override;
    bool IsVisible(WindowId w) override;
    bool IsIconic(WindowId w) override;
    bool IsEnabled(WindowId w) override;
    std::uint32_t ExStyle(WindowId w) override;
    bool ShowWindow(WindowId w, ShowCmd cmd) override;
    bool EnableWindow(WindowId w, bool enable) override;
    Rect WindowRect(WindowId w) override;
    Rect ClientRectOnScreen(WindowId w) override;
    bool MoveWindow(WindowId w, const Rect& r) override;
    Point CursorPos() override {
        Query();
        return cursor_;
    }
    void SetCursorPos(Point p) override;
    void MouseClick() override;
    bool IsKeyDown(int virtualKey) override;
    void SystemMove(WindowId w) override;
    void SetWindowRegion(WindowId w, int width, int height, int ellipseW, int ellipseH) override;
    std::optional<WindowPlacement> Placement(WindowId w) override;

    // ---- IRegistry ----
    bool KeyExists(RegRoot root, const std::string& key) override;
    bool ValueExists(RegRoot root, const std::string& key, const std::string& name) override;
    std::optional<std::uint32_t> ReadDword(RegRoot root, const std::string& key, const std::string& name) override;
    std::optional<std::string> ReadString(RegRoot root, const std::string& key, const std::string& name) override;
    bool WriteDword(RegRoot root, const std::string& key, const std::string& name, std::uint32_t v) override;
    bool WriteString(RegRoot root, const std::string& key, const std::string& name, const std::string& v) override;
    bool DeleteValue(RegRoot root, const std::string& key, const std::string& name) override;
    bool CreateOwnKey(RegRoot root, const std::string& key) override;
    bool DeleteOwnKey(RegRoot root, const std::string& key) override;
    bool FlushKey(RegRoot root, const std::string& key) override;

    // ---- IProcesses ----
    std::vector<ProcessEntry> Snapshot() override;
    std::optional<bool> IsWow64Process() override;
    bool CreateInstanceMutex(const std::string& name) override;
    void ReleaseInstanceMutex() override;
    bool IsGuestUser() override { return guest_; }
    std::string ExecutablePath() override { return exePath_; }
    void ExitProcess(int code) override;

    // ---- IFiles ----
    bool Exists(const std::string& path) override;
    bool IsDirectory(const std::string& path) override;
    std::optional<std::int64_t> Size(const std::string& path) override;
    bool Delete(const std::string& path) override;
    bool ShellCopy(const std::string& from, const std::string& to) override;
    bool ShellDelete(const std::string& path) override;
    std::optional<std::string> ReadFile(const std::string& path) override;
    std::optional<std::string> ReadFilePart(const std::string& path, std::uint64_t offset, std::size_t count) override;
    bool WriteFile(const std::string& path, const std::string& bytes) override;
    bool AppendFile(const std::string& path, const std::string& bytes) override;
    bool CanCreateNewFile(const std::string& path) override;
    bool ReplaceFile(const std::string& from, const std::string& to) override;
    FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes) override;
    bool MoveToNewName(const std::string& from, const std::string& to) override;
    bool SameFolder(const std::string& a, const std::string& b) override;
    bool CreateDirectory(const std::string& path) override;
    std::vector<std::string> ListDirectories(const std::string& path) override;
    std::string CurrentDirectory() override { return cwd_; }
    std::optional<std::string> GetEnv(const std::string& name) override;
    std::optional<VersionNumbers> ExecutableVersion() override { return version_; }

    // ---- IShell ----
    std::uint32_t Execute(WindowId owner, const std::string& file, const std::string& params, const std::string& dir,
                          ShowCmd show) override;
    FoundExecutable FindExecutable(const std::string& file, const std::string& folder) override;
    std::optional<std::string> OpenFileDialog(const OpenFileRequest& request) override;

    // ---- ISystem ----
    OsVersion Version() override { return os_; }
    int ScreenWidth() override { return screenW_; }
    int ScreenHeight() override { return screenH_; }
    Rect VirtualScreen() override;
    bool PointOnMonitor(Point p) override;
    int PixelsPerInch() override { return ppi_; }
    std::uint32_t TickCount() override { return tick_; }
    std::uint32_t AnsiCodePage() override { return acp_; }
    std::string UserLanguage() override { return userLanguage_; }

    // ---- IDesktopEvents ----
    void Watch(const DesktopWatch& what, std::function<void()> changed) override;
    void StopWatching() override;
    void SetAttentive(bool attentive) override { attentive_ = attentive; }
    bool Attentive() const { return attentive_; }

    // ======== desktop settings: shell state, app-bar, system parameters, Active Desktop ========
    // The hide-icons bit of the shell state is kept where the shell keeps it, in the value "HideIcons"
    // of kExplorerAdvancedKey; the other bits of the first word are kept here.
    static constexpr const char* kExplorerAdvancedKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
    void SetShellStateBits(std::uint32_t word) { shellState_ = word & ~kShellStateHideIcons; }
    // Wine accepts a shell state write and changes nothing; so does the simulation when this is true.
    void SetShellStateReadOnly(bool v) { shellStateReadOnly_ = v; }
    // The whole first word of the latest shell state write, as the program passed it.
    std::optional<std::uint32_t> LastShellStateWritten() const { return lastShellWrite_; }
    void SetAppBarState(std::uint32_t abs) { appBarState_ = abs; }
    void SetAppBarTaskbarPos(std::optional<AppBarPos> pos) { appBarPos_ = pos; }
    void SetWorkAreaRect(const Rect& r) { workArea_ = r; }
    void SetDeskWallpaperPath(const std::string& p) { deskWallpaper_ = p; }
    void SetSysColorValue(int index, Color c) { sysColors_[index] = c; }
    void SetSmallIconSize(PixelSize s) { smallIcon_ = s; }
    struct SentMessage {
        WindowId window;
        unsigned msg;
        std::uint64_t wParam;
        std::int64_t lParam;
    };
    const std::vector<SentMessage>& SentMessages() const { return sent_; }
    void ClearSentMessages() { sent_.clear(); }

    // The shell's Active Desktop object.
    struct SimActiveDesktop {
        bool creatable = true;    // false: creating the object fails
        bool implemented = true;  // false: every method answers E_NOTIMPL, as under Wine
        bool enabled = false;
        std::string wallpaper;
        std::uint32_t style = kWpStyleCenter;
        int applies = 0;
        std::uint32_t lastApplyFlags = 0;
    };
    SimActiveDesktop& ActiveDesktop() { return activeDesktop_; }

    // ---- IDesktopSettings ----
    std::uint32_t ShellStateWord() override;
    void SetShellStateWord(std::uint32_t word) override;
    std::uint32_t AppBarState() override { return appBarState_; }
    std::optional<AppBarPos> AppBarTaskbarPos() override { return appBarPos_; }
    Rect WorkArea() override;
    bool SetWorkArea(const Rect& r, unsigned spifFlags) override;
    std::string DeskWallpaper() override { return deskWallpaper_; }
    bool SetDeskWallpaper(const std::string& path, unsigned spifFlags) override;
    Color SysColor(int index) override;
    bool SetSysColor(int index, Color color) override;
    int MonitorCount() override { return monitors_.empty() ? 1 : static_cast<int>(monitors_.size()); }
    PixelSize SmallIconSize() override { return smallIcon_; }
    std::int64_t SendWindowMessage(WindowId w, unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;
    bool PutWindowAtBottom(WindowId w) override;
    std::optional<std::string> ActiveDesktopWallpaper() override;
    std::optional<std::uint32_t> ActiveDesktopWallpaperStyle() override;
    bool ActiveDesktopSetWallpaper(const std::string& path, std::uint32_t applyFlags) override;
    std::optional<bool> ActiveDesktopEnabled() override;

    // ======== power and diagnostics (SimPower.cpp, SimDiagnostics.cpp) ========
    // Nothing here suspends or ends anything: every call is journalled ("SetSuspendState 0 1 0",
    // "ExitWindowsEx 0x1 0x40000", "ExitWindowsDialog", "SetProcessPrivilege SeShutdownPrivilege 1 ok").
    void SetPrivilegeEnabled(const std::string& name, bool enabled);
    bool PrivilegeEnabled(const std::string& name) const;
    // Enabling a privilege fails (the token does not hold it); disabling still works.
    void SetPrivilegeEnableFails(bool v) { privilegeEnableFails_ = v; }
    void SetSuspendFails(bool v) { suspendFails_ = v; }
    void SetExitDialogAvailable(bool v) { exitDialogAvailable_ = v; }
    // Runs while the exit-windows dialog shows (the test looks at the program meanwhile).
    std::function<void(WindowId parent, std::optional<int> kind)> OnExitWindowsDialog;
    void SetLocalDateTimeText(const std::string& s) { dateTimeText_ = s; }
    void SetOsProductName(const std::string& s) { productName_ = s; }
    // How DescribeStack writes frames; by default one "0x<address>" line per frame.
    std::function<std::string(const zl::StackFrames&)> StackDescriber;
    // Files that refuse to be appended to (a full disk, a file locked by another program).
    void SetAppendFails(bool v) { appendFails_ = v; }

    // ---- IPower ----
    bool IsPrivilegeEnabled(const std::string& name) override;
    bool SetProcessPrivilege(const std::string& name, bool enable) override;
    bool SetSuspendState(bool hibernate, bool force, bool disableWakeEvents) override;
    bool ExitWindowsEx(unsigned flags, std::uint32_t reason) override;
    bool ShowExitWindowsDialog(WindowId parent, std::optional<int> kind) override;

    // ---- IDiagnostics ----
    std::string DescribeStack(const zl::StackFrames& frames) override;
    std::string LocalDateTimeText() override { return dateTimeText_; }
    // What the stack-tracing hook recorded for the failure raised last (set by the test).
    zl::StackFrames RaiseStack() override { return RecordedRaiseStack; }
    zl::StackFrames RecordedRaiseStack;
    std::string OsProductName() override { return productName_; }

    // ======== system information (SimSystemInfo.cpp) ========
    void SetEdition(OsEdition e) { edition_ = e; }
    void SetProcessor(const ProcessorInfo& p) { processor_ = p; }
    void SetMemory(const MemoryInfo& m) { memory_ = m; }
    void SetNumberSeparators(const NumberSeparators& s) { separators_ = s; }
    // The region a window was last given (SetWindowRegion), journalled as "SetWindowRegion <class> w h ew eh".
    struct WindowRegion {
        int width = 0, height = 0, ellipseW = 0, ellipseH = 0;
    };
    std::optional<WindowRegion> RegionOf(WindowId w) const;

    // ---- ISystemInfo ----
    OsEdition Edition() override { return edition_; }
    ProcessorInfo Processor() override { return processor_; }
    MemoryInfo Memory() override { return memory_; }
    NumberSeparators UserNumberSeparators() override { return separators_; }

private:
    struct RegKey {
        std::map<std::string, RegValue> values;  // by lower-case name
    };
    static std::string KeyPath(RegRoot root, const std::string& key);
    static std::string NormPath(const std::string& path);
    static std::string ParentDir(const std::string& path);
    SimWindow* Find(WindowId id);
    void Query() { ++queries_; }
    void ReportChange();
    bool WatchedWindow(const SimWindow& w);
    void NoteWindowChange(WindowId id);
    void NoteKeyChange(const std::string& keyPath);
    void NoteProcessChange(const std::string& exeFile);

    std::uint64_t queries_ = 0;
    DesktopWatch watch_;
    bool attentive_ = false;
    std::function<void()> watchChanged_;
    int changesReported_ = 0;

    std::vector<SimWindow> windows_;  // z-order: index 0 is the topmost
    // Where the next look-up starts: callers mostly walk the windows in z-order, so the window asked
    // for next usually follows the one found last. Keeps a look-up by handle as cheap as the
    // system's handle table instead of a walk over every window.
    mutable std::size_t findHint_ = 0;
    WindowId nextId_ = 0x10010;
    std::map<std::string, RegKey> registry_;  // by lower-case full path
    std::vector<ProcessEntry> processes_;
    std::uint32_t nextPid_ = 1000;
    struct SimFile {
        std::string original;  // the path as first written, for listings
        std::string bytes;
        bool directory = false;
    };
    std::map<std::string, SimFile> files_;  // by normalised path
    std::vector<std::string> readOnlyDirs_;
    std::map<std::string, FileLock> locks_;        // by normalised path
    std::map<std::string, std::string> shortNames_;  // normalised alias -> normalised folder
    FileLock LockOf(const std::string& path) const;
    bool InReadOnlyDir(const std::string& path) const;
    // A full, normalised path: relative to the current folder, "." and ".." resolved, aliases replaced.
    std::string Canonical(const std::string& path) const;
    std::map<std::string, std::string> env_;  // by upper-case name
    std::map<std::string, std::string> assoc_;
    std::optional<std::uint32_t> forcedExec_;
    std::vector<Executed> executed_;
    std::vector<std::string> foreignMutexes_;
    std::string ownMutex_;
    std::string cwd_ = "C:\\Users\\user";
    std::string exePath_ = "C:\\Program Files\\zephLoom\\zephLoom.exe";
    std::optional<VersionNumbers> version_ = VersionNumbers{1, 0, 0, 1};
    OsVersion os_;
    std::optional<bool> wow64_ = false;
    bool wow64Fails_ = false;
    bool guest_ = false;
    bool exited_ = false;
    int exitCode_ = 0;
    int screenW_ = 1280, screenH_ = 800;
    std::vector<Rect> monitors_;
    int ppi_ = 96;
    std::uint32_t acp_ = 1252;
    std::string userLanguage_ = "en_US";
    std::uint32_t tick_ = 100000;
    Point cursor_{640, 400};
    WindowId foreground_ = 0;
    int mouseClicks_ = 0;
    std::vector<int> keysDown_;
    int systemMoves_ = 0;
    std::vector<std::string> journal_;

    // ---- desktop settings ----
    void CreateActiveDesktop();
    std::uint32_t shellState_ = 0;
    bool shellStateReadOnly_ = false;
    std::optional<std::uint32_t> lastShellWrite_;
    std::uint32_t appBarState_ = 0;
    std::optional<AppBarPos> appBarPos_;
    std::optional<Rect> workArea_;
    std::string deskWallpaper_;
    std::map<int, Color> sysColors_{{kColorDesktop, 0x956F25}};
    PixelSize smallIcon_{16, 16};
    std::vector<SentMessage> sent_;
    SimActiveDesktop activeDesktop_;

    // ---- power and diagnostics ----
    std::map<std::string, bool> privileges_;  // by lower-case name
    bool privilegeEnableFails_ = false;
    bool suspendFails_ = false;
    bool exitDialogAvailable_ = true;
    std::string dateTimeText_ = "12/13/2024 9:05:07 AM";
    std::string productName_ = "Windows 7 Professional";
    bool appendFails_ = false;

    // ---- system information ----
    OsEdition edition_ = OsEdition::Professional;
    ProcessorInfo processor_{"Intel(R) Core(TM) i5-2400 CPU @ 3.10GHz", 4, 4, 3101};
    MemoryInfo memory_{8519680000ULL, 4259840000ULL, 50, 8796092891136ULL, 8796021391360ULL};
    NumberSeparators separators_;
    std::map<WindowId, WindowRegion> regions_;

    // ---- hotkeys ----
    SimHotKeys hotKeys_{std::make_shared<SimHotKeyTable>(), 1};
};

}  // namespace platform::sim
