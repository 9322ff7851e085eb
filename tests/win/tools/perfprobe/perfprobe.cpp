// perfprobe: the Windows-side measurements of scripts/bench. Every command prints one line of
// key=value pairs (times in milliseconds or microseconds, sizes in KiB) for the script to collect.
//
//   perfprobe start <exe> <class> <settle-ms> [timeout-ms] [ready-texts]
//       starts <exe> in its own folder and waits until a top-level window of <class> owned by it is
//       visible: shown_ms (from CreateProcess); with [ready-texts] ("|" between them), then until that
//       window has a child window of each of these texts (controls that take input): ready_ms; then,
//       <settle-ms> later, the
//       process's peak working set (GetProcessMemoryInfo): peak_ws_kb. The process is ended afterwards.
//   perfprobe offset <exe> <class> <child-text> [timeout-ms]
//       starts <exe>, waits for its visible window of <class> and that window's child of <child-text>,
//       and prints the child's centre relative to the window's top-left corner: dx, dy.
//   perfprobe click <exe> <class> <dx> <dy> <effect> [interval-ms] [timeout-ms]
//       starts <exe> and, as soon as its window of <class> is visible, clicks the left mouse button
//       with real input (SendInput) at the window's top-left corner + (dx, dy), and again every
//       <interval-ms> (default 50) until the click's effect shows: shown_ms, first_click_ms,
//       effect_ms (from CreateProcess; effect_ms is the first poll, every millisecond, that sees the
//       effect), clicks. Effects: "title" (the window's text changes), "icons" (the desktop's icon
//       list, Progman > SHELLDLL_DefView > SysListView32, is hidden; shown again afterwards).
//   perfprobe idle <exe> <class> <settle-ms> <measure-ms> [timeout-ms]
//       starts <exe>, waits until a top-level window of <class> owned by it exists (shown or not),
//       lets it settle, then the processor time it uses (GetProcessTimes, user + kernel) over
//       <measure-ms>: cpu_ms and wall_ms. The process is ended afterwards.
//   perfprobe guard <exe> <class> <settle-ms> <measure-ms> [timeout-ms]
//       starts <exe>, waits until a top-level window of <class> owned by it exists, lets it settle,
//       then finds the desktop guard the program started (the copy of the executable whose parent it
//       is) and reads over <measure-ms> the processor time the guard uses (guard_cpu_ms, wall_ms), its
//       working set and peak working set (guard_ws_kb, guard_peak_ws_kb) and the program's working
//       set (main_ws_kb). Then the program is ended by force and the time until the guard has ended
//       too is guard_end_ms.
//   perfprobe hook <windows> <messages> <below:0|1>
//       runs the program in this process (settings file in this program's folder), adds <windows>
//       other top-level windows (above the toolbar when <below> is 1), and times the application's
//       message hook, alone (hook_us, and this thread's processor time for it: hook_cpu_us) and with
//       the trip through the thread's queue (queue_us), per message; and, in the same process, a bare
//       window's loop over the same trip (post, PeekMessage, TranslateMessage, DispatchMessage to a
//       window that only calls DefWindowProc): bare_queue_us. The two trips alternate in 21 rounds;
//       queue_ratio is the median of the rounds' ratios (program over bare).
//   perfprobe follow <settle-ms> <zldriver>
//       runs the program in this process (settings file in this program's folder) with its message
//       loop, and, <settle-ms> after the toolbar shows, has zldriver (another process) hide the fixture
//       shell's taskbar: follow_ms, from the moment the taskbar is hidden (polled every millisecond)
//       until the toolbar's "Taskbar" button shows its off picture. The taskbar is shown again
//       afterwards.
//   perfprobe delay <ms> <times>
//       the processor time this thread uses during <times> calls of DelayWithMessages(<ms>) with an
//       idle queue: cpu_ms and wall_ms (summed, since Wine counts processor time in 10 ms steps).
//
// Exit codes: 0 measured, 1 the measurement failed (message on stderr), 2 usage.
// The program's headers come before <windows.h>, whose PostMessage macro would rename the host's member.
#include "app/Program.h"
#include "desktop/WindowUtils.h"
#include "platform/win32/Win32Platform.h"
#include "toolbar/ElementsView.h"
#include "toolbar/MainForm.h"
#include "ui/Application.h"
#include "ui/win32/Win32Host.h"

