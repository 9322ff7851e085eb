// zldriver: drives a running program from outside, for the end-to-end tests under Wine.
//
//   zldriver wait-window <class> [title] [timeout-ms]   wait until a top-level window exists; prints its hwnd
//   zldriver wait-gone <hwnd|class> [timeout-ms]         wait until that window no longer exists
//   zldriver find-text <substring> [timeout-ms]          a top-level window whose own text or whose
//                                                        child's text contains it; prints its hwnd
//   zldriver click [--mouse] <hwnd|class> <child-text>  click a child found by its text (waits for it)
//   zldriver press-button <hwnd|class> <text>            press a dialog's button (OK, Yes, No, ...)
//   zldriver visible <hwnd|class> [title]                prints 1 or 0
//   zldriver hotkey <hwnd|class> <id> <mods> <vk>        posts WM_HOTKEY
//   zldriver close <hwnd|class>                          posts WM_CLOSE
//   zldriver rect <hwnd|class>                           prints "left top right bottom"
//   zldriver foreground                                  prints the foreground window: hwnd, class and text
//                                                        ("0x0" when there is none)
//   zldriver list                                        every top-level window and its children
//   zldriver post <hwnd|class> <msg> <wparam> <lparam>   posts a message (numbers decimal or 0x hex)
//   zldriver menu-keys [timeout-ms] <key>...             waits for an open popup menu and types keys
//                                                        into it (Up, Down, Left, Right, Return, Escape, Home, End)
//   zldriver select-tab <hwnd|class> <index>             selects a tab of the first tab control in it,
//                                                        as a click on the tab does
//   zldriver click-at <x> <y>                            a left click of the mouse at a screen point
//   zldriver select-tree <hwnd|class> <row>              selects the row-th visible item (from 0) of the first
//                                                        tree view in it, as a click on the item does
//   zldriver trackbar <hwnd|class> <max> <pos>           moves the visible track bar in it whose range ends
//                                                        at max to pos, as a drag of its thumb does
//   zldriver click-shown <class> <dx> <dy> [timeout-ms]  waits (polling every millisecond) until a
//                                                        top-level window of the class is visible and
//                                                        clicks the mouse at its corner + (dx, dy) at
//                                                        once; prints the milliseconds between the two
//   zldriver show <hwnd|class> <0|1>                     hides or shows a window (of any process)
//   zldriver keepalive <ms>                              holds the Wine desktop open for at most ms
//   zldriver processes <exe-name>                        the ids of the running processes of that
//                                                        executable name, a line each
//   zldriver hold-file <path> <ms>                       opens the file without sharing (as another
//                                                        program may) and holds it for ms; prints
//                                                        "held" once it has it
//
// Exit codes: 0 done, 1 not found (or the window refused), 2 usage.
// A target is an hwnd when it is a number (decimal or 0x hex, as printed here), a class name
// otherwise. A class matches hidden windows too (message-only ones last); when several match, a visible
// one is taken first.
// Every wait polls with a bound; the default bound is 10 s.
#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kOk = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;
constexpr DWORD kPollMs = 50;
constexpr DWORD kDefaultTimeoutMs = 10000;
constexpr UINT kTextTimeoutMs = 1000;

std::string ToUtf8(const std::wstring& w) {
    if (w.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

void WriteTo(DWORD which, const std::string& line) {
    HANDLE h = GetStdHandle(which);
    if (h == nullptr || h == INVALID_HANDLE_VALUE) return;
    std::string s = line + "\n";
    DWORD written = 0;
    WriteFile(h, s.data(), static_cast<DWORD>(s.size()), &written, nullptr);
}
void Out(const std::string& line) { WriteTo(STD_OUTPUT_HANDLE, line); }
void Err(const std::string& line) { WriteTo(STD_ERROR_HANDLE, "zldriver: " + line); }

std::string HwndText(HWND h) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(h)));
    return buf;
}

