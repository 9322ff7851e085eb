// Win32Files::AppendFile: one handle opened for appending only, so that every write lands at the end
// of the file whatever else has it open. Win32Files::CanCreateNewFile: the probe of a writable folder.
#include "platform/win32/Handles.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/WinApi.h"

#include <algorithm>

namespace platform::win32 {

bool Win32Files::AppendFile(const std::string& path, const std::string& bytes) {
    OwnedHandle file(::CreateFileW(Widen(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        DWORD written = 0;
        if (!::WriteFile(file.Get(), bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
        done += written;
    }
    return true;
}

bool Win32Files::CanCreateNewFile(const std::string& path) {
    // CREATE_NEW refuses a file that is already there; delete-on-close takes ours away at once.
    OwnedHandle file(::CreateFileW(Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return file.Valid();
}

}  // namespace platform::win32