#include <windows.h>
#include <psapi.h>
#include <shellapi.h>
#include <tlhelp32.h>
#undef PostMessage

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>


namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr DWORD kDefaultTimeoutMs = 60000;

void Out(const std::string& line) {
    std::string s = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), s.data(), static_cast<DWORD>(s.size()), &written, nullptr);
}
int Fail(const std::string& why) {
    std::string s = "perfprobe: " + why + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), s.data(), static_cast<DWORD>(s.size()), &written, nullptr);
    return kFailed;
}

std::string Num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

class Stopwatch {
public:
    Stopwatch() {
        QueryPerformanceFrequency(&freq_);
        QueryPerformanceCounter(&start_);
    }
    double Ms() const {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return static_cast<double>(now.QuadPart - start_.QuadPart) * 1000.0 / static_cast<double>(freq_.QuadPart);
    }

private:
    LARGE_INTEGER freq_{};
    LARGE_INTEGER start_{};
};

double FileTimeMs(const FILETIME& t) {
    ULARGE_INTEGER v;
    v.LowPart = t.dwLowDateTime;
    v.HighPart = t.dwHighDateTime;
    return static_cast<double>(v.QuadPart) / 10000.0;
}

class Handle {
public:
    explicit Handle(HANDLE h = nullptr) : h_(h) {}
    ~Handle() {
        if (h_) CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }

private:
    HANDLE h_;
};

// A started program, ended by force when the measurement is over (or abandoned).
class Child {
public:
    bool Start(const std::wstring& exe) {
        std::wstring folder = exe;
        const auto slash = folder.find_last_of(L"\\/");
        folder = slash == std::wstring::npos ? L"." : folder.substr(0, slash);
        std::wstring cmd = L"\"" + exe + L"\"";
        STARTUPINFOW si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        if (!CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi))
            return false;
        process_ = std::make_unique<Handle>(pi.hProcess);
        CloseHandle(pi.hThread);
        pid_ = pi.dwProcessId;
        return true;
    }
    ~Child() {
        if (!process_) return;
        TerminateProcess(process_->get(), 0);
        WaitForSingleObject(process_->get(), 5000);
    }
    HANDLE Process() const { return process_->get(); }
    DWORD Pid() const { return pid_; }
    bool Running() const { return WaitForSingleObject(process_->get(), 0) == WAIT_TIMEOUT; }

private:
    std::unique_ptr<Handle> process_;
    DWORD pid_ = 0;
};

struct FindArgs {
    DWORD pid;
    const wchar_t* cls;
    bool mustBeVisible;
    HWND found;
};

BOOL CALLBACK FindOwnedWindow(HWND h, LPARAM lp) {
    auto& a = *reinterpret_cast<FindArgs*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid != a.pid) return TRUE;
    wchar_t cls[256];
    if (!GetClassNameW(h, cls, 256) || wcscmp(cls, a.cls) != 0) return TRUE;
    if (a.mustBeVisible && !IsWindowVisible(h)) return TRUE;
    a.found = h;
    return FALSE;
}

// Polls (every millisecond) until the child owns a top-level window of the class; nullptr when the
// child ends first or the time runs out.
HWND WaitForWindow(const Child& child, const wchar_t* cls, bool visible, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        FindArgs a{child.Pid(), cls, visible, nullptr};
        EnumWindows(FindOwnedWindow, reinterpret_cast<LPARAM>(&a));
        if (a.found) return a.found;
        if (!child.Running() || GetTickCount() - start > timeoutMs) return nullptr;
        Sleep(1);
    }
}

// Polls (every millisecond) until there is a window below top of each of the texts ("|" between
// them); false when the time runs out. A window's text is read once, when it is first seen: reading
// every text at every poll would load the server the program is starting against.
bool WaitForChildTexts(HWND top, const std::wstring& texts, DWORD timeoutMs) {
    std::vector<std::wstring> wanted;
    for (std::size_t at = 0; at <= texts.size();) {
        const std::size_t bar = std::min(texts.find(L'|', at), texts.size());
        wanted.push_back(texts.substr(at, bar - at));
        at = bar + 1;
    }
    std::vector<HWND> known;
    const DWORD start = GetTickCount();
    for (;;) {
        std::vector<HWND> now;
        EnumChildWindows(
            top,
            [](HWND h, LPARAM lp) -> BOOL {
                reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&now));
        for (HWND h : now) {
            if (std::find(known.begin(), known.end(), h) != known.end()) continue;
            known.push_back(h);
            wchar_t buf[256];
            if (GetWindowTextW(h, buf, 256) > 0) std::erase(wanted, std::wstring(buf));
        }
        if (wanted.empty()) return true;
        if (!IsWindow(top) || GetTickCount() - start > timeoutMs) return false;
        Sleep(1);
    }
}

