/*
 * Free routines shared across the program, each working only through the platform interfaces
 * passed to it: minimizing other windows, telling whether a window or form is hidden by the
 * windows listed before it, waiting while messages keep being processed, and reading process,
 * registry, shell and version data. None keeps state between calls. The only shared values are
 * kAppTitle and kRunKey. Name comparisons fold ASCII case through the two local helpers.
 */
#include "desktop/WindowUtils.h"

#include <algorithm>
#include <cctype>

#include "desktop/Region.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace zl::desktop {

namespace {
// Each byte goes through unsigned char, so bytes above 0x7F do not reach tolower as negative
// values.
std::string LowerAscii(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string UpperAscii(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

void MinimizeAllWindows(platform::IWindowManager& wm) {
    for (platform::WindowId w : wm.TopLevelWindows()) {
        // Untitled, hidden, already minimized and tool windows are skipped, and so is any window
        // titled exactly kAppTitle.
        const std::string title = wm.WindowText(w, 255);
        if (title.empty() || !wm.IsVisible(w) || wm.IsIconic(w)) continue;
        if (wm.ExStyle(w) & platform::kWsExToolWindow) continue;
        if (title == kAppTitle) continue;
        wm.ShowWindow(w, platform::ShowCmd::ShowMinimized);
    }
}

bool IsWindowCovered(platform::IWindowManager& wm, platform::WindowId window) {
    // Only windows listed before `window` are taken off its rectangle. The loop stops at the
    // window itself, or as soon as nothing is left uncovered. True means every part lies under
    // some visible window.
    const platform::Rect own = wm.WindowRect(window);
    Region region(own);
    for (platform::WindowId w : wm.TopLevelWindows()) {
        if (w == window || region.Empty()) break;
        // A window beside this one hides nothing of it, shown or not. (The toolbar asks this for every
        // message it takes, so the windows that cannot matter cost one query each.)
        const platform::Rect r = wm.WindowRect(w);
        // Edges are exclusive: with own {0,0,100,100}, a window at {100,0,200,100} only touches it
        // and is skipped.
        if (r.right <= own.left || r.left >= own.right || r.bottom <= own.top || r.top >= own.bottom) continue;
        if (wm.IsVisible(w)) region.Subtract(r);
    }
    return region.Empty();
}

bool IsFormExposed(platform::IWindowManager& wm, const ui::Form& form) {
    const platform::WindowId h = form.Handle();
    // The cheap checks come first, and the handle is tested for kNoWindow before it is queried.
    return form.Visible() && h != platform::kNoWindow && wm.IsVisible(h) && !IsWindowCovered(wm, h);
}

bool IsCursorInClientArea(platform::IWindowManager& wm, platform::WindowId window) {
    return wm.ClientRectOnScreen(window).Contains(wm.CursorPos());
}

void DelayWithMessages(ui::Application& app, std::uint32_t ms) {
    const std::uint32_t start = app.TickCount();
    for (;;) {
        app.ProcessMessages();
        // Unsigned subtraction survives the tick counter wrapping: a start of 0xFFFFFFF0 and a now
        // of 0x10 give an elapsed 0x20, which is 32 ms. With ms 0 the queue is processed once and
        // the call returns.
        const std::uint32_t elapsed = app.TickCount() - start;
        if (elapsed >= ms) return;
        app.WaitMessage(ms - elapsed);
    }
}

bool IsProcessRunning(platform::IProcesses& processes, const std::string& exeName) {
    // Matches either the bare file name after the last slash or backslash, or the whole path, both
    // case-folded: "C:\Apps\Foo.EXE" matches "foo.exe".
    const std::string want = LowerAscii(exeName);
    for (const auto& p : processes.Snapshot()) {
        const std::string full = LowerAscii(p.exeFile);
        const auto slash = full.find_last_of("\\/");
        const std::string base = slash == std::string::npos ? full : full.substr(slash + 1);
        if (base == want || full == want) return true;
    }
    return false;
}

// Texts for the shell's error codes 0 to 32; any other code gets the generic text with its number.
std::string ShellExecuteErrorText(std::uint32_t code) {
    switch (code) {
        case 0: return "The operating system is out of memory or resources.";
        case 2: return "The specified file was not found.";
        case 3: return "The specified path was not found.";
        case 5: return "The operating system denied access to the specified file.";
        case 6: return "Library called to separate data segments for each task.";
        case 8: return "There was not enough memory to complete the operation.";
        case 10: return "Incorrect Windows version.";
        case 11: return "The .exe file is invalid (non-Win32 .exe or error in .exe image).";
        case 12: return "Application for a different operating system.";
        case 13: return "Application for MS-DOS 4.0.";
        case 14: return "Unknown type of the executable file.";
        case 15: return "Try to load a real-mode application (for an earlier version of Windows).";
        case 16:
            return "Try to load a second instance of an executable file \rcontaining multiple data segments that "
                   "were marked as read-only.";
        case 19: return "Try to load a compressed executable file.\r The file must be decompressed before it can be loaded.";
        case 20:
            return "Invalid dynamic link library (DLL). \rOne of the DLLs required to run the application, was "
                   "damaged.";
        case 26: return "A sharing violation occurred.";
        case 27: return "The file name association is incomplete or invalid.";
        case 28: return "The DDE transaction could not be completed because the request timed out.";
        case 29: return "The DDE transaction failed.";
        case 30:
            return "The DDE transaction could not be completed because other DDE transactions were being processed.";
        case 31: return "There is no application associated with the given file name extension.";
        case 32: return "The specified DLL was not found.";
        default: return "An unknown error has occurred. (" + std::to_string(code) + ")";
    }
}

void SetAutostart(platform::IRegistry& registry, platform::IProcesses& processes, bool enable) {
    // Only an existing Run key is written to, never created; the entry is named kAppTitle.
    if (!registry.KeyExists(platform::RegRoot::CurrentUser, kRunKey)) return;
    if (enable) {
        // Quoted, so that a path with spaces cannot be read as another program plus arguments.
        std::string quoted(1, '"');
        quoted += processes.ExecutablePath();
        quoted += '"';
        registry.WriteString(platform::RegRoot::CurrentUser, kRunKey, kAppTitle, quoted);
    } else {
        registry.DeleteValue(platform::RegRoot::CurrentUser, kRunKey, kAppTitle);
    }
}

std::string GetDefaultBrowser(platform::IRegistry& registry) {
    const char* key = "HTTP\\shell\\open\\command";
    if (!registry.KeyExists(platform::RegRoot::ClassesRoot, key)) return {};
    std::string s = registry.ReadString(platform::RegRoot::ClassesRoot, key, "").value_or("");
    if (s.empty()) return s;
    while (!s.empty() && (s.size() < 4 || LowerAscii(s.substr(s.size() - 4)) != ".exe")) s.pop_back();
    if (!s.empty() && s.front() == '"') s.erase(0, 1);
    return s;
}

bool IsWebAddress(const std::string& text) {
    const std::string u = UpperAscii(text);
    // The prefix test is case-insensitive, so "https" addresses also match through "HTTP".
    return u.rfind("WWW.", 0) == 0 || u.rfind("HTTP", 0) == 0;
}

std::string FindAssociatedExecutable(platform::IShell& shell, const std::string& file, const std::string& folder) {
    auto found = shell.FindExecutable(file, folder);
    // Results of 32 or less count as failures and give an empty path; a found path is cut at its
    // first NUL.
    if (found.code <= 32) return {};
    return found.path.substr(0, found.path.find('\0'));
}

std::string GetVersionPart(platform::IFiles& files, int index) {
    auto v = files.ExecutableVersion();
    if (!v) return {};
    // An index outside 0 to 3, or a version that cannot be read, gives an empty string.
    switch (index) {
        case 0: return std::to_string(v->major);
        case 1: return std::to_string(v->minor);
        case 2: return std::to_string(v->release);
        case 3: return std::to_string(v->build);
        default: return {};
    }
}

std::string GetVersionString(platform::IFiles& files) {
    auto v = files.ExecutableVersion();
    if (!v) return {};
    return std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->release);
}

// The result is -1 when the size cannot be read.
std::int64_t FileSizeOf(platform::IFiles& files, const std::string& path) { return files.Size(path).value_or(-1); }

// A failed query counts as false.
bool IsWow64(platform::IProcesses& processes) { return processes.IsWow64Process().value_or(false); }

}  // namespace zl::desktop