// Quotes a window text for one line of output.
std::string Quoted(const std::wstring& w) {
    std::string out = "\"";
    for (char c : ToUtf8(w)) {
        switch (c) {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

std::wstring ClassOf(HWND h) {
    wchar_t buf[256] = {};
    int n = GetClassNameW(h, buf, 256);
    return std::wstring(buf, n > 0 ? static_cast<size_t>(n) : 0);
}

// The window's text as its owner answers WM_GETTEXT (so custom controls count), with a bound so
// that a hung target cannot hang the driver; the stored caption otherwise.
std::wstring TextOf(HWND h) {
    DWORD_PTR len = 0;
    if (SendMessageTimeoutW(h, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTextTimeoutMs, &len) && len > 0) {
        std::wstring text(static_cast<size_t>(len) + 1, L'\0');
        DWORD_PTR got = 0;
        if (SendMessageTimeoutW(h, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                                SMTO_ABORTIFHUNG, kTextTimeoutMs, &got)) {
            text.resize(static_cast<size_t>(got));
            return text;
        }
    }
    wchar_t buf[1024] = {};
    int n = GetWindowTextW(h, buf, 1024);
    return std::wstring(buf, n > 0 ? static_cast<size_t>(n) : 0);
}

std::wstring Lower(std::wstring s) {
    for (auto& c : s) c = static_cast<wchar_t>(std::towlower(c));
    return s;
}

// A caption as the user reads it: "&Yes" is "Yes", "&&" is "&".
std::wstring WithoutAccelerators(const std::wstring& s) {
    std::wstring out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == L'&') {
            if (i + 1 < s.size() && s[i + 1] == L'&') out += L'&', ++i;
            continue;
        }
        out += s[i];
    }
    return out;
}

bool SameCaption(const std::wstring& a, const std::wstring& b) {
    return Lower(WithoutAccelerators(a)) == Lower(WithoutAccelerators(b));
}

std::optional<unsigned long long> ParseNumber(const std::wstring& s) {
    if (s.empty() || !std::iswdigit(s[0])) return std::nullopt;
    wchar_t* end = nullptr;
    unsigned long long v = std::wcstoull(s.c_str(), &end, 0);
    if (end == nullptr || *end != L'\0') return std::nullopt;
    return v;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> all;
    EnumWindows([](HWND h, LPARAM p) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&all));
    return all;
}

// Every descendant, parents before their children.
std::vector<HWND> Descendants(HWND parent) {
    std::vector<HWND> all;
    EnumChildWindows(parent, [](HWND h, LPARAM p) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&all));
    return all;
}

HWND FindTopLevel(const std::wstring& cls, const std::optional<std::wstring>& title) {
    HWND hidden = nullptr;
    for (HWND h : TopLevelWindows()) {
        if (Lower(ClassOf(h)) != Lower(cls)) continue;
        if (title && TextOf(h) != *title) continue;
        if (IsWindowVisible(h)) return h;
        if (hidden == nullptr) hidden = h;
    }
    // A form that has not shown yet may wait as a message-only window.
    for (HWND h = FindWindowExW(HWND_MESSAGE, nullptr, cls.c_str(), nullptr); h && !hidden;
         h = FindWindowExW(HWND_MESSAGE, h, cls.c_str(), nullptr))
        if (!title || TextOf(h) == *title) hidden = h;
    return hidden;
}

HWND Resolve(const std::wstring& target) {
    if (auto n = ParseNumber(target)) {
        HWND h = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(*n));
        return IsWindow(h) ? h : nullptr;
    }
    return FindTopLevel(target, std::nullopt);
}

// Calls probe until it yields a window or the bound passes.
template <class Probe>
HWND Poll(DWORD timeoutMs, Probe probe) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        if (HWND h = probe()) return h;
        if (GetTickCount64() >= deadline) return nullptr;
        Sleep(kPollMs);
    }
}

std::optional<DWORD> ParseTimeout(const std::wstring& s) {
    auto n = ParseNumber(s);
    if (!n || *n > 3600000ULL) return std::nullopt;
    return static_cast<DWORD>(*n);
}

bool Contains(const std::wstring& hay, const std::wstring& needle) {
    return hay.find(needle) != std::wstring::npos;
}

// A child of top whose caption is text: an exact caption first, else one that contains it.
HWND FindChildByText(HWND top, const std::wstring& text) {
    HWND partial = nullptr;
    for (HWND c : Descendants(top)) {
        std::wstring t = TextOf(c);
        if (SameCaption(t, text)) return c;
        if (partial == nullptr && !text.empty() && Contains(Lower(WithoutAccelerators(t)), Lower(text))) partial = c;
    }
    return partial;
}