int CmdStart(const std::wstring& exe, const std::wstring& cls, DWORD settleMs, DWORD timeoutMs,
             const std::wstring& readyText) {
    Child child;
    const Stopwatch watch;
    if (!child.Start(exe)) return Fail("could not start the program");
    HWND top = WaitForWindow(child, cls.c_str(), true, timeoutMs);
    if (!top) return Fail("no visible window of the class appeared");
    const double shown = watch.Ms();
    std::string ready;
    if (!readyText.empty()) {
        if (!WaitForChildTexts(top, readyText, timeoutMs))
            return Fail("not every child window of the ready texts appeared");
        ready = " ready_ms=" + Num(watch.Ms());
    }
    Sleep(settleMs);
    PROCESS_MEMORY_COUNTERS pmc{};
    pmc.cb = sizeof pmc;
    if (!GetProcessMemoryInfo(child.Process(), &pmc, sizeof pmc)) return Fail("GetProcessMemoryInfo failed");
    Out("shown_ms=" + Num(shown) + ready + " peak_ws_kb=" + std::to_string(pmc.PeakWorkingSetSize / 1024) +
        " ws_kb=" + std::to_string(pmc.WorkingSetSize / 1024));
    return kOk;
}

// The centre of the child window of text, relative to the top-left corner of top.
bool ChildOffset(HWND top, const std::wstring& text, POINT& offset) {
    struct Args {
        const std::wstring* text;
        HWND found;
    } args{&text, nullptr};
    EnumChildWindows(
        top,
        [](HWND h, LPARAM lp) -> BOOL {
            auto& a = *reinterpret_cast<Args*>(lp);
            wchar_t buf[256];
            if (GetWindowTextW(h, buf, 256) > 0 && *a.text == buf) {
                a.found = h;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&args));
    RECT topRect{}, childRect{};
    if (!args.found || !GetWindowRect(top, &topRect) || !GetWindowRect(args.found, &childRect)) return false;
    offset.x = (childRect.left + childRect.right) / 2 - topRect.left;
    offset.y = (childRect.top + childRect.bottom) / 2 - topRect.top;
    return true;
}

int CmdOffset(const std::wstring& exe, const std::wstring& cls, const std::wstring& text, DWORD timeoutMs) {
    Child child;
    if (!child.Start(exe)) return Fail("could not start the program");
    HWND top = WaitForWindow(child, cls.c_str(), true, timeoutMs);
    if (!top) return Fail("no visible window of the class appeared");
    if (!WaitForChildTexts(top, text, timeoutMs)) return Fail("no child window of the text appeared");
    POINT offset{};
    if (!ChildOffset(top, text, offset)) return Fail("the child window has no place");
    Out("dx=" + std::to_string(offset.x) + " dy=" + std::to_string(offset.y));
    return kOk;
}

// The desktop's icon list of the shell (the newest Progman that has one), or nullptr.
HWND DesktopIconList() {
    for (HWND progman = FindWindowExW(nullptr, nullptr, L"Progman", nullptr); progman;
         progman = FindWindowExW(nullptr, progman, L"Progman", nullptr)) {
        HWND view = FindWindowExW(progman, nullptr, L"SHELLDLL_DefView", nullptr);
        HWND list = view ? FindWindowExW(view, nullptr, L"SysListView32", nullptr) : nullptr;
        if (list) return list;
    }
    return nullptr;
}

std::wstring WindowText(HWND h) {
    wchar_t buf[256] = {};
    GetWindowTextW(h, buf, 256);
    return buf;
}

int CmdClick(const std::wstring& exe, const std::wstring& cls, int dx, int dy, const std::wstring& effect,
             DWORD intervalMs, DWORD timeoutMs) {
    if (effect != L"title" && effect != L"icons") return Fail("unknown effect");
    HWND iconList = nullptr;
    if (effect == L"icons") {
        iconList = DesktopIconList();
        if (!iconList) return Fail("the shell has no desktop icon list");
        ShowWindow(iconList, SW_SHOW);
    }
    // The X11 driver places the pointer and takes input only once this process owns a window.
    HWND inputWindow = CreateWindowExW(0, L"STATIC", L"perfprobe", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    if (!inputWindow) return Fail("could not make the input window");
    Child child;
    const Stopwatch watch;
    if (!child.Start(exe)) return Fail("could not start the program");
    HWND top = WaitForWindow(child, cls.c_str(), true, timeoutMs);
    if (!top) return Fail("no visible window of the class appeared");
    const double shown = watch.Ms();
    const std::wstring titleBefore = WindowText(top);
    auto done = [&] { return iconList ? !IsWindowVisible(iconList) : WindowText(top) != titleBefore; };
    double firstClick = -1, effectAt = -1;
    int clicks = 0;
    while (effectAt < 0 && watch.Ms() < timeoutMs) {
        RECT r{};
        if (!GetWindowRect(top, &r)) return Fail("the window went away");
        if (!SetCursorPos(r.left + dx, r.top + dy)) return Fail("SetCursorPos failed");
        INPUT in[2] = {};
        in[0].type = INPUT_MOUSE;
        in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        in[1].type = INPUT_MOUSE;
        in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        if (SendInput(2, in, sizeof(INPUT)) != 2) return Fail("SendInput failed");
        if (clicks++ == 0) firstClick = watch.Ms();
        const double clickedAt = watch.Ms();
        while (watch.Ms() - clickedAt < intervalMs) {
            if (done()) {
                effectAt = watch.Ms();
                break;
            }
            Sleep(1);
        }
    }
    if (iconList) ShowWindow(iconList, SW_SHOW);
    DestroyWindow(inputWindow);
    if (effectAt < 0) return Fail("no click took effect");
    Out("shown_ms=" + Num(shown) + " first_click_ms=" + Num(firstClick) + " effect_ms=" + Num(effectAt) +
        " clicks=" + std::to_string(clicks));
    return kOk;
}

bool ProcessCpuMs(HANDLE process, double& ms) {
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(process, &created, &ended, &kernel, &user)) return false;
    ms = FileTimeMs(kernel) + FileTimeMs(user);
    return true;
}

int CmdIdle(const std::wstring& exe, const std::wstring& cls, DWORD settleMs, DWORD measureMs, DWORD timeoutMs) {
    Child child;
    if (!child.Start(exe)) return Fail("could not start the program");
    if (!WaitForWindow(child, cls.c_str(), false, timeoutMs)) return Fail("no window of the class appeared");
    Sleep(settleMs);
    double before = 0, after = 0;
    const Stopwatch watch;
    if (!ProcessCpuMs(child.Process(), before)) return Fail("GetProcessTimes failed");
    Sleep(measureMs);
    if (!ProcessCpuMs(child.Process(), after)) return Fail("GetProcessTimes failed");
    const double wall = watch.Ms();
    if (!child.Running()) return Fail("the program ended during the measurement");
    Out("cpu_ms=" + Num(after - before) + " wall_ms=" + Num(wall) + " started_cpu_ms=" + Num(before));
    return kOk;
}

// The first process whose parent is `parent`; 0 when there is none.
DWORD ChildOf(DWORD parent) {
    Handle snap(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (snap.get() == INVALID_HANDLE_VALUE) return 0;
    PROCESSENTRY32W e{};
    e.dwSize = sizeof e;
    for (BOOL more = Process32FirstW(snap.get(), &e); more; more = Process32NextW(snap.get(), &e))
        if (e.th32ParentProcessID == parent && e.th32ProcessID != parent) return e.th32ProcessID;
    return 0;
}

bool WorkingSetKb(HANDLE process, double& ws, double& peak) {
    PROCESS_MEMORY_COUNTERS pmc{};
    pmc.cb = sizeof pmc;
    if (!GetProcessMemoryInfo(process, &pmc, sizeof pmc)) return false;
    ws = static_cast<double>(pmc.WorkingSetSize) / 1024.0;
    peak = static_cast<double>(pmc.PeakWorkingSetSize) / 1024.0;
    return true;
}

int CmdGuard(const std::wstring& exe, const std::wstring& cls, DWORD settleMs, DWORD measureMs, DWORD timeoutMs) {
    Child child;
    if (!child.Start(exe)) return Fail("could not start the program");
    if (!WaitForWindow(child, cls.c_str(), false, timeoutMs)) return Fail("no window of the class appeared");
    Sleep(settleMs);
    const DWORD guardPid = ChildOf(child.Pid());
    if (!guardPid) return Fail("the program started no guard");
    Handle guard(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, guardPid));
    if (!guard.get()) return Fail("the guard could not be opened");
    double before = 0, after = 0, ws = 0, peak = 0, mainWs = 0, mainPeak = 0;
    const Stopwatch watch;
    if (!ProcessCpuMs(guard.get(), before)) return Fail("GetProcessTimes failed");
    Sleep(measureMs);
    if (!ProcessCpuMs(guard.get(), after)) return Fail("GetProcessTimes failed");
    const double wall = watch.Ms();
    if (!WorkingSetKb(guard.get(), ws, peak) || !WorkingSetKb(child.Process(), mainWs, mainPeak))
        return Fail("GetProcessMemoryInfo failed");
    TerminateProcess(child.Process(), 0);
    const Stopwatch end;
    if (WaitForSingleObject(guard.get(), timeoutMs) != WAIT_OBJECT_0) return Fail("the guard did not end with the program");
    Out("guard_cpu_ms=" + Num(after - before) + " wall_ms=" + Num(wall) + " guard_ws_kb=" + Num(ws) +
        " guard_peak_ws_kb=" + Num(peak) + " main_ws_kb=" + Num(mainWs) + " guard_end_ms=" + Num(end.Ms()));
    return kOk;
}

double ThreadCpuMs() {
    FILETIME created, ended, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user);
    return FileTimeMs(kernel) + FileTimeMs(user);
}

