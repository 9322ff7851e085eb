// sidebar.exe [SECONDS]: stands in for the Windows Sidebar process. It only has to exist in the
// process list under that name; it waits (600 s by default) until it is killed or the time is up.
#include <windows.h>

#include <cwchar>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR cmdLine, int) {
    long seconds = cmdLine && *cmdLine ? std::wcstol(cmdLine, nullptr, 10) : 600;
    if (seconds <= 0) seconds = 600;
    ::Sleep(static_cast<DWORD>(seconds) * 1000u);
    return 0;
}
