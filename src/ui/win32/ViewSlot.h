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
#include "ui/win32/Gdi.h"

namespace ui::win32::detail {

enum class Kind {
    Container,  // a plain parent of other controls
    Panel,
    ScrollBox,  // a panel with a vertical scroll bar over its children
    Label,
    GroupBox,
    Button,
    CheckBox,
    Radio,
    Combo,
    List,
    Edit,
    Spin,
    HotKey,
    Track,
    Progress,
    Lamp,
    ColorSel,
    Tree,
    Pages,
    Sheet,
    Tabs,
};

inline Kind KindOf(const Control& c) {
    if (dynamic_cast<const TabSheet*>(&c)) return Kind::Sheet;
    if (dynamic_cast<const ScrollBox*>(&c)) return Kind::ScrollBox;
    if (dynamic_cast<const Panel*>(&c)) return Kind::Panel;
    if (dynamic_cast<const Label*>(&c)) return Kind::Label;
    if (dynamic_cast<const GroupBox*>(&c)) return Kind::GroupBox;
    if (dynamic_cast<const Button*>(&c)) return Kind::Button;
    if (dynamic_cast<const CheckBox*>(&c)) return Kind::CheckBox;
    if (dynamic_cast<const RadioButton*>(&c)) return Kind::Radio;
    if (dynamic_cast<const ComboBox*>(&c)) return Kind::Combo;
    if (dynamic_cast<const ListBox*>(&c)) return Kind::List;
    if (dynamic_cast<const Edit*>(&c)) return Kind::Edit;
    if (dynamic_cast<const SpinEdit*>(&c)) return Kind::Spin;
    if (dynamic_cast<const HotKeyEdit*>(&c)) return Kind::HotKey;
    if (dynamic_cast<const TrackBar*>(&c)) return Kind::Track;
    if (dynamic_cast<const ProgressBar*>(&c)) return Kind::Progress;
    if (dynamic_cast<const Lamp*>(&c)) return Kind::Lamp;
    if (dynamic_cast<const ColorSelect*>(&c)) return Kind::ColorSel;
    if (dynamic_cast<const TreeView*>(&c)) return Kind::Tree;
    if (dynamic_cast<const PageControl*>(&c)) return Kind::Pages;
    if (dynamic_cast<const TabControl*>(&c)) return Kind::Tabs;
    return Kind::Container;
}

// The tab control styles a page control's tab layout asks for.
inline DWORD PageTabStyle(const PageControl& pc) {
    const bool fixed = pc.TabWidth > 0 || pc.TabHeight > 0;
    return (pc.TabPosition == TabSide::Left ? TCS_VERTICAL | TCS_MULTILINE : 0) | (fixed ? TCS_FIXEDWIDTH : 0);
}

// Whether the window's text is the control's (combo boxes and hot-key fields keep their own).
inline bool HasWindowText(Kind k) { return k != Kind::Combo && k != Kind::HotKey; }

// Windows other controls sit in: they pass their children's notifications on to the view.
inline bool IsContainer(Kind k) {
    return k == Kind::Container || k == Kind::Panel || k == Kind::ScrollBox || k == Kind::GroupBox || k == Kind::Sheet ||
           k == Kind::Pages || k == Kind::Tabs;
}

struct Slot {
    Control* ctl = nullptr;
    Control* parent = nullptr;  // the model's parent the window was put into
    Kind kind = Kind::Container;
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
