#include "platform/win32/DynamicLibrary.h"

#include <string>

#include "platform/win32/WinApi.h"

namespace platform::win32 {

DynamicLibrary::~DynamicLibrary() {
    if (module_) ::FreeLibrary(static_cast<HMODULE>(module_));
}

DynamicLibrary::Generic DynamicLibrary::RawProc(const char* name) {
    if (!tried_) {
        tried_ = true;
        wchar_t dir[MAX_PATH] = {};
        const UINT n = ::GetSystemDirectoryW(dir, MAX_PATH);
        if (n > 0 && n < MAX_PATH) {
            std::wstring path(dir, n);
            path += L'\\';
            path += fileName_;
            module_ = ::LoadLibraryW(path.c_str());
        }
    }
    if (!module_) return nullptr;
    // Through the generic procedure type: converting between unrelated function types is the
    // documented use of GetProcAddress.
    return reinterpret_cast<Generic>(::GetProcAddress(static_cast<HMODULE>(module_), name));
}

}  // namespace platform::win32
