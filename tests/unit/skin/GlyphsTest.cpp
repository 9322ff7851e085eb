// Contributors: read docs/CONTRIBUTING.md before changing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "skin/Glyphs.h"
#include "skin/IconVariants.h"

using namespace zl::skin;
using ui::ImageListKind;

namespace {

// Every entry the program shows, by the roles of its buttons, menu items, tree and pictures.
const std::set<int> kSmall10Used = {
    0,  1,                                  // btnHead, default row
    2,  3,  4,  5,  6,  11, 12, 15, 21, 22, 27,  // head row and side column, light
    38, 39, 40, 41, 42, 47, 48, 51, 57, 58, 63,  // the same, dark
    7,  8,  9,  43, 44, 45,                 // dialog file buttons
    23, 24, 25, 59, 60, 61,                 // arrow pictures
    10, 13, 14, 16, 50, 52,                 // menu (with 4, 9, 11, 12, 15, 22, 73) and their dark twins
    31,                                     // restore blink
    72, 73,                                 // element states
    74, 75, 76,                             // tree
};
// Indices of the 16-pixel list that are drawn; the variant test below sends btnCleanDesktop and
// btnMinimizeAll to this list, and every other control except btnHead to Small10.
const std::set<int> kIcons16Used = {0, 1, 2, 3, 4, 5, 14, 16, 50, 52};
// btnHead alone draws from the Head list, and only its first four entries are expected to exist.
const std::set<int> kHeadUsed = {0, 1, 2, 3};

// A pixel counts as ink only when its top byte is above 128, so 0x80FFFFFF is not ink but
// 0x81000000 is. A picture made only of faint or transparent pixels therefore fails as blank.
bool HasInk(const ui::Bitmap& b) {
    return std::any_of(b.argb.begin(), b.argb.end(), [](std::uint32_t p) { return (p >> 24) > 128; });
}

}  // namespace

// Each used index must have a description and must render, at all three sizes of its list, a
// square bitmap with some ink.
TEST(Glyphs, EveryUsedEntryIsDrawnAtEachScreenSize) {
    Glyphs glyphs;
    const struct {
        ImageListKind list;
        // A reference is enough here because it points at the namespace-level sets, which outlive
        // the loop.
        const std::set<int>& used;
        int sizes[3];
    } lists[] = {
        {ImageListKind::Small10, kSmall10Used, {10, 13, 15}},
        {ImageListKind::Icons16, kIcons16Used, {16, 20, 24}},
        {ImageListKind::Head, kHeadUsed, {10, 13, 15}},
    };
    for (const auto& l : lists) {
        for (int index : l.used) {
            EXPECT_FALSE(Glyphs::Describe(l.list, index).empty()) << "index " << index;
            for (int size : l.sizes) {
                ui::Bitmap b = glyphs.Image(l.list, index, size);
                // ASSERT stops the test at a wrong width or height, so the buffer-length check
                // below is only reached when size*size is the right count.
                ASSERT_EQ(b.width, size) << "index " << index;
                ASSERT_EQ(b.height, size) << "index " << index;
                // There is one 32-bit pixel per cell, so the buffer length is size*size. For
                // example, 13 gives 169 pixels. The cast avoids a signed/unsigned comparison.
                ASSERT_EQ(b.argb.size(), static_cast<std::size_t>(size * size));
                EXPECT_TRUE(HasInk(b)) << "index " << index << " at " << size << " px is blank";
            }
        }
    }
}

// Each picture index named by any icon row of these skins must render non-empty in the list its
// control draws from.
TEST(Glyphs, EveryVariantIndexTheSkinsUseHasAPicture) {
    Glyphs glyphs;
    for (const auto& skin : {"Aluminium", "XPLuna", "Office2007 Black", "WMP11", "LikeiOS4", "WEB"}) {
        for (const auto& row : IconRowsFor(skin)) {
            for (const auto& a : AssignmentsFor(row, true)) {
                const bool big = a.control == "btnCleanDesktop" || a.control == "btnMinimizeAll";
                const ImageListKind list = a.control == "btnHead" ? ImageListKind::Head
                                           : big                  ? ImageListKind::Icons16
                                                                  : ImageListKind::Small10;
                // Big buttons are checked at 16 px and all others at 10 px.
                EXPECT_FALSE(glyphs.Image(list, a.index, big ? 16 : 10).Empty()) << skin << " " << a.control << " " << a.index;
            }
        }
    }
}

