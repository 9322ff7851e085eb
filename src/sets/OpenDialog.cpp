/*
 * Shows the shell's open-file dialog with the component's fields as the request. When the user
 * chooses a file, the path is stored back in FileName, so the next use starts from it.
 */
#include "sets/OpenDialog.h"

#include <exception>

namespace zl::sets {

TOpenDialog::TOpenDialog(ui::Form* owner, std::string name, platform::IShell& shell)
    : ui::Component(owner, std::move(name)), shell_(shell) {}

bool TOpenDialog::Execute(platform::WindowId owner) {
    platform::IShell::OpenFileRequest request;
    request.owner = owner;
    request.title = Title;
    request.filter = Filter;
    request.initialDir = InitialDir;
    request.fileName = FileName;
    request.options = Options;
    std::optional<std::string> chosen;
    try {
        chosen = shell_.OpenFileDialog(request);
    } catch (const std::exception&) {
        return false;  // a dialog that fails to show chooses nothing
    }
    // Cancelling leaves FileName as it was.
    if (!chosen) return false;
    FileName = *chosen;
    return true;
}

}  // namespace zl::sets
