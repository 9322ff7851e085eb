// sleeper.exe [SECONDS]: a Wine keep-alive. It does nothing but wait (600 s by default), so that the
// prefix's virtual desktop, which quits with the last Wine process, stays up for a test session.
#include <windows.h>

#include <cwchar>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR cmdLine, int) {
    long seconds = cmdLine && *cmdLine ? std::wcstol(cmdLine, nullptr, 10) : 600;
    if (seconds <= 0) seconds = 600;
    ::Sleep(static_cast<DWORD>(seconds) * 1000u);
    return 0;
}
