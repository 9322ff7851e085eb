// Image lists as the controls use them: a list and an index. The pictures come from an ImageSource
// (drawn by the program itself at the size the screen needs); views render what it returns.
#pragma once

#include <cstdint>
#include <vector>

namespace ui {

enum class ImageListKind {
    None,
    Small10,  // the 10 x 10 list: element states, menu images, tree images, head row, side column
    Icons16,  // the 16 x 16 list: clean desktop, minimise all, colour overlay, advanced, language marks
    Head,     // the head button's mark: 0 hot / 1 normal (light set), 2 hot / 3 normal (dark set)
};

// Straight (not premultiplied) 0xAARRGGBB pixels, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
    bool Empty() const { return width <= 0 || height <= 0; }
};

class ImageSource {
public:
    virtual ~ImageSource() = default;
    // The picture of entry `index` of a list at `pixelSize` (10 or 16 at 96 dpi, larger when scaled).
    // An index the list does not have gives an empty bitmap.
    virtual Bitmap Image(ImageListKind list, int index, int pixelSize) const = 0;
};

}  // namespace ui