std::string RectText(HWND h, char sep) {
    RECT r{};
    GetWindowRect(h, &r);
    std::string s = std::to_string(r.left) + sep + std::to_string(r.top) + sep + std::to_string(r.right) + sep +
                    std::to_string(r.bottom);
    return s;
}

// The X11 driver of Wine places the cursor only once the process owns a window; so does
// SendInput. A hidden window is enough.
class InputWindow {
public:
    InputWindow()
        : hwnd_(CreateWindowExW(0, L"STATIC", L"zldriver", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr)) {}
    ~InputWindow() {
        if (hwnd_) DestroyWindow(hwnd_);
    }
    InputWindow(const InputWindow&) = delete;
    InputWindow& operator=(const InputWindow&) = delete;

private:
    HWND hwnd_;
};

bool MouseClickAt(int x, int y) {
    InputWindow input;
    if (!SetCursorPos(x, y)) return false;
    INPUT in[2] = {};
    in[0].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].type = INPUT_MOUSE;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    return SendInput(2, in, sizeof(INPUT)) == 2;
}

bool MouseClick(HWND target) {
    RECT r{};
    if (!GetWindowRect(target, &r)) return false;
    return MouseClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

int Usage() {
    Err("usage: zldriver wait-window <class> [title] [timeout-ms] | wait-gone <hwnd|class> [timeout-ms] | "
        "find-text <substring> [timeout-ms] | click [--mouse] <hwnd|class> <child-text> | "
        "press-button <hwnd|class> <text> | visible <hwnd|class> [title] | "
        "hotkey <hwnd|class> <id> <mods> <vk> | close <hwnd|class> | rect <hwnd|class> | list | "
        "keepalive <ms> | post <hwnd|class> <msg> <wparam> <lparam> | menu-keys [timeout-ms] <key>... | "
        "select-tab <hwnd|class> <index> | click-at <x> <y> | click-shown <class> <dx> <dy> [timeout-ms] | "
        "show <hwnd|class> <0|1>");
    return kUsage;
}

int NotFound(const std::wstring& what) {
    Err("not found: " + ToUtf8(what));
    return kNotFound;
}

int WaitWindow(const std::vector<std::wstring>& a) {
    if (a.empty() || a.size() > 3) return Usage();
    std::optional<std::wstring> title;
    DWORD timeout = kDefaultTimeoutMs;
    if (a.size() == 2 && ParseTimeout(a[1])) {
        timeout = *ParseTimeout(a[1]);  // wait-window <class> <timeout-ms>
    } else {
        if (a.size() >= 2 && !a[1].empty()) title = a[1];
        if (a.size() == 3) {
            auto t = ParseTimeout(a[2]);
            if (!t) return Usage();
            timeout = *t;
        }
    }
    HWND h = Poll(timeout, [&] { return FindTopLevel(a[0], title); });
    if (!h) return NotFound(a[0]);
    Out(HwndText(h));
    return kOk;
}

int WaitGone(const std::vector<std::wstring>& a) {
    if (a.empty() || a.size() > 2) return Usage();
    DWORD timeout = kDefaultTimeoutMs;
    if (a.size() == 2) {
        auto t = ParseTimeout(a[1]);
        if (!t) return Usage();
        timeout = *t;
    }
    // Poll for the window's absence: the probe yields a window while it is still there.
    const ULONGLONG deadline = GetTickCount64() + timeout;
    while (Resolve(a[0]) != nullptr) {
        if (GetTickCount64() >= deadline) {
            Err("still there: " + ToUtf8(a[0]));
            return kNotFound;
        }
        Sleep(kPollMs);
    }
    return kOk;
}

HWND FindText(const std::wstring& needle) {
    HWND hiddenMatch = nullptr;
    for (HWND h : TopLevelWindows()) {
        bool match = Contains(TextOf(h), needle);
        if (!match) {
            for (HWND c : Descendants(h)) {
                if (Contains(TextOf(c), needle)) {
                    match = true;
                    break;
                }
            }
        }
        if (!match) continue;
        if (IsWindowVisible(h)) return h;
        if (hiddenMatch == nullptr) hiddenMatch = h;
    }
    return hiddenMatch;
}

int FindTextCmd(const std::vector<std::wstring>& a) {
    if (a.empty() || a.size() > 2 || a[0].empty()) return Usage();
    DWORD timeout = kDefaultTimeoutMs;
    if (a.size() == 2) {
        auto t = ParseTimeout(a[1]);
        if (!t) return Usage();
        timeout = *t;
    }
    HWND h = Poll(timeout, [&] { return FindText(a[0]); });
    if (!h) return NotFound(a[0]);
    Out(HwndText(h));
    return kOk;
}

int Click(std::vector<std::wstring> a) {
    bool mouse = false;
    if (!a.empty() && a[0] == L"--mouse") {
        mouse = true;
        a.erase(a.begin());
    }
    if (a.size() != 2) return Usage();
    HWND top = Resolve(a[0]);
    if (!top) return NotFound(a[0]);
    // A control's window may follow its form's first paint: wait for it as a user would.
    HWND child = Poll(kDefaultTimeoutMs, [&] { return FindChildByText(top, a[1]); });
    if (!child) return NotFound(a[1]);
    // Posted, not sent: the click may open a modal box, which would block a sent message.
    if (!mouse && Lower(ClassOf(child)) == L"button") {
        if (!PostMessageW(child, BM_CLICK, 0, 0)) return NotFound(a[1]);
    } else if (!MouseClick(child)) {
        Err("the mouse click did not go through");
        return kNotFound;
    }
    Out(HwndText(child));
    return kOk;
}

int PressButton(const std::vector<std::wstring>& a) {
    if (a.size() != 2) return Usage();
    HWND dlg = Resolve(a[0]);
    if (!dlg) return NotFound(a[0]);
    HWND button = nullptr;
    for (HWND c : Descendants(dlg)) {
        if (Lower(ClassOf(c)) == L"button" && SameCaption(TextOf(c), a[1])) {
            button = c;
            break;
        }
    }
    int id = 0;
    if (button) {
        id = GetDlgCtrlID(button);
    } else {
        // The standard answers by their command ids, whatever language the captions are in.
        static constexpr struct { const wchar_t* name; int id; } kStandard[] = {
            {L"ok", IDOK}, {L"cancel", IDCANCEL}, {L"abort", IDABORT}, {L"retry", IDRETRY},
            {L"ignore", IDIGNORE}, {L"yes", IDYES}, {L"no", IDNO}, {L"close", IDCLOSE},
        };
        for (const auto& s : kStandard) {
            if (Lower(a[1]) == s.name && GetDlgItem(dlg, s.id)) {
                id = s.id;
                button = GetDlgItem(dlg, s.id);
            }
        }
    }
    if (!button) return NotFound(a[1]);
    if (!PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button)))
        return NotFound(a[0]);
    return kOk;
}

