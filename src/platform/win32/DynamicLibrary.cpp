#include "platform/win32/DynamicLibrary.h"

#include <string>

#include "platform/win32/WinApi.h"

namespace platform::win32 {

namespace {

HMODULE LoadByFullPath(const wchar_t* fileName) {
    wchar_t dir[MAX_PATH] = {};
    const UINT n = ::GetSystemDirectoryW(dir, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return nullptr;
    std::wstring path(dir, n);
    path += L'\\';
    path += fileName;
    return ::LoadLibraryW(path.c_str());
}

HMODULE LoadByNameInSystemFolder(const wchar_t* fileName) {
    HMODULE module = ::LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // (The flag is an invalid parameter to a loader that does not know it.)
    if (!module && ::GetLastError() == ERROR_INVALID_PARAMETER) module = ::LoadLibraryW(fileName);
    return module;
}

}  // namespace

DynamicLibrary::~DynamicLibrary() {
    if (module_ && lifetime_ == LibraryLifetime::Object) ::FreeLibrary(static_cast<HMODULE>(module_));
}

bool DynamicLibrary::Load() {
    if (!tried_) {
        tried_ = true;
        module_ = search_ == LibrarySearch::FullPath ? LoadByFullPath(fileName_) : LoadByNameInSystemFolder(fileName_);
    }
    return module_ != nullptr;
}

DynamicLibrary::Generic DynamicLibrary::RawProc(const char* name) {
    if (!Load()) return nullptr;
    // Through the generic procedure type: converting between unrelated function types is the
    // documented use of GetProcAddress.
    return reinterpret_cast<Generic>(::GetProcAddress(static_cast<HMODULE>(module_), name));
}

}  // namespace platform::win32
