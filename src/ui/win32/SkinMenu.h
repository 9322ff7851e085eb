// Popup menus in the skin: every item, separators included, is drawn by its owner (ground,
// highlight, picture or check mark, text, shortcut and submenu arrow), the menu's own ground takes
// the skin's menu colour, and the menu windows' outlines are painted over in the skin, so that none
// of the system's colours shows inside an open menu. Internal to ui/win32.
#pragma once

#include <string>
#include <vector>

#include "ui/Theme.h"
#include "ui/win32/Gdi.h"

namespace ui::win32::detail {

class SkinMenu {
public:
    explicit SkinMenu(const Theme& theme);
    // Gives the menu windows still open their own painting back.
    ~SkinMenu();
    SkinMenu(const SkinMenu&) = delete;
    SkinMenu& operator=(const SkinMenu&) = delete;

    // Makes the item owner-drawn: sets its type and data in `mii`.
    void Add(MENUITEMINFOW& mii, const std::wstring& text, Bitmap picture, bool checked, bool radio, bool disabled,
             bool submenu);
    // Makes a separator owner-drawn (`mii` carries MFT_SEPARATOR).
    void AddSeparator(MENUITEMINFOW& mii);
    // The skin's menu ground for the menu and its submenus.
    void ApplyBackground(HMENU menu);
    bool Measure(MEASUREITEMSTRUCT& mi);
    bool Draw(const DRAWITEMSTRUCT& di);
    // Takes over the outline of this thread's open menu windows not yet skinned. Called while the
    // menu loop runs (an item drawn, the loop idle): each submenu opens a window of its own.
    void AdoptMenuWindows();

private:
    struct Item {
        std::wstring text;
        Bitmap picture;
        bool checked = false;
        bool radio = false;
        bool disabled = false;
        bool submenu = false;
        bool separator = false;
    };
    const Item* ItemOf(ULONG_PTR data) const;
    void DrawSeparator(HDC dc, const RECT& r);
    static BOOL CALLBACK AdoptProc(HWND h, LPARAM self);
    static LRESULT CALLBACK FrameProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR ref);
    // Paints the outline of menu window `h` on `dc`, a DC of the whole window.
    void PaintFrame(HWND h, HDC dc);
    void Release(HWND h);

    const Theme& theme_;
    std::vector<Item> items_;
    std::vector<HWND> windows_;  // menu windows whose outline this menu paints
    UniqueFont font_;
    UniqueBrush ground_;
    UniqueBrush border_;
    int pictureSize_ = 0;
};

}  // namespace ui::win32::detail
