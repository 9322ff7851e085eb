// COM for the platform code, from ole32 loaded the first time it is wanted. Importing ole32 would load
// it (and, on Wine, rpcrt4 and combase) before the first window can show; only the audio back-end and
// the Active Desktop object need it, and both come later.
#pragma once

#include "platform/win32/WinApi.h"

#include <objbase.h>
#include <propidl.h>

#include "platform/win32/DynamicLibrary.h"

namespace platform::win32 {

// The ole32 procedures the program calls. Every pointer is null until Load() has found them all.
class ComLibrary {
public:
    // The system library of that file name; another name serves the tests that take it away.
    explicit ComLibrary(const wchar_t* fileName = L"ole32.dll") : library_(fileName) {}

    // Loads the library and its procedures on the first call. False when the library or any one of
    // its procedures is missing, and then every pointer stays null.
    bool Load();

    decltype(&::CoInitializeEx) InitializeEx = nullptr;
    decltype(&::CoUninitialize) Uninitialize = nullptr;
    decltype(&::CoCreateInstance) CreateInstance = nullptr;
    decltype(&::CoTaskMemFree) TaskMemFree = nullptr;
    decltype(&::PropVariantClear) PropVariantClear = nullptr;

private:
    DynamicLibrary library_;
    bool tried_ = false;
};

// COM on the calling thread for the life of the object, in a single-threaded apartment, left by the
// destructor on that same thread when this object entered it. The library must be loaded.
class ComScope {
public:
    explicit ComScope(const ComLibrary& com);
    ~ComScope();
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

    HRESULT Result() const { return hr_; }
    // The thread belongs to the multithreaded apartment already (COM is usable all the same).
    bool OtherModel() const { return hr_ == RPC_E_CHANGED_MODE; }
    bool Usable() const { return SUCCEEDED(hr_) || OtherModel(); }

private:
    const ComLibrary& com_;
    HRESULT hr_;
};

// The failure reported for COM calls when ole32 cannot be loaded.
inline HRESULT ComLibraryMissing() { return HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND); }

}  // namespace platform::win32
