#include "platform/win32/Com.h"

namespace platform::win32 {

bool ComLibrary::Load() {
    if (!tried_) {
        tried_ = true;
        auto initializeEx = library_.Proc<decltype(::CoInitializeEx)>("CoInitializeEx");
        auto uninitialize = library_.Proc<decltype(::CoUninitialize)>("CoUninitialize");
        auto createInstance = library_.Proc<decltype(::CoCreateInstance)>("CoCreateInstance");
        auto taskMemFree = library_.Proc<decltype(::CoTaskMemFree)>("CoTaskMemFree");
        auto propVariantClear = library_.Proc<decltype(::PropVariantClear)>("PropVariantClear");
        // All or none: a caller that saw true may call any of them.
        if (initializeEx && uninitialize && createInstance && taskMemFree && propVariantClear) {
            InitializeEx = initializeEx;
            Uninitialize = uninitialize;
            CreateInstance = createInstance;
            TaskMemFree = taskMemFree;
            PropVariantClear = propVariantClear;
        }
    }
    return InitializeEx != nullptr;
}

ComScope::ComScope(const ComLibrary& com)
    : com_(com), hr_(com.InitializeEx ? com.InitializeEx(nullptr, COINIT_APARTMENTTHREADED) : ComLibraryMissing()) {}

ComScope::~ComScope() {
    // S_FALSE (COM was entered on this thread before) counts too: every successful call is paired.
    if (SUCCEEDED(hr_)) com_.Uninitialize();
}

}  // namespace platform::win32
