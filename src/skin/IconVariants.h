// Which pictures the toolbar, the dialog and the about box show under each skin. Several buttons have a
// light and a dark picture; a skin picks one variant per group of controls. On a skin change the
// default row is applied first, then the skin's own row when it has one.
#pragma once

#include <string>
#include <vector>

namespace zl::skin {

enum class Variant { Light, Dark };

struct IconRow {
    Variant arrows = Variant::Light;        // the arrow pictures of the dialog and the about box
    int headImage = 1;                      // btnHead image and hot image (the head list)
    int headHotImage = 0;
    Variant toolbar = Variant::Light;       // images of the head row and side column buttons
    Variant toolbarHot = Variant::Light;    // their hot images, with btnCleanDesktop and btnMinimizeAll
    Variant fileButtons = Variant::Light;   // the dialog's file buttons
    friend bool operator==(const IconRow&, const IconRow&) = default;
};

// The default row, then the named skin's own row if it has one.
std::vector<IconRow> IconRowsFor(const std::string& skinName);

// One picture to give a control: its image or its hot image.
struct IconAssignment {
    enum class Slot { Image, HotImage };
    std::string control;
    Slot slot = Slot::Image;
    int index = -1;
    friend bool operator==(const IconAssignment&, const IconAssignment&) = default;
};

// What applying a row means, control by control. `mouseControlOn` chooses btnAutoControl's picture
// (its on picture sits one place after its off picture).
std::vector<IconAssignment> AssignmentsFor(const IconRow& row, bool mouseControlOn);

// The picture of a control in a variant, as the rows use it (-1 for a control without variants).
int VariantIndex(const std::string& control, Variant v);

// The restore button's normal picture follows the toolbar images: 11 light, 47 dark; 31 is its blink.
inline constexpr int kRestoreLight = 11;
inline constexpr int kRestoreDark = 47;
inline constexpr int kRestoreBlink = 31;

}  // namespace zl::skin