int Visible(const std::vector<std::wstring>& a) {
    if (a.empty() || a.size() > 2) return Usage();
    HWND h = a.size() == 2 ? FindTopLevel(a[0], a[1]) : Resolve(a[0]);
    if (!h) return NotFound(a[0]);
    Out(IsWindowVisible(h) ? "1" : "0");
    return kOk;
}

int HotKey(const std::vector<std::wstring>& a) {
    if (a.size() != 4) return Usage();
    auto id = ParseNumber(a[1]);
    auto mods = ParseNumber(a[2]);
    auto vk = ParseNumber(a[3]);
    if (!id || !mods || !vk || *mods > 0xFFFF || *vk > 0xFFFF) return Usage();
    HWND h = Resolve(a[0]);
    if (!h) return NotFound(a[0]);
    const LPARAM lp = MAKELPARAM(static_cast<WORD>(*mods), static_cast<WORD>(*vk));
    if (!PostMessageW(h, WM_HOTKEY, static_cast<WPARAM>(*id), lp)) return NotFound(a[0]);
    return kOk;
}

int Close(const std::vector<std::wstring>& a) {
    if (a.size() != 1) return Usage();
    HWND h = Resolve(a[0]);
    if (!h) return NotFound(a[0]);
    if (!PostMessageW(h, WM_CLOSE, 0, 0)) return NotFound(a[0]);
    return kOk;
}

