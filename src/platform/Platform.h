// Contributors: read docs/CONTRIBUTING.md before changing anything.
// The Windows services zephLoom drives, as interfaces. The program's rules are written against these;
// platform/win32 implements them over the Win32 API and platform/sim (SimWindows) in memory for tests.
// Each method does only what its comment promises; rules of the program live in the subsystems.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/DesktopEvents.h"
#include "platform/DesktopSettings.h"
#include "platform/Diagnostics.h"
#include "platform/HotKeys.h"
#include "platform/Power.h"
#include "platform/SystemInfo.h"
#include "platform/Types.h"

namespace platform {

// Window manager and input.
class IWindowManager {
public:
    virtual ~IWindowManager() = default;
    // Top-level windows in z-order, topmost first (GetTopWindow(0) then GW_HWNDNEXT).
    virtual std::vector<WindowId> TopLevelWindows() = 0;
    // FindWindowEx: children of parent (kNoWindow = top level) after `after`, matching class and,
    // when given, title exactly. Class names compare without regard to case, as Windows does.
    virtual WindowId FindWindowEx(WindowId parent, WindowId after, const std::string& className,
                                  const std::optional<std::string>& title) = 0;
    virtual std::vector<WindowId> Children(WindowId parent) = 0;
    virtual bool IsWindow(WindowId w) = 0;
    virtual std::string ClassName(WindowId w) = 0;
    // The window's text, cut to maxChars - 1 characters as a buffer of maxChars would hold it.
    virtual std::string WindowText(WindowId w, int maxChars) = 0;
    virtual bool IsVisible(WindowId w) = 0;
    virtual bool IsIconic(WindowId w) = 0;
    virtual bool IsEnabled(WindowId w) = 0;
    virtual std::uint32_t ExStyle(WindowId w) = 0;
    virtual bool ShowWindow(WindowId w, ShowCmd cmd) = 0;
    virtual bool EnableWindow(WindowId w, bool enable) = 0;
    virtual Rect WindowRect(WindowId w) = 0;
    // The client rectangle in screen coordinates (GetWindowInfo's rcClient).
    virtual Rect ClientRectOnScreen(WindowId w) = 0;
    virtual bool MoveWindow(WindowId w, const Rect& r) = 0;
    virtual Point CursorPos() = 0;
    virtual void SetCursorPos(Point p) = 0;
    // Synthetic left button press and release at the pointer's position.
    virtual void MouseClick() = 0;
    // Whether a key is held down now, as the input state of the user-interface thread says
    // (GetKeyState's high bit), by virtual-key code.
    virtual bool IsKeyDown(int virtualKey) = 0;
    // Releases the mouse capture and runs the system's move loop for a top-level window, as a drag of
    // its caption does (WM_SYSCOMMAND with SC_MOVE + HTCAPTION); returns once the user lets go.
    virtual void SystemMove(WindowId w) = 0;
    // Makes the window's region a rectangle from (0, 0) to (width, height) in window coordinates, its
    // corners rounded by ellipses ellipseW wide and ellipseH high (0 for square corners), and redraws
    // the window at once.
    virtual void SetWindowRegion(WindowId w, int width, int height, int ellipseW, int ellipseH) = 0;
    // The window's placement as the window manager keeps it; nullopt when there is no such window.
    virtual std::optional<WindowPlacement> Placement(WindowId w) = 0;
};

// Virtual-key codes the program asks about.
inline constexpr int kVkShift = 0x10;

// Registry of the current user and the class registrations. Keys are opened without creating them.
class IRegistry {
public:
    virtual ~IRegistry() = default;
    virtual bool KeyExists(RegRoot root, const std::string& key) = 0;
    virtual bool ValueExists(RegRoot root, const std::string& key, const std::string& name) = 0;
    // Missing key or value: nullopt. A value of another type raises RegistryError.
    virtual std::optional<std::uint32_t> ReadDword(RegRoot root, const std::string& key, const std::string& name) = 0;
    virtual std::optional<std::string> ReadString(RegRoot root, const std::string& key, const std::string& name) = 0;
    // Writes into an existing key only; false when the key is missing or refuses the write.
    virtual bool WriteDword(RegRoot root, const std::string& key, const std::string& name, std::uint32_t v) = 0;
    virtual bool WriteString(RegRoot root, const std::string& key, const std::string& name, const std::string& v) = 0;
    virtual bool DeleteValue(RegRoot root, const std::string& key, const std::string& name) = 0;
    // The program's own key only (never a key of Windows or of another program): creates it when it
    // is missing; true when it exists afterwards.
    virtual bool CreateOwnKey(RegRoot root, const std::string& key) = 0;
    // The program's own key only: removes it with its values; false when it has subkeys or is missing.
    virtual bool DeleteOwnKey(RegRoot root, const std::string& key) = 0;
    // Writes what was changed in the key to the disk before returning (it survives a power loss).
    virtual bool FlushKey(RegRoot root, const std::string& key) = 0;
};

// Processes, security and the program's own process.
class IProcesses {
public:
    virtual ~IProcesses() = default;
    virtual std::vector<ProcessEntry> Snapshot() = 0;
    // IsWow64Process looked up in kernel32: nullopt when the function does not exist;
    // a failing call raises OsError.
    virtual std::optional<bool> IsWow64Process() = 0;
    // Creates the named mutex with initial ownership; true when it already existed.
    // The mutex stays owned by the process until ReleaseInstanceMutex.
    virtual bool CreateInstanceMutex(const std::string& name) = 0;
    virtual void ReleaseInstanceMutex() = 0;
    // Is the user a member of the built-in Guests group (S-1-5-32-546) by the thread's token,
    // else the process token; deny-only entries do not count.
    virtual bool IsGuestUser() = 0;
    virtual std::string ExecutablePath() = 0;
    virtual void ExitProcess(int code) = 0;
};

struct VersionNumbers {
    std::uint16_t major = 0, minor = 0, release = 0, build = 0;
};

// What reading a whole file found. Missing only when nothing of that name exists; a file that exists
// but cannot be opened or read (held open by another program without sharing, no read access, a read
// error, a folder of that name) is Unreadable, so that no caller takes it for absent.
enum class ReadStatus { Ok, Missing, Unreadable, TooLarge };
struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;  // the whole file when Ok, empty otherwise
};

