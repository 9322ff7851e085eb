/*
 * Paints the skin's faces, outlines, marks and text with plain GDI calls. FillFace walks a
 * rectangle one pixel row at a time: FaceColor picks each row's colour from the look's top and
 * bottom colours and the finish, CornerInset narrows the row to round the corners, and FillRow
 * fills it. FrameFace draws the matching outline with a hollow brush, so it can go over a filled
 * face, and PaintFace does the two in that order. The mark and text helpers set the DC's pen,
 * brush and text colours for one shape each.
 */
#include "ui/win32/SkinPaint.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

#include "ui/win32/Gdi.h"

namespace ui::win32::detail {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A steady pseudo-random value in -1..1 for a row: the same row always gets the same streak.
double Streak(int y) {
    // Multiplies and shifts the row's bits so that neighbouring rows get unrelated values. v %
    // 1000 is 0..999, and /500 - 1 maps it to -1.0..0.998.
    auto v = static_cast<unsigned>(y) * 2654435761u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return static_cast<double>(v % 1000u) / 500.0 - 1.0;
}

// Fills the one-pixel row [left, right) with c. ExtTextOutW with ETO_OPAQUE and no text paints
// only the rectangle in the background colour, which is why that colour is set first. An empty or
// reversed span draws nothing.
void FillRow(HDC dc, int left, int right, int y, COLORREF c) {
    if (right <= left) return;
    RECT row{left, y, right, y + 1};
    ::SetBkColor(dc, c);
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &row, nullptr, 0, nullptr);
}

// How far a rounded corner pulls row `y` (0 .. height-1) in from the side.
int CornerInset(int y, int height, int radius) {
    if (radius <= 0) return 0;
    // Counts rows from the nearer of the top and bottom edges, so both ends of the face round
    // alike.
    const int fromEdge = std::min(y, height - 1 - y);
    if (fromEdge >= radius) return 0;
    // Samples the circle at the middle of the row (the 0.5) and returns how far the arc lies
    // inside the side. Example, radius 4: row 0 gives dy 3.5, sqrt(16 - 12.25) = 1.94, inset
    // lround(2.06) = 2; row 3 gives dy 0.5, sqrt(15.75) = 3.97, inset 0.
    const double dy = radius - fromEdge - 0.5;
    return static_cast<int>(std::lround(radius - std::sqrt(std::max(0.0, radius * radius - dy * dy))));
}

}  // namespace

COLORREF MixColor(COLORREF a, COLORREF b, double t) {
    // Clamping keeps out-of-range weights at a or b instead of letting a channel wrap past the
    // BYTE. Each channel is interpolated and rounded: mixing 0 and 255 at 0.5 gives lround(127.5)
    // = 128.
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [t](int x, int y) { return static_cast<BYTE>(std::lround(x + (y - x) * t)); };
    return RGB(ch(GetRValue(a), GetRValue(b)), ch(GetGValue(a), GetGValue(b)), ch(GetBValue(a), GetBValue(b)));
}

COLORREF FaceColor(const ThemeLook& look, Finish finish, int y, int height, int streakY) {
    // t runs from 0 at the top row to 1 at the bottom; a one-row face uses 0. Flat takes the
    // midpoint colour on every row, and the other finishes follow the gradient.
    const double t = height > 1 ? static_cast<double>(y) / (height - 1) : 0.0;
    const COLORREF base = MixColor(look.top, look.bottom, finish == Finish::Flat ? 0.5 : t);
    switch (finish) {
        case Finish::Gradient:
        case Finish::Flat:
            return base;
        case Finish::Glossy:
            // A bright cap over the upper half, a crisp edge at the middle, a little light at the foot.
            if (t < 0.5) return MixColor(base, kWhite, 0.42 - 0.3 * t);
            // In the last 12% of rows the foot lightens up to 18% white ((1 - 0.88) * 1.5 at t =
            // 1). The rows between darken by 3%, so the cap, still 27% white just above the
            // middle, ends in a sharp step.
            return t > 0.88 ? MixColor(base, kWhite, (t - 0.88) * 1.5) : MixColor(base, kBlack, 0.03);
        case Finish::Brushed: {
            // One streak per row plus one shared by each run of three rows gives at most about
            // 6.5% toward white or black. streakY, not y, keeps the pattern fixed to the surface.
            const double s = Streak(streakY) * 0.045 + Streak(streakY / 3 + 7919) * 0.02;
            return s >= 0 ? MixColor(base, kWhite, s) : MixColor(base, kBlack, -s);
        }
        case Finish::Glass:
            // White fades from 30% at the top to nothing at 45% of the height; below that the
            // plain gradient shows.
            return t < 0.45 ? MixColor(base, kWhite, 0.3 * (1 - t / 0.45)) : base;
    }
    return base;
}

void FillFace(HDC dc, const RECT& r, const ThemeLook& look, Finish finish, int radius, int origin) {
    const int h = static_cast<int>(r.bottom - r.top);
    if (h <= 0 || r.right <= r.left) return;
    // The radius is capped at half the width and half the height, so opposite corners never
    // overlap: a 10-row face asked for radius 8 gets 5.
    radius = std::min({radius, static_cast<int>(r.right - r.left) / 2, h / 2});
    // FillRow changes the background colour on every row, so the caller's colour is saved here and
    // put back after the loop.
    const COLORREF oldBk = ::GetBkColor(dc);
    for (int y = 0; y < h; ++y) {
        const int inset = CornerInset(y, h, radius);
        // The streak row is measured from origin, so faces drawn with the same origin share one
        // streak pattern.
        FillRow(dc, static_cast<int>(r.left) + inset, static_cast<int>(r.right) - inset, static_cast<int>(r.top) + y,
                FaceColor(look, finish, y, h, static_cast<int>(r.top) + y - origin));
    }
    ::SetBkColor(dc, oldBk);
}

