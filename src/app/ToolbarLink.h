// The toolbar's link to the program: its services, and the start-up and desktop recovery that the
// program keeps, so that the toolbar need not know the program object.
#pragma once

#include "toolbar/ToolbarServices.h"

namespace zl {

class Program;

class ToolbarLink final : public ToolbarHost {
public:
    explicit ToolbarLink(Program& program) : prog_(program) {}

    // The services the toolbar is made with.
    ToolbarServices Services();

    void BeginStart(std::function<void()> startActions) override;
    void ToolbarCreated() override;
    void ToolbarSettingsRead() override;
    void StartActionsDone() override;
    void DesktopGivenBack() override;

private:
    Program& prog_;
};

}  // namespace zl
