/*
 * Exposes the manager's skin name as the string property SkinName: reading returns the current
 * name, writing applies it through SetSkin.
 */
#include "skin/SkinComponent.h"

namespace zl::skin {

SkinComponent::SkinComponent(ui::Form* owner, std::string name, SkinManager& manager)
    : ui::Component(owner, std::move(name)), manager_(manager) {
    AddProperty(
        "SkinName", ui::PropType::String, [this] { return ui::PropValue{manager_.SkinName()}; },
        [this](const ui::PropValue& v) { manager_.SetSkin(ui::AsString(v)); });
}

}  // namespace zl::skin