int RectCmd(const std::vector<std::wstring>& a) {
    if (a.size() != 1) return Usage();
    HWND h = Resolve(a[0]);
    if (!h) return NotFound(a[0]);
    Out(RectText(h, ' '));
    return kOk;
}

int Foreground(const std::vector<std::wstring>& a) {
    if (!a.empty()) return Usage();
    HWND h = GetForegroundWindow();
    Out(h ? HwndText(h) + " class=" + Quoted(ClassOf(h)) + " text=" + Quoted(TextOf(h)) : "0x0");
    return kOk;
}

std::string Describe(HWND h) {
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    return HwndText(h) + " class=" + Quoted(ClassOf(h)) + " text=" + Quoted(TextOf(h)) +
           " visible=" + (IsWindowVisible(h) ? "1" : "0") + " enabled=" + (IsWindowEnabled(h) ? "1" : "0") +
           " rect=" + RectText(h, ',') + " pid=" + std::to_string(pid);
}

int Post(const std::vector<std::wstring>& a) {
    if (a.size() != 4) return Usage();
    auto msg = ParseNumber(a[1]);
    auto wp = ParseNumber(a[2]);
    auto lp = ParseNumber(a[3]);
    if (!msg || !wp || !lp || *msg > 0xFFFFFFFFULL) return Usage();
    HWND h = Resolve(a[0]);
    if (!h) return NotFound(a[0]);
    if (!PostMessageW(h, static_cast<UINT>(*msg), static_cast<WPARAM>(*wp), static_cast<LPARAM>(*lp)))
        return NotFound(a[0]);
    return kOk;
}

std::optional<UINT> KeyByName(const std::wstring& name) {
    static constexpr struct { const wchar_t* name; UINT vk; } kKeys[] = {
        {L"up", VK_UP},       {L"down", VK_DOWN},     {L"left", VK_LEFT},
        {L"right", VK_RIGHT}, {L"return", VK_RETURN}, {L"escape", VK_ESCAPE},
        {L"home", VK_HOME},   {L"end", VK_END},
    };
    for (const auto& k : kKeys)
        if (Lower(name) == k.name) return k.vk;
    return std::nullopt;
}

// The menu's own loop takes keys from its thread's queue, so keys posted to its window reach it as
// typed ones do, without the keyboard focus.
int MenuKeys(std::vector<std::wstring> a) {
    DWORD timeout = kDefaultTimeoutMs;
    if (!a.empty() && ParseTimeout(a[0])) {
        timeout = *ParseTimeout(a[0]);
        a.erase(a.begin());
    }
    if (a.empty()) return Usage();
    std::vector<UINT> keys;
    for (const auto& k : a) {
        auto vk = KeyByName(k);
        if (!vk) return Usage();
        keys.push_back(*vk);
    }
    HWND menu = Poll(timeout, [] {
        HWND h = FindTopLevel(L"#32768", std::nullopt);
        return h && IsWindowVisible(h) ? h : nullptr;
    });
    if (!menu) return NotFound(L"an open popup menu");
    // Each key once the menu's loop waits for input (a key that comes before the loop runs is lost).
    DWORD pid = 0;
    GetWindowThreadProcessId(menu, &pid);
    struct CloseProcess {
        void operator()(HANDLE h) const { CloseHandle(h); }
    };
    std::unique_ptr<void, CloseProcess> process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    for (UINT vk : keys) {
        if (process) WaitForInputIdle(process.get(), kDefaultTimeoutMs);
        PostMessageW(menu, WM_KEYDOWN, vk, 1);
        PostMessageW(menu, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u));
    }
    Out(HwndText(menu));
    return kOk;
}

int ClickAt(const std::vector<std::wstring>& a) {
    if (a.size() != 2) return Usage();
    auto x = ParseNumber(a[0]);
    auto y = ParseNumber(a[1]);
    if (!x || !y || *x > 100000 || *y > 100000) return Usage();
    if (!MouseClickAt(static_cast<int>(*x), static_cast<int>(*y))) {
        Err("the mouse click did not go through");
        return kNotFound;
    }
    return kOk;
}

