/*
 * Owner-draws popup menu items in the theme's colours and repaints the outline of the thread's
 * menu windows. Add and AddSeparator record an item and mark its MENUITEMINFO as owner-drawn, with
 * item data that encodes the item's position plus a mark. Measure and Draw map that data back
 * through ItemOf and leave any other item to the caller. ApplyBackground gives the menu and its
 * submenus the ground brush. AdoptMenuWindows subclasses the menu windows so their outline is
 * drawn over the system's after every paint. A subclass is removed when its window is destroyed,
 * or by the destructor for those still alive.
 */
#include "ui/win32/SkinMenu.h"

#include <algorithm>
#include <string_view>

#include "ui/win32/SkinPaint.h"

namespace ui::win32::detail {

namespace {

// Item data of a skinned item: its index + this mark, so that it is never taken for a picture.
constexpr ULONG_PTR kSkinned = 0x5A000000;
constexpr int kGap = 6;
constexpr int kSeparatorHeight = 7;
// Room at an item's right end for the submenu arrow.
constexpr int kArrowWidth = 16;
constexpr UINT_PTR kFrameSubclass = 0x7A4E;
// Where a menu window has no frame of its own (Wine), the system draws its raised edge over the
// client area's outer two pixels.
constexpr int kClientEdge = 2;

// The middle of a look's two colours; the menu ground and its brush use it.
COLORREF Mid(const ThemeLook& l) { return MixColor(l.top, l.bottom, 0.5); }

bool IsMenuWindow(HWND h) {
    // Sixteen characters hold the system's menu window class name; a longer name is cut short and
    // so never matches.
    wchar_t cls[16] = {};
    return ::GetClassNameW(h, cls, 16) > 0 && std::wstring_view(cls) == L"#32768";
}

}  // namespace

// Font and brushes are made once for all items; a missing font falls back to the stock GUI font
// where used.
SkinMenu::SkinMenu(const Theme& theme) : theme_(theme) {
    NONCLIENTMETRICSW ncm{};
    ncm.cbSize = sizeof(ncm);
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0))
        font_.reset(::CreateFontIndirectW(&ncm.lfMenuFont));
    const ThemeLook look = theme_.Look(ThemePart::Menu, ThemeState::Normal);
    ground_.reset(::CreateSolidBrush(Mid(look)));
    border_.reset(::CreateSolidBrush(look.border));
}

SkinMenu::~SkinMenu() {
    // Windows destroyed already are skipped; they removed their subclass on WM_NCDESTROY.
    for (HWND w : windows_)
        if (::IsWindow(w)) cc::RemoveWindowSubclass(w, &FrameProc, kFrameSubclass);
}

void SkinMenu::Add(MENUITEMINFOW& mii, const std::wstring& text, Bitmap picture, bool checked, bool radio,
                   bool disabled, bool submenu) {
    // The widest picture sets the picture column for every item.
    if (!picture.Empty()) pictureSize_ = std::max(pictureSize_, picture.width);
    items_.push_back(Item{text, std::move(picture), checked, radio, disabled, submenu, false});
    mii.fMask |= MIIM_FTYPE | MIIM_DATA;
    mii.fType |= MFT_OWNERDRAW;
    // The count is taken after the push, so the first item gets kSkinned + 1 and the data never
    // equals kSkinned itself; the third gets kSkinned + 3.
    mii.dwItemData = kSkinned + items_.size();
}

void SkinMenu::AddSeparator(MENUITEMINFOW& mii) {
    Item item;
    item.separator = true;
    items_.push_back(std::move(item));
    mii.fMask |= MIIM_FTYPE | MIIM_DATA;
    mii.fType |= MFT_OWNERDRAW;
    mii.dwItemData = kSkinned + items_.size();
}

void SkinMenu::ApplyBackground(HMENU menu) {
    MENUINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = MIM_BACKGROUND | MIM_APPLYTOSUBMENUS;
    info.hbrBack = ground_.get();
    ::SetMenuInfo(menu, &info);
}

const SkinMenu::Item* SkinMenu::ItemOf(ULONG_PTR data) const {
    // Only values from kSkinned + 1 to kSkinned + count are accepted; kSkinned + 3 maps to index
    // 2, and anything else, such as 0, gives nullptr.
    if (data <= kSkinned || data > kSkinned + items_.size()) return nullptr;
    return &items_[data - kSkinned - 1];
}

