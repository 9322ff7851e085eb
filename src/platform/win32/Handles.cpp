/*
 * Closes the held kernel handle before taking another; null and INVALID_HANDLE_VALUE are never
 * closed.
 */
#include "platform/win32/Handles.h"

#include "platform/win32/WinApi.h"

namespace platform::win32 {

bool OwnedHandle::Valid() const { return h_ != nullptr && h_ != INVALID_HANDLE_VALUE; }

void OwnedHandle::Reset(void* h) {
    if (Valid()) ::CloseHandle(h_);
    h_ = h;
}

}  // namespace platform::win32
