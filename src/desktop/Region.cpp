/*
 * Keeps an area as a list of non-empty, non-overlapping rectangles, begun from one rectangle (none
 * if it is empty) and cut down by subtracting others.
 */
#include "desktop/Region.h"

#include <algorithm>

namespace zl::desktop {

Region::Region(const platform::Rect& r) {
    if (!r.Empty()) parts_.push_back(r);
}

// Each piece is clipped against the cut: 0,0,10,10 minus 4,4,6,6 leaves 0,0,10,4 above, 0,6,10,10
// below, 0,4,4,6 and 6,4,10,6 beside.
void Region::Subtract(const platform::Rect& cut) {
    if (cut.Empty()) return;
    std::vector<platform::Rect> out;
    out.reserve(parts_.size() + 4);
    for (const auto& p : parts_) {
        const int l = std::max(p.left, cut.left), t = std::max(p.top, cut.top);
        const int r = std::min(p.right, cut.right), b = std::min(p.bottom, cut.bottom);
        if (l >= r || t >= b) {  // no overlap
            out.push_back(p);
            continue;
        }
        // Up to four pieces remain: above, below, left and right of the overlap.
        if (p.top < t) out.push_back({p.left, p.top, p.right, t});
        if (b < p.bottom) out.push_back({p.left, b, p.right, p.bottom});
        if (p.left < l) out.push_back({p.left, t, l, b});
        if (r < p.right) out.push_back({r, t, p.right, b});
    }
    parts_ = std::move(out);
}

}  // namespace zl::desktop
