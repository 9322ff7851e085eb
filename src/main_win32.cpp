// zephLoom.exe: the real platform and the Win32 host, then the program's start-up and message loop.
// Started with the private switch of the desktop guard, it is the guard instead: no window, it only
// waits for the program's process to end and gives the desktop back when the program could not.
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "app/Program.h"
#include "app/Recovery.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Audio.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32ProcessWatch.h"
#include "ui/Application.h"
#include "ui/win32/FaultFilter.h"
#include "ui/win32/Win32Host.h"

namespace {

// The arguments after the program's name, joined by blanks.
std::string Arguments() {
    int count = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!argv) return {};
    std::wstring joined;
    for (int i = 1; i < count; ++i) joined += (i > 1 ? L" " : L"") + std::wstring(argv[i]);
    ::LocalFree(argv);
    return platform::win32::Narrow(joined);
}

int RunGuard(const platform::ProcessIdentity& main) {
    platform::win32::Win32ProcessWatch watch;
    if (!zl::recovery::WaitAsGuard(watch, main)) return 0;
    // The platform is made only now: while it waits, the guard holds nothing but the process handle.
    platform::win32::Win32Platform os;
    zl::recovery::AfterMainEnded(os.AsPlatform(), watch, main);
    return 0;
}

// The last thing a failing process does: the taskbar, Start, work area and icons its journal names
// come back before it ends. Needs nothing of the program's state, which may be what failed.
void RestoreDesktopOfFailingProcess() noexcept {
    try {
        platform::win32::Win32Platform os;
        platform::win32::Win32ProcessWatch watch;
        zl::recovery::RestoreInFailingProcess(os.AsPlatform(), watch);
    } catch (...) {
    }
}

[[noreturn]] void TerminateAfterRestore() noexcept {
    RestoreDesktopOfFailingProcess();
    std::abort();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    if (auto main = zl::recovery::ParseGuardArguments(Arguments())) return RunGuard(*main);

    std::set_terminate(&TerminateAfterRestore);
    platform::win32::Win32Platform os;
    platform::win32::Win32ProcessWatch watch;
    // Enters the user-interface thread's COM apartment when the volume component first wants Core
    // Audio, and leaves it when it goes: after the program, which holds the audio interfaces.
    platform::win32::Win32Audio audio;
    ui::win32::Win32Host host;
    ui::Application app(host);
    host.Attach(app);
    // Processor faults in handlers reach the application's exception handler too, and the desktop
    // comes back before the process ends.
    ui::win32::FaultFilter faults(app, &RestoreDesktopOfFailingProcess);
    // The registry's change notifications come to the message loop's wait.
    host.WaitAlso(os.events.WaitHandle(), [&os] { os.events.Signalled(); });
    zl::Program program(os.AsPlatform(), app);
    program.audio.emplace(audio.AsServices());
    program.processWatch = &watch;
    const int code = program.Run();
    host.WaitAlso(nullptr, nullptr);
    return code;
}
