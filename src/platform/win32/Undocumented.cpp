#include "platform/win32/Undocumented.h"

#include <cstring>

namespace platform::win32::undocumented {

FARPROC ExitWindowsDialog() {
    // shell32 is one of the program's imports: loaded already, looked up only.
    HMODULE shell = ::GetModuleHandleW(L"shell32.dll");
    return shell ? ::GetProcAddress(shell, MAKEINTRESOURCEA(60)) : nullptr;
}

std::uint32_t ShellStateWord(const SHELLSTATEW& state) {
    std::uint32_t word = 0;
    static_assert(sizeof(state) >= sizeof(word));
    std::memcpy(&word, &state, sizeof(word));
    return word;
}

void SetShellStateWord(SHELLSTATEW& state, std::uint32_t word) { std::memcpy(&state, &word, sizeof(word)); }

RtlGetVersionFn RtlGetVersion() {
    // ntdll is in every process: looked up only.
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll ? reinterpret_cast<RtlGetVersionFn>(reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetVersion")))
                 : nullptr;
}

}  // namespace platform::win32::undocumented