int CmdDelay(DWORD ms, DWORD times) {
    ui::win32::Win32Host host;
    ui::Application app(host);
    host.Attach(app);
    app.ProcessMessages();
    const double cpuBefore = ThreadCpuMs();
    const Stopwatch watch;
    for (DWORD i = 0; i < times; ++i) zl::desktop::DelayWithMessages(app, ms);
    const double wall = watch.Ms();
    const double cpu = ThreadCpuMs() - cpuBefore;
    Out("cpu_ms=" + Num(cpu) + " wall_ms=" + Num(wall));
    return kOk;
}

LRESULT CALLBACK OtherWndProc(HWND h, UINT msg, WPARAM w, LPARAM l) { return DefWindowProcW(h, msg, w, l); }

int CmdHook(int windows, int messages, bool below) {
    platform::win32::Win32Platform os;
    ui::win32::Win32Host host;
    ui::Application app(host);
    host.Attach(app);
    zl::Program program(os.AsPlatform(), app);
    if (!program.Start()) return Fail("the program did not start");
    // Until the toolbar shows (the start waits for the settings sections to load).
    const DWORD start = GetTickCount();
    // The message loop as Application::Run turns it, idle handling included.
    while (!program.frmMain || !program.frmMain->Visible()) {
        if (!app.ProcessOneMessage()) {
            app.RunIdle();
            if (GetTickCount() - start > kDefaultTimeoutMs) {
                std::string missing;
                for (unsigned i = 0; i < zl::kStartArrivalCount; ++i) {
                    const auto what = static_cast<zl::StartArrival>(i);
                    if (!program.startBarrier.Arrived(what)) missing += ", not yet " + zl::StartArrivalName(what);
                }
                return Fail(std::string("the toolbar did not show (") +
                            (program.frmMain ? "not visible" : "no toolbar window") + ", starting " +
                            std::to_string(program.Starting) + missing + ")");
            }
            app.WaitMessage(50);
        }
    }
    auto& toolbar = *program.frmMain;
    const HWND toolbarWnd = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(toolbar.Handle()));

    WNDCLASSW wc{};
    wc.lpfnWndProc = OtherWndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZlPerfOther";
    RegisterClassW(&wc);
    std::vector<HWND> others;
    // Application windows in a band across the top of the screen, as in the simulated benchmark.
    for (int i = 0; i < windows; ++i) {
        const int x = (i % 10) * 120;
        const int y = (i / 10) * 60;
        const std::wstring title = L"Document " + std::to_wstring(i);
        HWND h = CreateWindowExW(0, wc.lpszClassName, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, 300, 200,
                                 nullptr, nullptr, wc.hInstance, nullptr);
        if (!h) return Fail("could not create the other windows");
        others.push_back(h);
    }
    if (below) SetWindowPos(toolbarWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    app.ProcessMessages();

    if (!app.OnMessage) return Fail("the program installed no message hook");
    const ui::Message message{toolbar.Handle(), ui::kWmUser + 1, 0, 0};
    bool handled = false;
    const double cpuBefore = ThreadCpuMs();
    const Stopwatch hookWatch;
    for (int i = 0; i < messages; ++i) {
        handled = false;
        app.OnMessage(message, handled);
    }
    const double hookUs = hookWatch.Ms() * 1000.0 / messages;
    // The thread's own processor time: on a loaded machine the wall time mostly measures how long the
    // calls wait for the Wine server to get a core.
    const double hookCpuUs = (ThreadCpuMs() - cpuBefore) * 1000.0 / messages;
    // The trip through the queue, against the same trip through a bare window's loop (a window that
    // only calls DefWindowProc) in the same process: in alternating rounds, so that both see the same
    // moments of a machine whose speed moves, and a ratio per round.
    HWND bare = CreateWindowExW(0, wc.lpszClassName, L"bare", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance,
                                nullptr);
    if (!bare) return Fail("could not create the bare window");
    constexpr int kRounds = 21;
    const int perRound = std::max(1, messages / kRounds);
    double queueMs = 0, bareMs = 0;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const Stopwatch queueWatch;
        for (int i = 0; i < perRound; ++i) {
            host.PostMessage(message);
            app.ProcessOneMessage();
        }
        const double q = queueWatch.Ms();
        const Stopwatch bareWatch;
        for (int i = 0; i < perRound; ++i) {
            PostMessageW(bare, WM_USER + 1, 0, 0);
            MSG msg;
            if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        const double b = bareWatch.Ms();
        queueMs += q;
        bareMs += b;
        if (b > 0) ratios.push_back(q / b);
    }
    DestroyWindow(bare);
    const double queueUs = queueMs * 1000.0 / (perRound * kRounds);
    const double bareQueueUs = bareMs * 1000.0 / (perRound * kRounds);
    std::sort(ratios.begin(), ratios.end());
    const double queueRatio = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
    Out("hook_us=" + Num(hookUs) + " hook_cpu_us=" + Num(hookCpuUs) + " queue_us=" + Num(queueUs) +
        " bare_queue_us=" + Num(bareQueueUs) + " queue_ratio=" + Num(queueRatio) + " windows=" + std::to_string(others.size()) +
        " below=" + std::to_string(below ? 1 : 0));
    for (HWND h : others) DestroyWindow(h);
    // The program's own exit sequence would write the settings and restore the desktop: not wanted
    // here, so the measurement ends the process at once.
    ExitProcess(0);
}

