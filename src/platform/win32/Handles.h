// RAII owners of the Win32 handles platform/win32 keeps beyond one call. Kept free of <windows.h>:
// a HANDLE is a void*.
#pragma once

namespace platform::win32 {

// A kernel handle closed with CloseHandle (nullptr and INVALID_HANDLE_VALUE mean "none").
class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(void* h) : h_(h) {}
    ~OwnedHandle() { Reset(); }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    OwnedHandle(OwnedHandle&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    OwnedHandle& operator=(OwnedHandle&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    void* Get() const { return h_; }
    bool Valid() const;
    void Reset(void* h = nullptr);

private:
    void* h_ = nullptr;
};

}  // namespace platform::win32
