/*
 * Scrolls a box's children by moving their Top. position_ records the offset already applied, so
 * the unscrolled content height can be recomputed from where the children now sit.
 */
#include "ui/ScrollBox.h"

#include <algorithm>

#include "ui/Form.h"

namespace ui {

int ScrollBox::ContentHeight() const {
    int bottom = 0;
    if (const Form* f = Owner()) {
        for (const Control* c : f->ChildrenOf(this))
            if (c->Visible()) bottom = std::max(bottom, c->Top() + c->Height());
    }
    // The children already sit position_ higher, so it is added back. Example: a child at Top 60
    // with height 50 after scrolling 40 gives 110 + 40 = 150.
    return bottom + position_;
}

int ScrollBox::Range() const { return std::max(0, ContentHeight() - Height()); }

void ScrollBox::ScrollTo(int position) {
    position = std::clamp(position, 0, Range());
    const int delta = position - position_;
    if (delta == 0) return;
    position_ = position;
    if (Form* f = Owner()) {
        // Every child moves, hidden ones too.
        for (Control* c : f->ChildrenOf(this)) c->SetTop(c->Top() - delta);
    }
    Changed();
}

}  // namespace ui
