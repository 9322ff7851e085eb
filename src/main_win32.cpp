// zephLoom.exe: the real platform and the Win32 host, then the program's start-up and message loop.
#include <windows.h>

#include "app/Program.h"
#include "platform/win32/Win32Audio.h"
#include "platform/win32/Win32Platform.h"
#include "ui/Application.h"
#include "ui/win32/FaultFilter.h"
#include "ui/win32/Win32Host.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::win32::Win32Platform os;
    // Enters the user-interface thread's COM apartment when the volume component first wants Core
    // Audio, and leaves it when it goes: after the program, which holds the audio interfaces.
    platform::win32::Win32Audio audio;
    ui::win32::Win32Host host;
    ui::Application app(host);
    host.Attach(app);
    // Processor faults in handlers reach the application's exception handler too.
    ui::win32::FaultFilter faults(app);
    zl::Program program(os.AsPlatform(), app);
    program.audio.emplace(audio.AsServices());
    return program.Run();
}
