// A panel whose children may reach below its bottom edge: it then has a vertical scroll bar, and the
// bar and the mouse wheel scroll the children. Scrolling moves the children up (their Top), as the
// toolkit's scroll box does, so that what the view shows follows the model alone.
#pragma once

#include "ui/Controls.h"

namespace ui {

class ScrollBox : public Panel {
public:
    using Panel::Panel;
    const char* ClassName() const override { return "TScrollBox"; }

    // How far the children are scrolled up, in pixels (0: the top of the content shows).
    int Position() const { return position_; }
    // The height of the content: the lowest bottom edge of the visible children, unscrolled.
    int ContentHeight() const;
    // The largest position: how far the content reaches below the box.
    int Range() const;
    // Scrolls to a position, kept within 0..Range(), by moving the children.
    void ScrollTo(int position);
    void ScrollBy(int delta) { ScrollTo(position_ + delta); }

    // What one step of the bar's arrows scrolls, and what one notch of the wheel does.
    static constexpr int kLineStep = 8;
    static constexpr int kWheelLines = 3;
    // The user turned the wheel by `notches` (positive: away from the user, which scrolls up).
    void UserWheel(int notches) { ScrollBy(-notches * kWheelLines * kLineStep); }

private:
    int position_ = 0;
};

}  // namespace ui