// The fixture shell's taskbar: a Shell_TrayWnd with a notification area (Wine's own has none).
HWND FixtureTaskbar() {
    for (HWND h = FindWindowExW(nullptr, nullptr, L"Shell_TrayWnd", nullptr); h;
         h = FindWindowExW(nullptr, h, L"Shell_TrayWnd", nullptr))
        if (FindWindowExW(h, nullptr, L"TrayNotifyWnd", nullptr)) return h;
    return nullptr;
}

// Polls (every millisecond) until the window is no longer visible and notes when.
struct WatchArgs {
    HWND window;
    LARGE_INTEGER* at;
};

DWORD WINAPI NoteHidden(LPVOID p) {
    auto& a = *static_cast<WatchArgs*>(p);
    const DWORD start = GetTickCount();
    while (IsWindowVisible(a.window) && GetTickCount() - start < 20000) Sleep(1);
    QueryPerformanceCounter(a.at);
    return 0;
}

int CmdFollow(DWORD settleMs, const std::wstring& driver) {
    HWND taskbar = FixtureTaskbar();
    if (!taskbar || !IsWindowVisible(taskbar)) return Fail("the fixture shell's taskbar is not shown");
    platform::win32::Win32Platform os;
    ui::win32::Win32Host host;
    ui::Application app(host);
    host.Attach(app);
    host.WaitAlso(os.events.WaitHandle(), [&os] { os.events.Signalled(); });
    zl::Program program(os.AsPlatform(), app);
    if (!program.Start()) return Fail("the program did not start");
    // The loop as Application::Run turns it, with a look at the button after every turn.
    auto turn = [&](DWORD waitMs) {
        if (!app.ProcessOneMessage()) {
            app.RunIdle();
            app.WaitMessage(waitMs);
        }
    };
    const DWORD start = GetTickCount();
    while (!program.frmMain || !program.frmMain->Visible()) {
        turn(50);
        if (GetTickCount() - start > kDefaultTimeoutMs) return Fail("the toolbar did not show");
    }
    const DWORD settled = GetTickCount();
    while (GetTickCount() - settled < settleMs) turn(10);
    auto& toolbar = *program.frmMain;
    if (toolbar.btnTaskbar->ImageIndex() != zl::kGlyphElementOn) return Fail("the taskbar's button is not on");

    LARGE_INTEGER freq, hiddenAt{}, seenAt{};
    QueryPerformanceFrequency(&freq);
    WatchArgs args{taskbar, &hiddenAt};
    HANDLE watcher = CreateThread(nullptr, 0, NoteHidden, &args, 0, nullptr);
    if (!watcher) return Fail("could not start the watching thread");
    Handle watcherHandle(watcher);
    // Another process hides it, as any program might; the time counts from the moment it is hidden.
    wchar_t hwndText[32];
    std::swprintf(hwndText, 32, L"%llu", static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(taskbar)));
    std::wstring cmd = L"\"" + driver + L"\" show " + hwndText + L" 0";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(driver.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return Fail("could not start the driver");
    CloseHandle(pi.hThread);
    Handle hiderHandle(pi.hProcess);
    const DWORD waitStart = GetTickCount();
    while (toolbar.btnTaskbar->ImageIndex() != zl::kGlyphElementOff) {
        if (GetTickCount() - waitStart > 10000) {
            ShowWindow(taskbar, SW_SHOWNA);
            return Fail("the taskbar's button did not follow within 10 s");
        }
        // The loop waits as the program's does; the bound only lets the give-up above be seen.
        turn(1000);
    }
    QueryPerformanceCounter(&seenAt);
    WaitForSingleObject(watcher, INFINITE);
    ShowWindow(taskbar, SW_SHOWNA);
    const double ms = static_cast<double>(seenAt.QuadPart - hiddenAt.QuadPart) * 1000.0 / static_cast<double>(freq.QuadPart);
    Out("follow_ms=" + Num(ms));
    ExitProcess(0);
}

