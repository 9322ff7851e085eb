// IShell over shell32.
#pragma once

#include "platform/Platform.h"

namespace platform::win32 {

class Win32Shell final : public IShell {
public:
    // ShellExecuteW with the "open" verb; empty params or dir are passed as none.
    std::uint32_t Execute(const std::string& file, const std::string& params, const std::string& dir,
                          ShowCmd show) override;
    FoundExecutable FindExecutable(const std::string& file, const std::string& folder) override;
    // GetOpenFileNameW, Explorer style, with a path buffer long enough for long paths.
    std::optional<std::string> OpenFileDialog(const OpenFileRequest& request) override;
};

}  // namespace platform::win32
