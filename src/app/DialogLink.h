// The dialog's link to the program: its services, and the start-up that the program keeps, so that
// the dialog need not know the program object.
#pragma once

#include "advsettings/DialogServices.h"

namespace zl {

class Program;

class DialogLink final : public DialogHost {
public:
    explicit DialogLink(Program& program) : prog_(program) {}

    // The services the dialog is made with; the toolbar must exist.
    DialogServices Services();

    void DialogCreated() override;
    void GeneralSettingsRead() override;
    void SetsRead() override;
    void SkinSettingsRead() override;
    void WhileStartWaits(const std::function<void()>& show) override;

private:
    Program& prog_;
};

}  // namespace zl
