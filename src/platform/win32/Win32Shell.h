// IShell over shell32.
#pragma once

#include <memory>

#include "platform/Platform.h"

namespace platform::win32 {

class ComLibrary;
class DynamicLibrary;

class Win32Shell final : public IShell {
public:
    Win32Shell();
    ~Win32Shell() override;
    Win32Shell(const Win32Shell&) = delete;
    Win32Shell& operator=(const Win32Shell&) = delete;

    // ShellExecuteW with the "open" verb; empty params or dir are passed as none. The calling thread
    // has COM during the call (the shell may hand the file to a handler that is a COM object): a
    // single-threaded apartment for the call when it had none, its own apartment otherwise.
    std::uint32_t Execute(WindowId owner, const std::string& file, const std::string& params, const std::string& dir,
                          ShowCmd show) override;
    FoundExecutable FindExecutable(const std::string& file, const std::string& folder) override;
    // GetOpenFileNameW, Explorer style, with a path buffer long enough for long paths.
    std::optional<std::string> OpenFileDialog(const OpenFileRequest& request) override;

private:
    std::unique_ptr<DynamicLibrary> dialogs_;  // comdlg32, loaded with the first open dialog
    std::unique_ptr<ComLibrary> com_;          // ole32, loaded with the first Execute
};

}  // namespace platform::win32