// Files and environment.
class IFiles {
public:
    virtual ~IFiles() = default;
    virtual bool Exists(const std::string& path) = 0;  // file or folder
    virtual bool IsDirectory(const std::string& path) = 0;
    virtual std::optional<std::int64_t> Size(const std::string& path) = 0;  // nullopt when not found
    virtual bool Delete(const std::string& path) = 0;
    // Shell file copy: files only, no confirmation, silent; an existing target is overwritten.
    virtual bool ShellCopy(const std::string& from, const std::string& to) = 0;
    // Shell file delete: files only, no confirmation, silent.
    virtual bool ShellDelete(const std::string& path) = 0;
    virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
    // Up to `count` bytes from position `offset` (fewer where the file ends first); nullopt when the
    // file cannot be read or the offset lies beyond its end.
    virtual std::optional<std::string> ReadFilePart(const std::string& path, std::uint64_t offset,
                                                    std::size_t count) = 0;
    // The whole file when it holds at most maxBytes (TooLarge without reading it otherwise).
    virtual FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes) = 0;
    // Creates or truncates the file (its folder must exist) and writes the bytes through to the disk
    // before closing it: true means they survive a power loss that follows.
    virtual bool WriteFile(const std::string& path, const std::string& bytes) = 0;
    // Adds the bytes at the end of the file, creating the file when it is missing (its folder must
    // exist); false when nothing could be written.
    virtual bool AppendFile(const std::string& path, const std::string& bytes) = 0;
    // Creates `path` only when nothing of that name exists yet, not shared, as a temporary file that
    // is gone again when closed at once: whether a new file can be made there. Leaves nothing behind.
    virtual bool CanCreateNewFile(const std::string& path) = 0;
    // Replaces `to` by `from` in one step (MoveFileEx with replace-existing).
    virtual bool ReplaceFile(const std::string& from, const std::string& to) = 0;
    // Renames `from` to `to` only while nothing of the name `to` exists: never replaces a file.
    virtual bool MoveToNewName(const std::string& from, const std::string& to) = 0;
    // Whether two paths name the same folder, however each is spelt: relative or full, short (8.3) or
    // long names, "." and ".." steps, any case, with or without a trailing separator.
    virtual bool SameFolder(const std::string& a, const std::string& b) = 0;
    virtual bool CreateDirectory(const std::string& path) = 0;
    // Subfolder names of a folder in the file system's order.
    virtual std::vector<std::string> ListDirectories(const std::string& path) = 0;
    virtual std::string CurrentDirectory() = 0;
    virtual std::optional<std::string> GetEnv(const std::string& name) = 0;
    // Sets (or, with nullopt, removes) a variable of this process's environment, which the programs
    // it starts inherit.
    virtual void SetEnv(const std::string& name, const std::optional<std::string>& value) = 0;
    // The fixed file information of the executable's version resource; nullopt without one.
    virtual std::optional<VersionNumbers> ExecutableVersion() = 0;
};

