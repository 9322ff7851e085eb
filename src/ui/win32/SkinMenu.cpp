#include "ui/win32/SkinMenu.h"

#include <algorithm>

#include "ui/win32/SkinPaint.h"

namespace ui::win32::detail {

namespace {

// Item data of a skinned item: its index + this mark, so that it is never taken for a picture.
constexpr ULONG_PTR kSkinned = 0x5A000000;
constexpr int kGap = 6;

COLORREF Mid(const ThemeLook& l) { return MixColor(l.top, l.bottom, 0.5); }

}  // namespace

SkinMenu::SkinMenu(const Theme& theme) : theme_(theme) {
    NONCLIENTMETRICSW ncm{};
    ncm.cbSize = sizeof(ncm);
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0))
        font_.reset(::CreateFontIndirectW(&ncm.lfMenuFont));
    ground_.reset(::CreateSolidBrush(Mid(theme_.Look(ThemePart::Menu, ThemeState::Normal))));
}

void SkinMenu::Add(MENUITEMINFOW& mii, const std::wstring& text, Bitmap picture, bool checked, bool radio,
                   bool disabled) {
    if (!picture.Empty()) pictureSize_ = std::max(pictureSize_, picture.width);
    items_.push_back(Item{text, std::move(picture), checked, radio, disabled});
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
    if (data <= kSkinned || data > kSkinned + items_.size()) return nullptr;
    return &items_[data - kSkinned - 1];
}

bool SkinMenu::Measure(MEASUREITEMSTRUCT& mi) {
    const Item* item = mi.CtlType == ODT_MENU ? ItemOf(mi.itemData) : nullptr;
    if (!item) return false;
    ScreenDc screen;
    Selected font(screen.Get(), font_ ? font_.get() : ::GetStockObject(DEFAULT_GUI_FONT));
    RECT need{0, 0, 0, 0};
    ::DrawTextW(screen.Get(), item->text.c_str(), static_cast<int>(item->text.size()), &need,
                DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    TEXTMETRICW tm{};
    ::GetTextMetricsW(screen.Get(), &tm);
    const int column = std::max(pictureSize_, static_cast<int>(tm.tmHeight));
    mi.itemWidth = static_cast<UINT>(column + 3 * kGap + (need.right - need.left) + 24);
    mi.itemHeight = static_cast<UINT>(std::max(static_cast<int>(tm.tmHeight) + 6, pictureSize_ + 4));
    return true;
}

bool SkinMenu::Draw(const DRAWITEMSTRUCT& di) {
    const Item* item = di.CtlType == ODT_MENU ? ItemOf(di.itemData) : nullptr;
    if (!item) return false;
    HDC dc = di.hDC;
    RECT r = di.rcItem;
    const bool disabled = item->disabled || (di.itemState & (ODS_GRAYED | ODS_DISABLED));
    const bool hot = (di.itemState & ODS_SELECTED) && !disabled;
    ::FillRect(dc, &r, ground_.get());
    const ThemeLook look = theme_.Look(ThemePart::Menu, disabled ? ThemeState::Disabled : hot ? ThemeState::Hot : ThemeState::Normal);
    if (hot) {
        RECT band = r;
        ::InflateRect(&band, -2, -1);
        FillFace(dc, band, look, Finish::Gradient, std::min(theme_.Radius(ThemePart::Menu), 3), band.top);
        FrameFace(dc, band, look.border, std::min(theme_.Radius(ThemePart::Menu), 3));
    }
    Selected font(dc, font_ ? font_.get() : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW tm{};
    ::GetTextMetricsW(dc, &tm);
    const int column = std::max(pictureSize_, static_cast<int>(tm.tmHeight));
    RECT mark{r.left + kGap, r.top + (r.bottom - r.top - column) / 2, r.left + kGap + column,
              r.top + (r.bottom - r.top - column) / 2 + column};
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
    const auto tab = item->text.find(L'\t');
    RECT tr{mark.right + kGap, r.top, r.right - 18, r.bottom};
    DrawTextIn(dc, item->text.substr(0, tab), tr, look.text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (tab != std::wstring::npos)
        DrawTextIn(dc, item->text.substr(tab + 1), tr, look.text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    return true;
}

}  // namespace ui::win32::detail
