// What the Win32 view keeps for each control: its kind, its windows and what was last put into them.
// Shared by the view and the skin painter. Internal to ui/win32.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/Controls.h"
#include "ui/ScrollBox.h"
#include "ui/win32/ControlKinds.h"
#include "ui/win32/Gdi.h"

namespace ui::win32::detail {

// The tab control styles a page control's tab layout asks for.
inline DWORD PageTabStyle(const PageControl& pc) {
    const bool fixed = pc.TabWidth > 0 || pc.TabHeight > 0;
    return (pc.TabPosition == TabSide::Left ? TCS_VERTICAL | TCS_MULTILINE : 0) | (fixed ? TCS_FIXEDWIDTH : 0);
}

struct Slot {
    Control* ctl = nullptr;
    Control* parent = nullptr;  // the model's parent the window was put into
    const ControlKind* kind = nullptr;  // chosen when the window is made (KindFor)
    HWND hwnd = nullptr;
    HWND buddy = nullptr;  // the up-down arrows of a spin edit
    int id = 0;
    bool tracking = false;  // TrackMouseEvent asked for the leave
    bool hot = false;       // the pointer is over it
    int hotTab = -1;        // pages: the page whose tab the pointer is on
    bool ownerDrawn = false;
    bool held = false;  // made hidden, shown by whoever made it (see Create)
    std::wstring text;  // the window text as the view last set it
    int caretToEnd = 0;  // edit: the caret requests already carried out
    // Tree: what the items were built from, and the items by node index.
    std::vector<std::tuple<std::string, int>> builtNodes;
    std::vector<HTREEITEM> items;
    UniqueImageList images;
    std::map<int, int> imageSlots;  // list index -> image-list position
    // Tab rows: the page (or tab) each tab stands for, and its text.
    std::vector<int> tabPages;
    std::vector<std::wstring> tabTexts;
    std::pair<int, int> tabSize;  // fixed tabs: the size last given
    // Combo box items as last put into the window.
    std::vector<std::string> comboItems;
    // A font of the control's own (height, weight) and the brush of its own background colour.
    UniqueFont font;
    int fontHeight = 0;
    bool fontBold = false;
    bool fontUnderline = false;
    UniqueBrush back;
    platform::Color backColor = Control::kDefaultColor;
};

}  // namespace ui::win32::detail