DWORD Arg(const wchar_t* s) { return static_cast<DWORD>(std::wcstoul(s, nullptr, 10)); }

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    std::unique_ptr<LPWSTR, decltype(&LocalFree)> argvHolder(CommandLineToArgvW(GetCommandLineW(), &argc), &LocalFree);
    LPWSTR* argv = argvHolder.get();
    if (argc < 2) return kUsage;
    const std::wstring cmd = argv[1];
    if (cmd == L"start" && argc >= 5)
        return CmdStart(argv[2], argv[3], Arg(argv[4]), argc >= 6 ? Arg(argv[5]) : kDefaultTimeoutMs,
                        argc >= 7 ? argv[6] : L"");
    if (cmd == L"offset" && argc >= 5)
        return CmdOffset(argv[2], argv[3], argv[4], argc >= 6 ? Arg(argv[5]) : kDefaultTimeoutMs);
    if (cmd == L"click" && argc >= 7)
        return CmdClick(argv[2], argv[3], std::wcstol(argv[4], nullptr, 10), std::wcstol(argv[5], nullptr, 10),
                        argv[6], argc >= 8 ? Arg(argv[7]) : 50, argc >= 9 ? Arg(argv[8]) : kDefaultTimeoutMs);
    if (cmd == L"idle" && argc >= 6)
        return CmdIdle(argv[2], argv[3], Arg(argv[4]), Arg(argv[5]), argc >= 7 ? Arg(argv[6]) : kDefaultTimeoutMs);
    if (cmd == L"guard" && argc >= 6)
        return CmdGuard(argv[2], argv[3], Arg(argv[4]), Arg(argv[5]), argc >= 7 ? Arg(argv[6]) : kDefaultTimeoutMs);
    if (cmd == L"hook" && argc >= 5)
        return CmdHook(static_cast<int>(Arg(argv[2])), static_cast<int>(Arg(argv[3])), Arg(argv[4]) != 0);
    if (cmd == L"delay" && argc >= 4) return CmdDelay(Arg(argv[2]), Arg(argv[3]));
    if (cmd == L"follow" && argc >= 4) return CmdFollow(Arg(argv[2]), argv[3]);
    return Fail("usage: see the head of tests/win/tools/perfprobe/perfprobe.cpp") + 1;
}
