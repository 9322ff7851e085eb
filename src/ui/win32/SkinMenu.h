// Popup menus in the skin: every item is drawn by its owner (ground, highlight, picture or check
// mark, text and shortcut) and the menu's own ground takes the skin's menu colour. Internal to
// ui/win32.
#pragma once

#include <string>
#include <vector>

#include "ui/Theme.h"
#include "ui/win32/Gdi.h"

namespace ui::win32::detail {

class SkinMenu {
public:
    explicit SkinMenu(const Theme& theme);

    // Makes the item owner-drawn: sets its type and data in `mii`.
    void Add(MENUITEMINFOW& mii, const std::wstring& text, Bitmap picture, bool checked, bool radio, bool disabled);
    // The skin's menu ground for the menu and its submenus.
    void ApplyBackground(HMENU menu);
    bool Measure(MEASUREITEMSTRUCT& mi);
    bool Draw(const DRAWITEMSTRUCT& di);

private:
    struct Item {
        std::wstring text;
        Bitmap picture;
        bool checked = false;
        bool radio = false;
        bool disabled = false;
    };
    const Item* ItemOf(ULONG_PTR data) const;

    const Theme& theme_;
    std::vector<Item> items_;
    UniqueFont font_;
    UniqueBrush ground_;
    int pictureSize_ = 0;
};

}  // namespace ui::win32::detail