// These cases cover gaps between drawn indices (26 sits between 25 and 27, and 6 and 13 fall
// inside Icons16), one past the last tree entry (77), negatives, the None list, and zero, negative
// or very large sizes. Each one must give an empty bitmap with no pixel storage.
TEST(Glyphs, UnknownIndicesAndSizesGiveEmptyBitmaps) {
    Glyphs glyphs;
    const struct {
        ImageListKind list;
        int index;
        int size;
    } cases[] = {
        {ImageListKind::Small10, -1, 10}, {ImageListKind::Small10, 26, 10},  {ImageListKind::Small10, 77, 10},
        {ImageListKind::Small10, 1000, 13}, {ImageListKind::Icons16, 6, 16},  {ImageListKind::Icons16, 13, 16},
        {ImageListKind::Icons16, -5, 16},  {ImageListKind::Head, 4, 10},     {ImageListKind::None, 0, 10},
        {ImageListKind::Small10, 73, 0},   {ImageListKind::Small10, 73, -3}, {ImageListKind::Icons16, 2, 100000},
    };
    for (const auto& c : cases) {
        ui::Bitmap b = glyphs.Image(c.list, c.index, c.size);
        EXPECT_TRUE(b.Empty()) << "index " << c.index << " size " << c.size;
        EXPECT_TRUE(b.argb.empty());
    }
    // An undrawn index has an empty description, which mirrors the non-empty check made for used
    // indices.
    EXPECT_EQ(Glyphs::Describe(ImageListKind::Small10, 26), "");
}

TEST(Glyphs, StatePicturesAndVariantsAreTellableApart) {
    Glyphs glyphs;
    // Two pictures count as different when their pixel buffers differ anywhere at the same size.
    auto differs = [&](ImageListKind la, int a, ImageListKind lb, int b, int size) {
        return glyphs.Image(la, a, size).argb != glyphs.Image(lb, b, size).argb;
    };
    for (int size : {10, 13, 15}) {
        EXPECT_TRUE(differs(ImageListKind::Small10, 72, ImageListKind::Small10, 73, size));  // hidden / shown
        EXPECT_TRUE(differs(ImageListKind::Small10, 11, ImageListKind::Small10, 31, size));  // restore / blink
        EXPECT_TRUE(differs(ImageListKind::Small10, 47, ImageListKind::Small10, 31, size));
        EXPECT_TRUE(differs(ImageListKind::Small10, 75, ImageListKind::Small10, 76, size));  // collapsed / expanded
        EXPECT_TRUE(differs(ImageListKind::Small10, 5, ImageListKind::Small10, 6, size));    // control off / on
        // Adding 36 to a light index gives its dark twin, for example 2 to 38, 15 to 51 and 23 to
        // 59. These are the pairs listed in kSmall10Used.
        for (int light : {2, 3, 4, 11, 12, 15, 21, 23}) EXPECT_TRUE(differs(ImageListKind::Small10, light, ImageListKind::Small10, light + 36, size));
    }
    for (int size : {16, 20, 24}) {
        EXPECT_TRUE(differs(ImageListKind::Icons16, 2, ImageListKind::Icons16, 14, size));  // normal / hot
        EXPECT_TRUE(differs(ImageListKind::Icons16, 3, ImageListKind::Icons16, 16, size));
        EXPECT_TRUE(differs(ImageListKind::Icons16, 0, ImageListKind::Icons16, 1, size));   // the two languages
    }
}

// Indices must be sorted and must name exactly the entries that draw at the list's design size.
// The scan from -2 to 79 covers both negatives and every Small10 index up to 76.
TEST(Glyphs, TheIndexListMatchesWhatIsDrawn) {
    Glyphs glyphs;
    for (auto list : {ImageListKind::Small10, ImageListKind::Icons16, ImageListKind::Head}) {
        std::vector<int> indices = Glyphs::Indices(list);
        EXPECT_TRUE(std::is_sorted(indices.begin(), indices.end()));
        for (int i = -2; i < 80; ++i) {
            const bool listed = std::find(indices.begin(), indices.end(), i) != indices.end();
            EXPECT_EQ(listed, !glyphs.Image(list, i, Glyphs::DesignSize(list)).Empty()) << i;
        }
    }
}
