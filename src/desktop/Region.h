// A region as a set of disjoint rectangles; enough to tell whether windows above cover a window.
#pragma once

#include <vector>

#include "platform/Types.h"

namespace zl::desktop {

class Region {
public:
    explicit Region(const platform::Rect& r);
    void Subtract(const platform::Rect& r);
    bool Empty() const { return parts_.empty(); }
    const std::vector<platform::Rect>& Parts() const { return parts_; }

private:
    std::vector<platform::Rect> parts_;
};

}  // namespace zl::desktop