// Shell execution and associations.
class IShell {
public:
    virtual ~IShell() = default;
    // ShellExecute "open" with `owner` as the owner of any window the shell shows for it (kNoWindow:
    // none); returns the shell's result code (> 32 success).
    virtual std::uint32_t Execute(WindowId owner, const std::string& file, const std::string& params,
                                  const std::string& dir, ShowCmd show) = 0;
    // FindExecutable: result code and the associated executable (empty when none).
    struct FoundExecutable {
        std::uint32_t code = 0;
        std::string path;
    };
    virtual FoundExecutable FindExecutable(const std::string& file, const std::string& folder) = 0;

    // The system's open-file dialog (GetOpenFileName, Explorer style). `filter` pairs a description
    // and a pattern list with "|" between them ("Text (*.txt)|*.txt|All files (*.*)|*.*"); `fileName`
    // is what the name field starts with; `options` are OFN_* flags added to the Explorer style.
    struct OpenFileRequest {
        WindowId owner = kNoWindow;
        std::string title;
        std::string filter;
        std::string initialDir;
        std::string fileName;
        std::uint32_t options = 0;
    };
    // The chosen file's full path; nullopt when the user cancelled.
    virtual std::optional<std::string> OpenFileDialog(const OpenFileRequest& request) = 0;
};

// Options of the open-file dialog (the OFN_* values).
inline constexpr std::uint32_t kOfnHideReadOnly = 0x4;
inline constexpr std::uint32_t kOfnNoDereferenceLinks = 0x100000;
inline constexpr std::uint32_t kOfnEnableSizing = 0x800000;
inline constexpr std::uint32_t kOfnDontAddToRecent = 0x2000000;

// System settings and information.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual OsVersion Version() = 0;
    virtual int ScreenWidth() = 0;   // primary screen
    virtual int ScreenHeight() = 0;
    virtual Rect VirtualScreen() = 0;  // all monitors
    virtual bool PointOnMonitor(Point p) = 0;
    virtual int PixelsPerInch() = 0;
    virtual std::uint32_t TickCount() = 0;
    virtual std::uint32_t AnsiCodePage() = 0;
    // The user's language as language_COUNTRY ("de_DE"), from the user's locale; empty when unknown.
    virtual std::string UserLanguage() = 0;
};

// One bundle of every service, handed to the program at start.
struct Platform {
    IWindowManager& windows;
    IRegistry& registry;
    IProcesses& processes;
    IFiles& files;
    IShell& shell;
    ISystem& system;
    IDesktopSettings& desktop;
    IPower& power;
    IDiagnostics& diagnostics;
    ISystemInfo& systemInfo;
    IHotKeys& hotkeys;
    IDesktopEvents& events;
};

}  // namespace platform
