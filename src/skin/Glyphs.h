// The program's pictures, drawn in code at the size the screen needs: every entry of the 10 x 10 list,
// the 16 x 16 list and the head button's marks that the program shows. Which index shows what is
// tabled at the top of Glyphs.cpp.
#pragma once

#include <string>
#include <vector>

#include "ui/Images.h"

namespace zl::skin {

class Glyphs final : public ui::ImageSource {
public:
    // The entry drawn at `pixelSize` x `pixelSize`; an index the list does not have gives an empty
    // bitmap, and so does a size below one pixel.
    ui::Bitmap Image(ui::ImageListKind list, int index, int pixelSize) const override;

    // What the program shows with an entry (for tools and tests); empty for an index the list lacks.
    static std::string Describe(ui::ImageListKind list, int index);
    // Every index of a list that has a picture, ascending.
    static std::vector<int> Indices(ui::ImageListKind list);
    // The size a list is designed for at 96 dpi (10 or 16).
    static int DesignSize(ui::ImageListKind list);
};

}  // namespace zl::skin
