// The skins built into the program, in the order the skin list shows them, and the facts that belong
// to a skin's name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "skin/Palette.h"

namespace zl::skin {

inline constexpr const char* kDefaultSkin = "Aluminium";

struct InternalSkin {
    const char* name;
    Recipe recipe;
};

const std::vector<InternalSkin>& InternalSkins();
// The recipe of an internal skin by exact name; nullopt for any other name.
std::optional<Recipe> InternalRecipe(const std::string& name);

// "GrayPlastic" and "Neutral2" are greys drawn to stay grey: the hue and saturation controls are off
// for them, and the adjustment is not applied to their colours.
bool ToneAdjustable(const std::string& skinName);
// The about box takes a rectangular outline for "BlueGauze" and "Neutral3", a rounded one otherwise.
bool RoundedAboutBox(const std::string& skinName);

}  // namespace zl::skin
