// faultprobe.exe LOG fault|error: runs the Win32 host with the program's fault filter and a timer
// whose handler fails, and writes what reaches the application's exception handler into LOG as the
// error log would (the error text with its stack). "fault" writes through a null pointer, which ends
// the process after the handler ran and then the filter's last words (which append the line "last
// words" to LOG, as the program restores the desktop there); "error" raises the program's own
// exception, after which the probe ends normally.
#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "toolbar/ErrorLog.h"
#include "platform/Error.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Diagnostics.h"
#include "platform/win32/Win32Files.h"
#include "ui/Application.h"
#include "ui/win32/FaultFilter.h"
#include "ui/win32/Win32Host.h"

namespace {

[[gnu::noinline]] void WriteThroughNull(volatile int* target) { *target = 42; }

[[gnu::noinline]] void RaiseProgramError() { throw zl::Error("Raised in a timer handler"); }

// The log named on the command line.
std::string LogPath() {
    int argc = 0;
    std::unique_ptr<LPWSTR, decltype(&::LocalFree)> argv(::CommandLineToArgvW(::GetCommandLineW(), &argc),
                                                          &::LocalFree);
    return argv && argc >= 2 ? platform::win32::Narrow(argv.get()[1]) : std::string();
}

void LastWords() noexcept {
    platform::win32::Win32Files files;
    files.AppendFile(LogPath(), "last words\r\n");
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    std::unique_ptr<LPWSTR, decltype(&::LocalFree)> argv(::CommandLineToArgvW(::GetCommandLineW(), &argc),
                                                          &::LocalFree);
    if (!argv || argc < 3) return 2;
    const std::string log = platform::win32::Narrow(argv.get()[1]);
    const bool fault = std::wstring(argv.get()[2]) == L"fault";

    ui::win32::Win32Host host;
    ui::Application app(host);
    host.Attach(app);
    ui::win32::FaultFilter faults(app, &LastWords);
    platform::win32::Win32Diagnostics diagnostics;
    platform::win32::Win32Files files;
    app.OnException = [&](std::exception_ptr e) {
        files.AppendFile(log, zl::ErrorText(e, diagnostics) + "\r\n");
        app.Terminate();
    };
    host.StartTimer(10, [&] {
        if (fault) {
            volatile std::uintptr_t address = 0;  // not a null the compiler could see and trap on
            WriteThroughNull(reinterpret_cast<volatile int*>(address));
        } else {
            RaiseProgramError();
        }
    });
    app.Run();
    return 0;
}