void FrameFace(HDC dc, const RECT& r, COLORREF colour, int radius) {
    // Needs at least 2x2 pixels. The radius is capped as in FillFace, so the outline follows the
    // filled corners.
    if (r.right - r.left < 2 || r.bottom - r.top < 2) return;
    radius = std::min({radius, static_cast<int>(r.right - r.left) / 2, static_cast<int>(r.bottom - r.top) / 2});
    // The recoloured DC pen draws the line, and the hollow brush leaves the inside as FillFace
    // painted it.
    Selected pen(dc, ::GetStockObject(DC_PEN));
    Selected brush(dc, ::GetStockObject(NULL_BRUSH));
    const COLORREF old = ::SetDCPenColor(dc, colour);
    if (radius > 0) {
        ::RoundRect(dc, r.left, r.top, r.right, r.bottom, radius * 2, radius * 2);
    } else {
        ::Rectangle(dc, r.left, r.top, r.right, r.bottom);
    }
    ::SetDCPenColor(dc, old);
}

void PaintFace(HDC dc, const RECT& r, const ThemeLook& look, Finish finish, int radius) {
    // The origin is the face's own top, so its streaks start at its first row.
    FillFace(dc, r, look, finish, radius, r.top);
    FrameFace(dc, r, look.border, radius);
}

void DrawCheckMark(HDC dc, const RECT& box, COLORREF colour) {
    const int w = static_cast<int>(box.right - box.left), h = static_cast<int>(box.bottom - box.top);
    // The stroke widens with the box: a sixth of its width, but never under 2 pixels.
    const int pw = std::max(2, w / 6);
    std::unique_ptr<std::remove_pointer_t<HPEN>, GdiDeleter> pen(::CreatePen(PS_SOLID, pw, colour));
    // Declared after the pen, so this guard is destroyed before the pen is.
    Selected sel(dc, pen.get());
    // A two-stroke tick. In a 15x15 box the points are (3,7), (6,10) and (12,3) from the corner.
    POINT pts[3] = {{box.left + w / 5, box.top + h / 2},
                    {box.left + w * 2 / 5, box.top + h * 7 / 10},
                    {box.left + w * 4 / 5, box.top + h / 4}};
    ::Polyline(dc, pts, 3);
}

void DrawDot(HDC dc, const RECT& box, COLORREF colour) {
    const int w = static_cast<int>(box.right - box.left), h = static_cast<int>(box.bottom - box.top);
    // The diameter is half the smaller side, at least 3, and the dot is centred: a 15x13 box gives
    // d 6 at (4,3).
    const int d = std::max(3, std::min(w, h) / 2);
    const int x = box.left + (w - d) / 2, y = box.top + (h - d) / 2;
    Selected pen(dc, ::GetStockObject(DC_PEN));
    Selected brush(dc, ::GetStockObject(DC_BRUSH));
    ::SetDCPenColor(dc, colour);
    ::SetDCBrushColor(dc, colour);
    ::Ellipse(dc, x, y, x + d, y + d);
}

void DrawArrowDown(HDC dc, const RECT& r, COLORREF colour) { DrawArrow(dc, r, colour, Arrow::Down); }

void DrawArrow(HDC dc, const RECT& r, COLORREF colour, Arrow way) {
    const int cx = static_cast<int>(r.left + r.right) / 2, cy = static_cast<int>(r.top + r.bottom) / 2;
    // s is a fifth of the smaller side, at least 2. The triangle's base is about 2s wide and its
    // point about s from the base.
    const int s = std::max(2, static_cast<int>(std::min(r.right - r.left, r.bottom - r.top)) / 5);
    POINT pts[3];
    switch (way) {
        case Arrow::Up:
            pts[0] = {cx - s, cy + s / 2};
            pts[1] = {cx + s, cy + s / 2};
            pts[2] = {cx, cy - s / 2 - 1};
            break;
        case Arrow::Down:
            pts[0] = {cx - s, cy - s / 2};
            pts[1] = {cx + s + 1, cy - s / 2};
            pts[2] = {cx, cy + s / 2 + 1};
            break;
        case Arrow::Right:
            pts[0] = {cx - s / 2, cy - s};
            pts[1] = {cx - s / 2, cy + s};
            pts[2] = {cx + s / 2 + 1, cy};
            break;
    }
    Selected pen(dc, ::GetStockObject(DC_PEN));
    Selected brush(dc, ::GetStockObject(DC_BRUSH));
    ::SetDCPenColor(dc, colour);
    ::SetDCBrushColor(dc, colour);
    ::Polygon(dc, pts, 3);
}

void DrawTextIn(HDC dc, const std::wstring& text, RECT r, COLORREF colour, UINT format) {
    // Empty text draws nothing. DT_NOPREFIX is always added, so "&" prints as itself. The
    // background mode and text colour are restored afterwards.
    if (text.empty()) return;
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF old = ::SetTextColor(dc, colour);
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_NOPREFIX);
    ::SetTextColor(dc, old);
    ::SetBkMode(dc, oldMode);
}

}  // namespace ui::win32::detail
