// The toolbar's one open-file dialog (sOpenDialog1), shared by the sets page's three choosers: it
// keeps its options and the file name of its last use between them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "ui/Component.h"

namespace zl::sets {

class TOpenDialog : public ui::Component {
public:
    TOpenDialog(ui::Form* owner, std::string name, platform::IShell& shell);
    const char* ClassName() const override { return "TOpenDialog"; }

    std::string Title;
    std::string Filter;
    std::string InitialDir;
    std::string FileName;
    std::uint32_t Options = platform::kOfnHideReadOnly | platform::kOfnEnableSizing;

    // Shows the dialog owned by `owner`; true when the user chose a file, which is then FileName. A
    // dialog that fails to show chooses nothing.
    bool Execute(platform::WindowId owner);

private:
    platform::IShell& shell_;
};

// The name of the component on the toolbar.
inline constexpr const char* kOpenDialogName = "sOpenDialog1";

}  // namespace zl::sets
