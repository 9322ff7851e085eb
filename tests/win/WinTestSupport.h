// Helpers of the Wine tests: real windows owned by the test, child processes, registry fixtures
// written by reg.exe (not by the code under test), scratch folders, and bounded polling.
//
// Environment: the tests run in a Wine prefix (scripts/test-win) or on Windows. They need nothing
// prepared from outside: a test that needs the fixture shell starts fixtureshell.exe from the folder
// of zl_win_tests.exe when its windows are not there yet (ZL_FIXTURE_STARTED=1 says the runner has
// started one), and registry fixtures are written by the test itself with reg.exe under
// HKCU\Software\zephLoomTests\<test> and removed when the test ends; keys of the system that a test
// changes (the Run key, HKCR\HTTP) are copied aside with reg.exe first and put back afterwards.
#pragma once

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#undef FindWindowEx
#undef CreateDirectory
#undef ReplaceFile
#undef FindExecutable

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "platform/Types.h"
#include "platform/win32/Text.h"

namespace wintest {

using platform::win32::Narrow;
using platform::win32::Widen;

// Polls `done` every 10 ms, processing the thread's messages meanwhile, for at most timeoutMs.
// The COM state of the calling thread, found without changing it: a thread in a single-threaded
// apartment cannot join the multithreaded one, and a thread without COM can (and leaves it again).
enum class ThreadCom { None, SingleThreaded, Multithreaded };

inline ThreadCom ProbeCom() {
    const HRESULT hr = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (hr == RPC_E_CHANGED_MODE) return ThreadCom::SingleThreaded;
    if (SUCCEEDED(hr)) ::CoUninitialize();
    return hr == S_OK ? ThreadCom::None : ThreadCom::Multithreaded;
}

inline bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        if (done()) return true;
        if (::GetTickCount() - start >= timeoutMs) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

inline void PumpMessages() {
    WaitUntil([] { return true; }, 0);
}

inline std::wstring ExeDir() {
    wchar_t buf[MAX_PATH * 4] = {};
    DWORD n = ::GetModuleFileNameW(nullptr, buf, static_cast<DWORD>(std::size(buf)));
    std::wstring p(buf, n);
    return p.substr(0, p.find_last_of(L'\\'));
}

inline std::wstring SystemDir() {
    wchar_t buf[MAX_PATH] = {};
    ::GetSystemDirectoryW(buf, MAX_PATH);
    return buf;
}

// A process started by the test; terminated (if still running) when the object goes.
class ChildProcess {
public:
    // commandLine: the full command line, program path first (quoted when it has spaces).
    // Its standard handles go to NUL, so that console tools (reg.exe, this test program) stay quiet.
    explicit ChildProcess(const std::wstring& commandLine) {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE nul = ::CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                   OPEN_EXISTING, 0, nullptr);
        STARTUPINFOW si{};
        si.cb = sizeof(si);
        if (nul != INVALID_HANDLE_VALUE) {
            si.dwFlags = STARTF_USESTDHANDLES;
            si.hStdInput = si.hStdOutput = si.hStdError = nul;
        }
        std::wstring cmd = commandLine;
        PROCESS_INFORMATION pi{};
        if (::CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, nul != INVALID_HANDLE_VALUE, 0, nullptr, nullptr,
                             &si, &pi)) {
            process_ = pi.hProcess;
            pid_ = pi.dwProcessId;
            ::CloseHandle(pi.hThread);
        }
        if (nul != INVALID_HANDLE_VALUE) ::CloseHandle(nul);
    }
    ~ChildProcess() {
        if (!process_) return;
        if (::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
            ::TerminateProcess(process_, 1);
            ::WaitForSingleObject(process_, 5000);
        }
        ::CloseHandle(process_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return process_ != nullptr; }
    DWORD Pid() const { return pid_; }
    // Waits for the exit and gives the exit code; nullopt when it is still running after timeoutMs.
    std::optional<DWORD> Wait(DWORD timeoutMs) {
        if (!process_ || ::WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        ::GetExitCodeProcess(process_, &code);
        return code;
    }
    void Kill() {
        if (process_ && ::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
            ::TerminateProcess(process_, 1);
            ::WaitForSingleObject(process_, 5000);
        }
    }

private:
    HANDLE process_ = nullptr;
    DWORD pid_ = 0;
};

// Runs a program to its end (bounded) and gives its exit code; nullopt when it did not start or end.
inline std::optional<DWORD> RunToEnd(const std::wstring& commandLine, DWORD timeoutMs = 30000) {
    ChildProcess p(commandLine);
    return p.Wait(timeoutMs);
}

// Registry fixtures through the system's reg.exe, so that what the code under test reads was not
// written by the code under test. Quote data that has spaces; inner quotes as \".
inline bool Reg(const std::wstring& args) {
    auto code = RunToEnd(L"\"" + SystemDir() + L"\\reg.exe\" " + args);
    return code && *code == 0;
}

// A registry key for one test under HKCU\Software\zephLoomTests; deleted with everything in it at the end.
class RegFixture {
public:
    explicit RegFixture(const std::string& name, bool create = true)
        : path_(L"HKCU\\Software\\zephLoomTests\\" + Widen(name)) {
        Reg(L"delete \"" + path_ + L"\" /f");
        if (create) {
            EXPECT_TRUE(Reg(L"add \"" + path_ + L"\" /f")) << "reg add " << Narrow(path_);
        }
    }
    ~RegFixture() { Reg(L"delete \"" + path_ + L"\" /f"); }
    RegFixture(const RegFixture&) = delete;
    RegFixture& operator=(const RegFixture&) = delete;

    // The key path below HKCU, as the registry interface takes it.
    std::string Key() const { return Narrow(path_.substr(5)); }
    // reg.exe add of one value: type "REG_SZ", "REG_DWORD", "REG_BINARY", ...; empty name is the default value.
    bool Add(const std::string& name, const std::string& type, const std::string& data) const {
        std::wstring v = name.empty() ? L"/ve" : L"/v \"" + Widen(name) + L"\"";
        return Reg(L"add \"" + path_ + L"\" " + v + L" /t " + Widen(type) + L" /d \"" + Widen(data) + L"\" /f");
    }

private:
    std::wstring path_;
};

// A registry key of the system (reg.exe syntax, "HKCU\\..." or "HKCR\\...") that a test changes:
// copied aside under HKCU\Software\zephLoomTests\Backup_<name> first and put back as it was at the
// end (deleted when it did not exist).
class KeyBackup {
public:
    KeyBackup(const std::wstring& key, const std::wstring& name)
        : key_(key), backup_(L"HKCU\\Software\\zephLoomTests\\Backup_" + name) {
        Reg(L"delete \"" + backup_ + L"\" /f");
        existed_ = Reg(L"query \"" + key_ + L"\"");
        if (existed_) {
            EXPECT_TRUE(Reg(L"copy \"" + key_ + L"\" \"" + backup_ + L"\" /s /f")) << "backup of " << Narrow(key_);
        }
    }
    ~KeyBackup() {
        Reg(L"delete \"" + key_ + L"\" /f");
        if (existed_) Reg(L"copy \"" + backup_ + L"\" \"" + key_ + L"\" /s /f");
        Reg(L"delete \"" + backup_ + L"\" /f");
    }
    KeyBackup(const KeyBackup&) = delete;
    KeyBackup& operator=(const KeyBackup&) = delete;

private:
    std::wstring key_, backup_;
    bool existed_ = false;
};

// A value read back with the raw API, to check what the code under test wrote.
struct RawRegValue {
    DWORD type = REG_NONE;
    std::wstring text;  // REG_SZ / REG_EXPAND_SZ
    DWORD dword = 0;
};
inline std::optional<RawRegValue> ReadRaw(HKEY root, const std::string& key, const std::string& name) {
    HKEY k = nullptr;
    if (::RegOpenKeyExW(root, Widen(key).c_str(), 0, KEY_QUERY_VALUE, &k) != ERROR_SUCCESS) return std::nullopt;
    RawRegValue v;
    BYTE buf[4096] = {};
    DWORD size = sizeof(buf) - sizeof(wchar_t);
    LONG s = ::RegQueryValueExW(k, Widen(name).c_str(), nullptr, &v.type, buf, &size);
    ::RegCloseKey(k);
    if (s != ERROR_SUCCESS) return std::nullopt;
    if (v.type == REG_DWORD) std::memcpy(&v.dword, buf, sizeof(DWORD));
    if (v.type == REG_SZ || v.type == REG_EXPAND_SZ) v.text = reinterpret_cast<const wchar_t*>(buf);
    return v;
}

// A fresh folder under %TEMP%, removed with its content at the end.
class TempDir {
public:
    explicit TempDir(const std::string& name) {
        wchar_t tmp[MAX_PATH + 1] = {};
        ::GetTempPathW(MAX_PATH, tmp);
        path_ = std::filesystem::path(tmp) / (L"zl_" + Widen(name) + L"_" + std::to_wstring(::GetCurrentProcessId()));
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path() const { return Narrow(path_.wstring()); }
    std::string operator/(const std::string& leaf) const { return Narrow((path_ / Widen(leaf)).wstring()); }
    // Writes a file with the standard library, independent of the code under test.
    void Put(const std::string& leaf, const std::string& bytes) const {
        std::ofstream(path_ / Widen(leaf), std::ios::binary | std::ios::trunc) << bytes;
    }
    // A file's bytes read with the standard library; nullopt when it cannot be opened.
    std::optional<std::string> Get(const std::string& leaf) const {
        std::ifstream in(path_ / Widen(leaf), std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Has(const std::string& leaf) const { return std::filesystem::exists(path_ / Widen(leaf)); }

private:
    std::filesystem::path path_;
};

// A top-level (or child) window created and owned by the test thread.
class TestWindow {
public:
    TestWindow(const std::wstring& title, RECT r, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, DWORD exStyle = 0,
               HWND parent = nullptr, const wchar_t* cls = nullptr) {
        const wchar_t* useClass = cls ? cls : RegisterTestClass();
        hwnd_ = ::CreateWindowExW(exStyle, useClass, title.c_str(), style, r.left, r.top, r.right - r.left,
                                  r.bottom - r.top, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
        PumpMessages();
    }
    ~TestWindow() {
        if (hwnd_ && ::IsWindow(hwnd_)) ::DestroyWindow(hwnd_);
        PumpMessages();
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Hwnd() const { return hwnd_; }
    platform::WindowId Id() const { return static_cast<platform::WindowId>(reinterpret_cast<std::uintptr_t>(hwnd_)); }

    static const wchar_t* RegisterTestClass() {
        static const wchar_t* name = [] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof(wc);
            wc.lpfnWndProc = ::DefWindowProcW;
            wc.hInstance = ::GetModuleHandleW(nullptr);
            wc.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
            wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
            wc.lpszClassName = L"ZlTestWindow";
            ::RegisterClassExW(&wc);
            return L"ZlTestWindow";
        }();
        return name;
    }

private:
    HWND hwnd_ = nullptr;
};

inline platform::WindowId IdOf(HWND h) { return static_cast<platform::WindowId>(reinterpret_cast<std::uintptr_t>(h)); }
inline HWND HwndOf(platform::WindowId w) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(w)); }

// The fixture shell's Progman (the one with a SHELLDLL_DefView child); 0 when none.
inline HWND FindFixtureProgman() {
    for (HWND h = ::FindWindowExW(nullptr, nullptr, L"Progman", nullptr); h;
         h = ::FindWindowExW(nullptr, h, L"Progman", nullptr))
        if (::FindWindowExW(h, nullptr, L"SHELLDLL_DefView", nullptr)) return h;
    return nullptr;
}

// Is the fixture shell up? Its Progman comes first and its top-level Start button last; a window made
// with WS_VISIBLE can be found a moment before it is shown.
inline bool FixtureShellReady() {
    HWND start = ::FindWindowExW(nullptr, nullptr, L"Button", L"Start");
    return FindFixtureProgman() != nullptr && start && ::IsWindowVisible(start);
}

// Makes sure the fixture shell's windows exist: when the runner did not start fixtureshell.exe, the
// first test that needs it starts one for the rest of the test program's life.
// When ZL_FIXTURE_STARTED is set (scripts/test-win), the runner's fixture may still be coming up:
// wait for that one first.
inline bool EnsureFixtureShell() {
    if (FixtureShellReady()) return true;
    if (::GetEnvironmentVariableW(L"ZL_FIXTURE_STARTED", nullptr, 0) != 0 && WaitUntil(FixtureShellReady, 15000))
        return true;
    static std::unique_ptr<ChildProcess> ours;
    if (!ours) ours = std::make_unique<ChildProcess>(L"\"" + ExeDir() + L"\\fixtureshell.exe\" 600");
    return ours->Started() && WaitUntil(FixtureShellReady, 15000);
}

}  // namespace wintest