int ClickShown(const std::vector<std::wstring>& a) {
    if (a.size() < 3 || a.size() > 4) return Usage();
    auto dx = ParseNumber(a[1]);
    auto dy = ParseNumber(a[2]);
    if (!dx || !dy || *dx > 10000 || *dy > 10000) return Usage();
    DWORD timeout = kDefaultTimeoutMs;
    if (a.size() == 4) {
        auto t = ParseTimeout(a[3]);
        if (!t) return Usage();
        timeout = *t;
    }
    InputWindow input;  // made before the wait: the click must not wait for the X11 driver
    const ULONGLONG deadline = GetTickCount64() + timeout;
    HWND h = nullptr;
    for (;;) {
        h = FindTopLevel(a[0], std::nullopt);
        if (h && IsWindowVisible(h)) break;
        if (GetTickCount64() >= deadline) return NotFound(a[0]);
        Sleep(1);
    }
    const ULONGLONG shown = GetTickCount64();
    RECT r{};
    GetWindowRect(h, &r);
    if (!SetCursorPos(r.left + static_cast<int>(*dx), r.top + static_cast<int>(*dy))) return NotFound(L"the pointer");
    INPUT in[2] = {};
    in[0].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].type = INPUT_MOUSE;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    if (SendInput(2, in, sizeof(INPUT)) != 2) {
        Err("the mouse click did not go through");
        return kNotFound;
    }
    Out(std::to_string(GetTickCount64() - shown));
    return kOk;
}

int ShowWindowCmd(const std::vector<std::wstring>& a) {
    if (a.size() != 2 || (a[1] != L"0" && a[1] != L"1")) return Usage();
    HWND h = Resolve(a[0]);
    if (!h) return NotFound(a[0]);
    ShowWindow(h, a[1] == L"1" ? SW_SHOWNA : SW_HIDE);
    return kOk;
}

int SelectTab(const std::vector<std::wstring>& a) {
    if (a.size() != 2) return Usage();
    auto index = ParseNumber(a[1]);
    if (!index || *index > 1000) return Usage();
    HWND top = Resolve(a[0]);
    if (!top) return NotFound(a[0]);
    for (HWND c : Descendants(top)) {
        if (Lower(ClassOf(c)) != L"systabcontrol32") continue;
        // Focusing a tab selects it and tells the parent, as the user's click does.
        SendMessageW(c, TCM_SETCURFOCUS, static_cast<WPARAM>(*index), 0);
        Out(HwndText(c));
        return kOk;
    }
    return NotFound(L"a tab control");
}

int SelectTree(const std::vector<std::wstring>& a) {
    if (a.size() != 2) return Usage();
    auto row = ParseNumber(a[1]);
    if (!row || *row > 1000) return Usage();
    HWND top = Resolve(a[0]);
    if (!top) return NotFound(a[0]);
    for (HWND c : Descendants(top)) {
        if (Lower(ClassOf(c)) != L"systreeview32") continue;
        // Item handles are plain values: they travel between processes; the tree tells its parent.
        auto item = SendMessageW(c, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0);
        for (auto i = *row; item && i > 0; --i) item = SendMessageW(c, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, item);
        if (!item) return NotFound(L"that row of the tree");
        if (!SendMessageW(c, TVM_SELECTITEM, TVGN_CARET, item)) return NotFound(L"a selectable row");
        Out(HwndText(c));
        return kOk;
    }
    return NotFound(L"a tree view");
}

