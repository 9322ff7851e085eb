// hotkeyholder.exe MODS VK [SECONDS]: another program that holds a system-wide hotkey (RegisterHotKey
// for its thread) for SECONDS (60 by default), so that the tests can see zephLoom refused. MODS are
// the MOD_* flags, VK the virtual key, both decimal or 0x hex. Exit code 1 when the registration failed.
#include <windows.h>
#include <shellapi.h>

#include <cwchar>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (!argv || argc < 3) return 2;
    const auto mods = static_cast<UINT>(std::wcstoul(argv[1], nullptr, 0));
    const auto vk = static_cast<UINT>(std::wcstoul(argv[2], nullptr, 0));
    long seconds = argc > 3 ? std::wcstol(argv[3], nullptr, 10) : 60;
    ::LocalFree(argv);
    if (seconds <= 0) seconds = 60;
    if (!::RegisterHotKey(nullptr, 1, mods, vk)) return 1;
    // Keep the queue serviced while holding it, as a real program would.
    const DWORD end = ::GetTickCount() + static_cast<DWORD>(seconds) * 1000u;
    MSG msg;
    while (static_cast<LONG>(end - ::GetTickCount()) > 0) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    }
    ::UnregisterHotKey(nullptr, 1);
    return 0;
}