bool SkinMenu::Measure(MEASUREITEMSTRUCT& mi) {
    const Item* item = mi.CtlType == ODT_MENU ? ItemOf(mi.itemData) : nullptr;
    if (!item) return false;
    if (item->separator) {
        // The width of 1 leaves the menu's width to its other items.
        mi.itemWidth = 1;
        mi.itemHeight = kSeparatorHeight;
        return true;
    }
    ScreenDc screen;
    Selected font(screen.Get(), font_ ? font_.get() : ::GetStockObject(DEFAULT_GUI_FONT));
    RECT need{0, 0, 0, 0};
    ::DrawTextW(screen.Get(), item->text.c_str(), static_cast<int>(item->text.size()), &need,
                DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    TEXTMETRICW tm{};
    ::GetTextMetricsW(screen.Get(), &tm);
    // Example: a 16-pixel picture and a 13-pixel font height give a 16-pixel column.
    const int column = std::max(pictureSize_, static_cast<int>(tm.tmHeight));
    // Picture column, three gaps, text width, arrow room and 8 spare pixels: 16 + 18 + 60 + 16 + 8
    // = 118 for 60 pixels of text.
    mi.itemWidth = static_cast<UINT>(column + 3 * kGap + (need.right - need.left) + kArrowWidth + 8);
    // Taller of text plus 6 and picture plus 4: 13 + 6 = 19 against 16 + 4 = 20 gives 20.
    mi.itemHeight = static_cast<UINT>(std::max(static_cast<int>(tm.tmHeight) + 6, pictureSize_ + 4));
    return true;
}

bool SkinMenu::Draw(const DRAWITEMSTRUCT& di) {
    const Item* item = di.CtlType == ODT_MENU ? ItemOf(di.itemData) : nullptr;
    if (!item) return false;
    HDC dc = di.hDC;
    RECT r = di.rcItem;
    if (item->separator) {
        DrawSeparator(dc, r);
        return true;
    }
    // Disabled either as recorded or by the state the system reports now; a disabled item never
    // shows as hot.
    const bool disabled = item->disabled || (di.itemState & (ODS_GRAYED | ODS_DISABLED));
    const bool hot = (di.itemState & ODS_SELECTED) && !disabled;
    ::FillRect(dc, &r, ground_.get());
    const ThemeLook look = theme_.Look(ThemePart::Menu, disabled ? ThemeState::Disabled : hot ? ThemeState::Hot : ThemeState::Normal);
    if (hot) {
        RECT band = r;
        ::InflateRect(&band, -2, -1);
        // The highlight band is inset 2 pixels at the sides and 1 at top and bottom, with the
        // theme's radius capped at 3.
        FillFace(dc, band, look, Finish::Gradient, std::min(theme_.Radius(ThemePart::Menu), 3), band.top);
        FrameFace(dc, band, look.border, std::min(theme_.Radius(ThemePart::Menu), 3));
    }
    Selected font(dc, font_ ? font_.get() : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW tm{};
    ::GetTextMetricsW(dc, &tm);
    const int column = std::max(pictureSize_, static_cast<int>(tm.tmHeight));
    RECT mark{r.left + kGap, r.top + (r.bottom - r.top - column) / 2, r.left + kGap + column,
              r.top + (r.bottom - r.top - column) / 2 + column};
    // A picture takes the column's place, so a checked item with a picture shows no check mark.
    if (!item->picture.Empty()) {
        DrawBitmap(dc, item->picture, mark.left + (column - item->picture.width) / 2,
                   r.top + (r.bottom - r.top - item->picture.height) / 2, disabled ? 110 : 255);
    } else if (item->checked) {
        if (item->radio) {
            DrawDot(dc, mark, look.text);
        } else {
            DrawCheckMark(dc, mark, look.text);
        }
    }
    // Text after a tab is drawn right-aligned in the same rectangle, the shortcut column.
    const auto tab = item->text.find(L'\t');
    // The text stops before the arrow room at the right end.
    RECT tr{mark.right + kGap, r.top, r.right - kArrowWidth - 2, r.bottom};
    DrawTextIn(dc, item->text.substr(0, tab), tr, look.text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (tab != std::wstring::npos)
        DrawTextIn(dc, item->text.substr(tab + 1), tr, look.text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    if (item->submenu) {
        RECT arrow{r.right - kArrowWidth, r.top, r.right - 2, r.bottom};
        DrawArrow(dc, arrow, look.text, Arrow::Right);
        // The system draws its own arrow on this DC right after this message: the item is finished,
        // so it is taken out of the DC's clipping region.
        ::ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    return true;
}

void SkinMenu::DrawSeparator(HDC dc, const RECT& r) {
    ::FillRect(dc, &r, ground_.get());
    // A 1-pixel line in the border colour across the middle, inset by kGap at both ends.
    const LONG y = (r.top + r.bottom) / 2;
    RECT line{r.left + kGap, y, r.right - kGap, y + 1};
    ::FillRect(dc, &line, border_.get());
}

// ---- the menu windows' outline ----

void SkinMenu::AdoptMenuWindows() {
    ::EnumThreadWindows(::GetCurrentThreadId(), &AdoptProc, reinterpret_cast<LPARAM>(this));
}

BOOL CALLBACK SkinMenu::AdoptProc(HWND h, LPARAM self) {
    auto& menu = *reinterpret_cast<SkinMenu*>(self);
    // Returning TRUE keeps the enumeration going; windows already subclassed and those of other
    // classes are passed over.
    if (std::find(menu.windows_.begin(), menu.windows_.end(), h) != menu.windows_.end() || !IsMenuWindow(h))
        return TRUE;
    // The SkinMenu travels as the subclass's reference data, which FrameProc reads back.
    if (cc::SetWindowSubclass(h, &FrameProc, kFrameSubclass, reinterpret_cast<DWORD_PTR>(&menu))) {
        menu.windows_.push_back(h);
        // The window may have painted its outline already.
        WindowDc dc(h);
        if (dc.Get()) menu.PaintFrame(h, dc.Get());
    }
    return TRUE;
}

void SkinMenu::Release(HWND h) {
    cc::RemoveWindowSubclass(h, &FrameProc, kFrameSubclass);
    // The window is dropped from the list, so the destructor does not touch it again.
    windows_.erase(std::remove(windows_.begin(), windows_.end(), h), windows_.end());
}

LRESULT CALLBACK SkinMenu::FrameProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
    auto& menu = *reinterpret_cast<SkinMenu*>(ref);
    switch (msg) {
        case WM_NCDESTROY:
            menu.Release(h);
            return cc::DefSubclassProc(h, msg, wp, lp);
        case WM_NCPAINT:
        case WM_PAINT: {
            // The system paints its outline in one or the other (a frame, or an edge in the client area).
            const LRESULT result = cc::DefSubclassProc(h, msg, wp, lp);
            WindowDc dc(h);
            if (dc.Get()) menu.PaintFrame(h, dc.Get());
            return result;
        }
        case WM_PRINT: {
            // The picture the opening animation shows.
            const LRESULT result = cc::DefSubclassProc(h, msg, wp, lp);
            // For WM_PRINT, wp carries the DC; the outline is added only when the non-client part
            // was asked for.
            if ((lp & PRF_NONCLIENT) && wp) menu.PaintFrame(h, reinterpret_cast<HDC>(wp));
            return result;
        }
        default:
            return cc::DefSubclassProc(h, msg, wp, lp);
    }
}

void SkinMenu::PaintFrame(HWND h, HDC dc) {
    RECT window{}, client{};
    if (!FrameRects(h, window, client)) return;
    RECT inner = client;
    // Without a frame of its own, the system's edge lies in the client area's outer kClientEdge
    // pixels, so the kept-out rectangle shrinks by that much.
    if (::EqualRect(&client, &window)) ::InflateRect(&inner, -kClientEdge, -kClientEdge);
    if (inner.right <= inner.left || inner.bottom <= inner.top) return;
    // Saving the DC and clipping out the inside limits the fill and the 1-pixel border to the
    // outline band.
    const int saved = ::SaveDC(dc);
    ::ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
    ::FillRect(dc, &window, ground_.get());
    ::FrameRect(dc, &window, border_.get());
    ::RestoreDC(dc, saved);
}

}  // namespace ui::win32::detail
