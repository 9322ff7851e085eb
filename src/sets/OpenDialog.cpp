#include "sets/OpenDialog.h"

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
    auto chosen = shell_.OpenFileDialog(request);
    if (!chosen) return false;
    FileName = *chosen;
    return true;
}

}  // namespace zl::sets
