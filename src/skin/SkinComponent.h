// The skin manager as a component of the toolbar window, so that its skin name is stored with the
// toolbar's settings like any other property ("sSkinManager1.SkinName").
#pragma once

#include <string>

#include "skin/SkinManager.h"
#include "ui/Component.h"

namespace zl::skin {

class SkinComponent : public ui::Component {
public:
    SkinComponent(ui::Form* owner, std::string name, SkinManager& manager);
    const char* ClassName() const override { return "TsSkinManager"; }
    SkinManager& Manager() { return manager_; }

private:
    SkinManager& manager_;
};

}  // namespace zl::skin