int TrackBar(const std::vector<std::wstring>& a) {
    if (a.size() != 3) return Usage();
    auto max = ParseNumber(a[1]);
    auto pos = ParseNumber(a[2]);
    if (!max || !pos || *pos > *max || *max > 0xFFFF) return Usage();
    HWND top = Resolve(a[0]);
    if (!top) return NotFound(a[0]);
    for (HWND c : Descendants(top)) {
        if (Lower(ClassOf(c)) != L"msctls_trackbar32" || !IsWindowVisible(c)) continue;
        if (static_cast<unsigned long long>(SendMessageW(c, TBM_GETRANGEMAX, 0, 0)) != *max) continue;
        // The thumb dropped at pos: the bar moves, then tells its parent as it does for the mouse.
        const auto p = static_cast<WORD>(*pos);
        SendMessageW(c, TBM_SETPOS, TRUE, static_cast<LPARAM>(p));
        const UINT scroll = (GetWindowLongW(c, GWL_STYLE) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
        SendMessageW(GetParent(c), scroll, MAKEWPARAM(TB_THUMBPOSITION, p), reinterpret_cast<LPARAM>(c));
        SendMessageW(GetParent(c), scroll, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(c));
        Out(HwndText(c));
        return kOk;
    }
    return NotFound(L"a track bar with that range");
}

int List(const std::vector<std::wstring>& a) {
    if (!a.empty()) return Usage();
    for (HWND top : TopLevelWindows()) {
        Out(Describe(top));
        for (HWND c : Descendants(top)) {
            std::string indent = "  ";
            for (HWND p = GetParent(c); p && p != top; p = GetParent(p)) indent += "  ";
            Out(indent + Describe(c) + " id=" + std::to_string(GetDlgCtrlID(c)));
        }
    }
    return kOk;
}

// Wine's virtual desktop closes with the last Wine process; the end-to-end runner keeps one
// process alive between the program's runs, so that the desktop does not restart each time.
int KeepAlive(const std::vector<std::wstring>& a) {
    if (a.size() != 1) return Usage();
    auto ms = ParseNumber(a[0]);
    if (!ms) return Usage();
    GetDesktopWindow();  // brings the desktop up
    const ULONGLONG deadline = GetTickCount64() + *ms;
    while (GetTickCount64() < deadline) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1000, QS_ALLINPUT);
    }
    return kOk;
}

int Processes(const std::vector<std::wstring>& a) {
    if (a.size() != 1) return Usage();
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE) return NotFound(a[0]);
    const std::unique_ptr<void, decltype(&CloseHandle)> owned(snap, &CloseHandle);
    PROCESSENTRY32W e{};
    e.dwSize = sizeof(e);
    for (BOOL more = Process32FirstW(snap, &e); more; more = Process32NextW(snap, &e)) {
        if (Lower(e.szExeFile) == Lower(a[0])) Out(std::to_string(e.th32ProcessID));
    }
    return kOk;
}

// Holds a file open with no sharing at all: nobody else can read, write, rename or delete it meanwhile.
int HoldFile(const std::vector<std::wstring>& a) {
    if (a.size() != 2) return Usage();
    auto ms = ParseNumber(a[1]);
    if (!ms) return Usage();
    HANDLE f = CreateFileW(a[0].c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return NotFound(a[0]);
    const std::unique_ptr<void, decltype(&CloseHandle)> owned(f, &CloseHandle);
    Out("held");
    Sleep(static_cast<DWORD>(*ms));
    return kOk;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return Usage();
    const std::wstring cmd = argv[1];
    const std::vector<std::wstring> a(argv + 2, argv + argc);
    if (cmd == L"wait-window") return WaitWindow(a);
    if (cmd == L"wait-gone") return WaitGone(a);
    if (cmd == L"find-text") return FindTextCmd(a);
    if (cmd == L"click") return Click(a);
    if (cmd == L"press-button") return PressButton(a);
    if (cmd == L"visible") return Visible(a);
    if (cmd == L"hotkey") return HotKey(a);
    if (cmd == L"close") return Close(a);
    if (cmd == L"rect") return RectCmd(a);
    if (cmd == L"foreground") return Foreground(a);
    if (cmd == L"list") return List(a);
    if (cmd == L"keepalive") return KeepAlive(a);
    if (cmd == L"post") return Post(a);
    if (cmd == L"menu-keys") return MenuKeys(a);
    if (cmd == L"select-tab") return SelectTab(a);
    if (cmd == L"click-at") return ClickAt(a);
    if (cmd == L"processes") return Processes(a);
    if (cmd == L"select-tree") return SelectTree(a);
    if (cmd == L"trackbar") return TrackBar(a);
    if (cmd == L"click-shown") return ClickShown(a);
    if (cmd == L"show") return ShowWindowCmd(a);
    if (cmd == L"hold-file") return HoldFile(a);
    return Usage();
}
