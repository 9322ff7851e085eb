/*
 * Maps each skin to the picture indices its controls get. The tables pair each control that has
 * two pictures with a light and a dark index, and an IconRow picks one Variant per group of
 * controls. AssignmentsFor expands a row into one IconAssignment per control slot. IconRowsFor
 * gives the rows to apply, the default first, and VariantIndex answers for a single control from
 * the same tables.
 */
#include "skin/IconVariants.h"

#include <array>

namespace zl::skin {

namespace {

// A control with two pictures; in every table here the dark index is 36 above the light one.
struct Pair {
    const char* control;
    int light;
    int dark;
};

constexpr std::array kArrows = {Pair{"imgArrowDisbl2Col", 23, 59}, Pair{"imgArrowWp2Ori", 23, 59},
                                Pair{"imgArrowOri2Col", 25, 61}, Pair{"imgArrow1", 23, 59}, Pair{"imgArrow2", 24, 60}};

constexpr std::array kToolbar = {Pair{"btnPopupMenu", 3, 39}, Pair{"btnRestoreOriginalSettings", 11, 47},
                                 Pair{"btnKiosk", 27, 63},    Pair{"btnTray", 2, 38},
                                 Pair{"btnInfo", 4, 40},      Pair{"btnHelp", 15, 51},
                                 Pair{"btnConfigSets", 12, 48}, Pair{"btnShutdown", 21, 57}};

// The hot images are the images, except the shutdown button's own hot picture, plus the two big
// buttons of the control page (whose pictures come from the 16 x 16 list).
constexpr std::array kToolbarHotOnly = {Pair{"btnShutdown", 22, 58}, Pair{"btnCleanDesktop", 14, 50},
                                        Pair{"btnMinimizeAll", 16, 52}};

// btnAutoControl has one pair per mouse-control state and stays out of kToolbar, so AssignmentsFor
// can choose between its two pairs and VariantIndex returns -1 for it.
constexpr Pair kAutoControlOff{"btnAutoControl", 5, 41};
constexpr Pair kAutoControlOn{"btnAutoControl", 6, 42};

constexpr std::array kFileButtons = {Pair{"btnSetxWallpClear", 8, 44}, Pair{"btnSetxWallpaperOpen", 9, 45},
                                     Pair{"btnSetxAppClear", 8, 44},   Pair{"btnSetxAppOpen", 9, 45},
                                     Pair{"btnSetxAppReload", 7, 43},  Pair{"btnSetxFileOpen", 9, 45},
                                     Pair{"btnSetxFileClear", 8, 44}};

int Pick(const Pair& p, Variant v) { return v == Variant::Light ? p.light : p.dark; }

struct NamedRow {
    const char* skin;
    IconRow row;
};

constexpr IconRow kDefaultRow{};
constexpr auto D = Variant::Dark;
constexpr auto L = Variant::Light;

// Names are compared exactly, so a name that differs only in case or spacing gets just the default
// row; no name appears twice, so at most two rows come back.
const std::array kSkinRows = {
    NamedRow{"Aluminium", {D, 3, 2, D, D, L}},
    NamedRow{"LikeiOS4", {D, 3, 0, D, L, L}},
    NamedRow{"LikeOperaStyle", {D, 3, 0, D, L, L}},
    NamedRow{"WEB", {L, 3, 2, D, D, L}},
    NamedRow{"Office2007 Black", {D, 3, 0, D, L, D}},
    NamedRow{"Cappuccino", {D, 3, 2, D, D, D}},
    NamedRow{"Cold", {D, 3, 2, D, D, D}},
    NamedRow{"WMP11", {D, 3, 2, D, D, D}},
};

}  // namespace

std::vector<IconRow> IconRowsFor(const std::string& skinName) {
    std::vector<IconRow> rows{kDefaultRow};
    for (const auto& r : kSkinRows)
        if (skinName == r.skin) rows.push_back(r.row);
    return rows;
}

// Output order is five arrows, the head image and hot image, eight toolbar images,
// btnAutoControl's image, seven toolbar hot images, its hot image, three hot-only entries, then
// seven file buttons: 34 in all. For example, a Dark toolbar with mouse control on gives
// btnAutoControl image 42.
std::vector<IconAssignment> AssignmentsFor(const IconRow& row, bool mouseControlOn) {
    using S = IconAssignment::Slot;
    std::vector<IconAssignment> out;
    for (const auto& p : kArrows) out.push_back({p.control, S::Image, Pick(p, row.arrows)});
    out.push_back({"btnHead", S::Image, row.headImage});
    out.push_back({"btnHead", S::HotImage, row.headHotImage});
    const Pair& autoControl = mouseControlOn ? kAutoControlOn : kAutoControlOff;
    for (const auto& p : kToolbar) out.push_back({p.control, S::Image, Pick(p, row.toolbar)});
    out.push_back({autoControl.control, S::Image, Pick(autoControl, row.toolbar)});
    for (const auto& p : kToolbar) {
        // btnShutdown's hot picture differs from its normal one; kToolbarHotOnly supplies it (22
        // or 58).
        if (std::string(p.control) == "btnShutdown") continue;
        out.push_back({p.control, S::HotImage, Pick(p, row.toolbarHot)});
    }
    out.push_back({autoControl.control, S::HotImage, Pick(autoControl, row.toolbarHot)});
    for (const auto& p : kToolbarHotOnly) out.push_back({p.control, S::HotImage, Pick(p, row.toolbarHot)});
    for (const auto& p : kFileButtons) out.push_back({p.control, S::Image, Pick(p, row.fileButtons)});
    return out;
}

// Searches the arrows, then the toolbar, then the file buttons, and returns the first match. So
// btnShutdown gives its normal picture (21 or 57), never its hot one, and the hot-only controls
// give -1.
int VariantIndex(const std::string& control, Variant v) {
    for (const auto& p : kArrows)
        if (control == p.control) return Pick(p, v);
    for (const auto& p : kToolbar)
        if (control == p.control) return Pick(p, v);
    for (const auto& p : kFileButtons)
        if (control == p.control) return Pick(p, v);
    return -1;
}

}  // namespace zl::skin
