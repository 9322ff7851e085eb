// The program's pictures. One flat style: solid rounded shapes and round-capped strokes, no outlines or
// shading, a small set of colours with one meaning each (blue: navigation and information, green: on
// and restore, red: closing and power, amber: attention and folders, teal: cleaning, slate: neutral
// frames). The light set is coloured and mid-toned, so it reads on light faces and dark menus alike;
// the dark set draws the same shapes in deep charcoal for bright, metallic or busy skins (hot pictures
// keep their colour so hovering still shows), with a faint light rim that keeps an edge on dark
// grounds and vanishes on light ones. Pictures are drawn
// on a 10-unit grid (16 for the 16 x 16 list) and scaled to the requested size; horizontal and vertical
// strokes snap to whole pixels so they stay sharp at 10, 13 and 15 (16, 20 and 24) pixels.
//
// 10 x 10 list (menu items, element buttons, head row, side column, dialog and about box pictures):
//
//  idx  light/dark  picture                              shown by
//   0   -           head mark, hot                       btnHead hot image (default row)
//   1   -           head mark                            btnHead image (default row)
//   2   38          arrow down into a tray               btnTray
//   3   39          three bars                           btnPopupMenu
//   4   40          "i" on a round badge                 btnInfo, menu "About zephLoom"
//   5   41          hollow pointer (mouse-over off)      btnAutoControl, control off
//   6   42          solid pointer (mouse-over on)        btnAutoControl, control on
//   7   43          clockwise circular arrow             btnSetxAppReload
//   8   44          "x" on a round badge                 btnSetxWallpClear, btnSetxAppClear, btnSetxFileClear
//   9   45          open folder                          btnSetxWallpaperOpen, btnSetxAppOpen, btnSetxFileOpen;
//                                                        menu "Sets"
//  10   -           bold "x"                             menu "Exit Program", about box close button
//  11   47          back-turning arrow                   btnRestoreOriginalSettings, menu "Restore Original Desktop"
//  12   48          gear                                 btnConfigSets, menu "Configuration", "Configure Sets"
//  13   -           window with title bar                menu "Toggle zephLoom"
//  14   50          sparkles                             menu "Clear Desktop"
//  15   51          "?" on a round badge                 btnHelp, menu "Documentation"
//  16   52          two chevrons down onto a bar         menu "Minimize All"
//  17   53          chevrons apart                       btnExpand (tree: expand all)
//  18   54          chevrons together                    btnCollapse (tree: collapse all)
//  19   55          speaker with plus                    btnIncVolume
//  20   56          speaker with minus                   btnDecVolume
//  21   57          power symbol, neutral                btnShutdown
//  22   58          power symbol, red                    btnShutdown hot image, menu "Exit Windows"
//  23   59          arrow right                          imgArrowDisbl2Col, imgArrowWp2Ori, imgArrow1
//  24   60          arrow left                           imgArrow2
//  25   61          arrow down                           imgArrowOri2Col
//  27   63          four corner brackets (full screen)   btnKiosk
//  31   -           back-turning arrow on amber badge    restore button while the desktop differs (blink)
//  72   -           switch off (grey)                    element buttons and menu items: element hidden
//  73   -           switch on (green)                    element buttons and menu items: element shown
//  74   -           pointer triangle                     selected tree node
//  75   -           "+" box                              "Sets Configuration" node collapsed
//  76   -           "-" box                              "Sets Configuration" node expanded
//
// Dark pictures sit 36 places after their light ones; the dark hot pictures 50, 52 and 58 keep their
// colour. Every other index of the list is empty.
//
// 16 x 16 list:
//
//  idx  picture                                     shown by
//   0   English flag                                language list, "English"
//   1   German flag                                 language list, "de"
//   2   monitor with sparkles                       btnCleanDesktop
//   3   two windows over a bar                      btnMinimizeAll
//   4   paint drop outline                          imgBgColorSel over the desktop colour selector
//   5   three sliders                               btnAdvSettings ("Advanced")
//  14   monitor with sparkles, blue (hot, light)    btnCleanDesktop hot image
//  16   two windows over a bar, blue (hot, light)   btnMinimizeAll hot image
//  50   monitor with sparkles, charcoal (hot, dark) btnCleanDesktop hot image
//  52   two windows over a bar, charcoal (hot, dark) btnMinimizeAll hot image
//
// Head list (the head button's mark, a "Z" on a rounded badge): 0 hot and 1 normal for the light set,
// 2 hot and 3 normal for the dark set.
#include "skin/Glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "skin/Raster.h"

namespace zl::skin {

using namespace raster;

namespace {

constexpr Argb kBlue = Rgb(0x2F7BD9);
constexpr Argb kBlueHot = Rgb(0x1E90FF);
constexpr Argb kGreen = Rgb(0x2EA44F);
constexpr Argb kRed = Rgb(0xD8453E);
constexpr Argb kAmber = Rgb(0xE8A317);
constexpr Argb kAmberLight = Rgb(0xF7C95C);
constexpr Argb kSlate = Rgb(0x667281);
constexpr Argb kGrey = Rgb(0x9AA1A9);
constexpr Argb kTeal = Rgb(0x14A3A8);
constexpr Argb kInk = Rgb(0x2A2F36);
constexpr Argb kInkSoft = Rgb(0x59616B);
constexpr Argb kWhite = Rgb(0xFFFFFF);

// Drawing context: a canvas and the scale from design units to pixels.
struct G {
    Canvas& c;
    double u;
    int size;

    Vec P(double x, double y) const { return {x * u, y * u}; }
    double L(double v) const { return v * u; }
    // A whole-pixel stroke width.
    double W(double w) const { return std::max(1.0, std::round(w * u)); }
    // A whole-pixel width of the picture's parity, so a stroke centred on the picture stays sharp.
    double Wc(double w) const {
        double want = w * u;
        double p = std::max(1.0, std::round(want));
        if ((static_cast<int>(p) - size) % 2 != 0) p = (want > p || p <= 1) ? p + 1 : p - 1;
        return p;
    }
    // An edge snapped to the pixel grid.
    double E(double v) const { return std::round(v * u); }
    // The centre of a stroke `wpx` pixels wide near v, so that it covers whole pixels.
    double C(double v, double wpx) const { return std::round(v * u - wpx / 2) + wpx / 2; }
    void Fill(const Shape& s, Argb colour) { c.Fill(s, colour); }

    // Sharp horizontal and vertical bars of whole-pixel width.
    Shape HBar(double x0, double x1, double y, double wpx, bool round = true) const {
        double cy = C(y, wpx);
        return Box(E(x0), cy - wpx / 2, E(x1), cy + wpx / 2, round ? wpx / 2 : 0);
    }
    Shape VBar(double x, double y0, double y1, double wpx, bool round = true) const {
        double cx = C(x, wpx);
        return Box(cx - wpx / 2, E(y0), cx + wpx / 2, E(y1), round ? wpx / 2 : 0);
    }
};

constexpr double kDeg = std::numbers::pi / 180.0;

Vec OnCircle(Vec c, double r, double deg) { return {c.x + r * std::cos(deg * kDeg), c.y - r * std::sin(deg * kDeg)}; }

// A polygon with corners rounded by r pixels: the outline is moved in by r and grown back, which keeps
// the straight edges where they were and turns every corner into an arc.
Shape RoundPolygon(std::vector<Vec> pts, double r) {
    const std::size_t n = pts.size();
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec& a = pts[i];
        const Vec& b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    const double side = area > 0 ? 1.0 : -1.0;  // which hand the inside lies on
    auto inward = [&](Vec a, Vec b) {
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len == 0) return Vec{0, 0};
        return Vec{-dy / len * side, dx / len * side};
    };
    std::vector<Vec> inset(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec prev = pts[(i + n - 1) % n], v = pts[i], next = pts[(i + 1) % n];
        Vec n1 = inward(prev, v), n2 = inward(v, next);
        double k = 1 + n1.x * n2.x + n1.y * n2.y;
        if (k < 0.05) k = 0.05;  // a needle-sharp corner: keep the move bounded
        inset[i] = {v.x + (n1.x + n2.x) * r / k, v.y + (n1.y + n2.y) * r / k};
    }
    return Grow(Polygon(std::move(inset)), r);
}

// A triangle arrowhead at `at`, pointing along (dx, dy) (a unit vector).
Shape Head(Vec at, double dx, double dy, double length, double halfWidth) {
    Vec tip{at.x + dx * length, at.y + dy * length};
    Vec b1{at.x - dy * halfWidth, at.y + dx * halfWidth};
    Vec b2{at.x + dy * halfWidth, at.y - dx * halfWidth};
    return Polygon({tip, b1, b2});
}

Shape Star(Vec c, double outer, double inner) {
    std::vector<Vec> pts;
    for (int i = 0; i < 8; ++i) pts.push_back(OnCircle(c, i % 2 == 0 ? outer : inner, 90 + i * 45.0));
    return Polygon(pts);
}

// ---- 10-unit pictures ----

void Mark(G& g, Argb badge, Argb symbol) {
    g.Fill(Box(g.L(0.5), g.L(0.5), g.L(9.5), g.L(9.5), g.L(2.4)), badge);
    double w = g.W(1.25);
    double top = g.C(3.0, w), bottom = g.C(7.0, w);
    g.Fill(Polyline({{g.L(3.0), top}, {g.L(7.0), top}, {g.L(3.0), bottom}, {g.L(7.0), bottom}}, w), symbol);
}

void Tray(G& g, Argb body, Argb arrow) {
    double w = g.W(1.2);
    double yb = g.C(8.6, w);
    double xl = g.C(1.2, w), xr = g.size - xl;
    g.Fill(Polyline({{xl, g.L(5.6)}, {xl, yb}, {xr, yb}, {xr, g.L(5.6)}}, w), body);
    double cx = g.size / 2.0;
    double aw = g.Wc(1.2);
    g.Fill(Union({Box(cx - aw / 2, g.L(0.6), cx + aw / 2, g.L(5.4), aw / 2),
                  Polyline({{g.L(2.6), g.L(3.5)}, {cx, g.L(5.9)}, {g.size - g.L(2.6), g.L(3.5)}}, aw)}),
           arrow);
}

void Bars(G& g, Argb ink) {
    double t = g.W(1.3);
    double span = std::round(g.L(6.0));
    double gap = std::round((span - t) / 2);
    double y0 = std::round((g.size - (2 * gap + t)) / 2);
    double x0 = g.E(1.0), x1 = g.size - x0;
    for (int i = 0; i < 3; ++i) g.Fill(Box(x0, y0 + i * gap, x1, y0 + i * gap + t, t / 2), ink);
}

void Badge(G& g, Argb badge) {
    g.Fill(Circle({g.size / 2.0, g.size / 2.0}, g.size / 2.0 - g.L(0.3)), badge);
}

void Info(G& g, Argb badge, Argb symbol) {
    Badge(g, badge);
    double cx = g.size / 2.0;
    double w = g.Wc(1.6);
    g.Fill(Circle({cx, g.L(2.7)}, std::max(w / 2 + 0.05, g.L(0.9))), symbol);
    g.Fill(Box(cx - w / 2, g.E(4.5), cx + w / 2, g.E(7.8), 0), symbol);
}

void Help(G& g, Argb badge, Argb symbol) {
    Badge(g, badge);
    double cx = g.size / 2.0;
    double w = std::max(1.0, g.L(1.3));
    Vec c{cx, g.L(3.9)};
    double r = g.L(1.55);
    Vec end = OnCircle(c, r, -75);
    g.Fill(Union({Arc(c, r, -75, 165, w), Line(end, {cx, g.L(6.0)}, w)}), symbol);
    g.Fill(Circle({cx, g.L(7.55)}, std::max(w / 2 + 0.1, g.L(0.8))), symbol);
}

void Clear(G& g, Argb badge, Argb symbol) {
    Badge(g, badge);
    double w = std::max(1.0, g.L(1.3));
    double a = g.L(3.3), b = g.size - a;
    g.Fill(Union({Line({a, a}, {b, b}, w), Line({a, b}, {b, a}, w)}), symbol);
}

void Cross(G& g, Argb ink) {
    double w = std::max(1.0, g.L(1.8));
    double a = g.L(2.2), b = g.size - a;
    g.Fill(Union({Line({a, a}, {b, b}, w), Line({a, b}, {b, a}, w)}), ink);
}

Shape CursorShape(const G& g) {
    return RoundPolygon({g.P(2.3, 0.7), g.P(2.3, 8.7), g.P(4.35, 6.85), g.P(5.75, 9.6), g.P(7.25, 8.85),
                         g.P(5.9, 6.15), g.P(8.7, 6.15)},
                        g.L(0.35));
}

void Cursor(G& g, Argb ink, bool hollow) {
    Shape s = CursorShape(g);
    if (hollow) s = Subtract(s, Grow(s, -g.W(1.1)));
    g.Fill(s, ink);
}

void Reload(G& g, Argb ink) {
    double w = std::max(1.0, g.L(1.25));
    Vec c{g.size / 2.0, g.size / 2.0};
    double r = g.L(3.0);
    const double a = 105;
    Vec e = OnCircle(c, r, a);
    double dx = std::sin(a * kDeg), dy = std::cos(a * kDeg);
    g.Fill(Union({Arc(c, r, a, 360 + 20, w), Head({e.x - dx * g.L(0.4), e.y - dy * g.L(0.4)}, dx, dy, g.L(2.6), g.L(2.0))}),
           ink);
}

Shape BackArrow(const G& g, double scale, Vec centre) {
    double w = std::max(1.0, g.L(1.3) * scale);
    Vec c{centre.x + g.L(0.6) * scale, centre.y + g.L(0.9) * scale};
    double r = g.L(2.9) * scale;
    Vec e = OnCircle(c, r, 178);
    return Union({Arc(c, r, -45, 178, w), Head({e.x, e.y - g.L(0.3) * scale}, 0, 1, g.L(2.4) * scale, g.L(2.1) * scale)});
}

void Restore(G& g, Argb ink) { g.Fill(BackArrow(g, 1.0, {g.size / 2.0, g.size / 2.0}), ink); }

void RestoreBadge(G& g, Argb badge, Argb symbol) {
    Badge(g, badge);
    g.Fill(BackArrow(g, 0.68, {g.size / 2.0, g.size / 2.0 - g.L(0.2)}), symbol);
}

void Folder(G& g, Argb back, Argb front) {
    g.Fill(Union({Box(g.E(0.8), g.E(1.6), g.L(4.6), g.E(4), g.L(0.8)), Box(g.E(0.8), g.E(2.6), g.size - g.E(1.2), g.E(8.6), g.L(0.9))}),
           back);
    g.Fill(RoundPolygon({g.P(2.4, 4.3), g.P(9.7, 4.3), g.P(8.7, 8.6), g.P(0.8, 8.6)}, g.L(0.4)), front);
}

void Gear(G& g, Argb ink) {
    Vec c{g.size / 2.0, g.size / 2.0};
    Shape body = Circle(c, g.L(3.2));
    Shape teeth = body;
    for (int i = 0; i < 6; ++i) {
        double a = i * 60.0 + 30;
        double ca = std::cos(a * kDeg), sa = -std::sin(a * kDeg);
        auto at = [&](double r, double off) { return Vec{c.x + ca * r - sa * off, c.y + sa * r + ca * off}; };
        Shape tooth = RoundPolygon({at(g.L(2.0), -g.L(1.25)), at(g.L(4.8), -g.L(0.85)), at(g.L(4.8), g.L(0.85)),
                                    at(g.L(2.0), g.L(1.25))},
                                   g.L(0.25));
        teeth = Union({teeth, tooth});
    }
    g.Fill(Subtract(teeth, Circle(c, g.L(1.35))), ink);
}

void WindowToggle(G& g, Argb frame, Argb bar) {
    double w = g.W(1.0);
    double x0 = g.E(0.8), x1 = g.size - x0, y0 = g.E(1.4), y1 = g.size - g.E(1.4);
    Shape outer = Box(x0, y0, x1, y1, g.L(1.2));
    g.Fill(Subtract(outer, Box(x0 + w, y0 + w, x1 - w, y1 - w, std::max(0.0, g.L(1.2) - w))), frame);
    g.Fill(Intersect(outer, Box(0, 0, g.size, g.E(3.6))), bar);
}

void Sparkles(G& g, Argb ink) {
    g.Fill(Union({Grow(Star(g.P(4.1, 5.9), g.L(3.7), g.L(0.8)), g.L(0.2)), Grow(Star(g.P(7.8, 2.3), g.L(1.9), g.L(0.45)), g.L(0.15))}),
           ink);
}

void Chevron(G& g, Argb ink, double y, bool down, double w, double height = 2.4, double inset = 2.2) {
    double h = g.L(height) * (down ? 1 : -1);
    double cx = g.size / 2.0;
    g.Fill(Polyline({{g.L(inset), g.L(y) - h / 2}, {cx, g.L(y) + h / 2}, {g.size - g.L(inset), g.L(y) - h / 2}}, w), ink);
}

void MinimiseAllSmall(G& g, Argb ink, Argb bar) {
    double w = std::max(1.0, g.L(1.25));
    Chevron(g, ink, 2.5, true, w);
    Chevron(g, ink, 5.2, true, w);
    g.Fill(g.HBar(1.0, 9.0, 8.6, g.W(1.3)), bar);
}

void ExpandAll(G& g, Argb ink, bool expand) {
    double w = std::max(1.0, g.L(1.25));
    // Chevrons apart for expanding, towards a middle line for collapsing.
    if (expand) {
        Chevron(g, ink, 2.0, false, w, 2.0, 1.8);
        Chevron(g, ink, 8.0, true, w, 2.0, 1.8);
        g.Fill(g.HBar(3.0, 7.0, 5.0, g.Wc(1.0)), ink);
    } else {
        Chevron(g, ink, 1.6, true, w, 2.0, 1.8);
        Chevron(g, ink, 8.4, false, w, 2.0, 1.8);
        g.Fill(g.HBar(1.0, 9.0, 5.0, g.Wc(1.0)), ink);
    }
}

void Speaker(G& g, Argb ink, Argb sign, bool plus) {
    g.Fill(RoundPolygon({g.P(0.4, 3.6), g.P(2.0, 3.6), g.P(4.4, 1.4), g.P(4.4, 8.6), g.P(2.0, 6.4), g.P(0.4, 6.4)}, g.L(0.3)),
           ink);
    double w = g.Wc(1.3);
    double cx = g.L(7.6), cy = g.size / 2.0, a = g.L(2.2);
    Shape s = Box(cx - a, cy - w / 2, cx + a, cy + w / 2, w / 2);
    if (plus) s = Union({s, Box(cx - w / 2, cy - a, cx + w / 2, cy + a, w / 2)});
    g.Fill(s, sign);
}

void Power(G& g, Argb ink) {
    double w = std::max(1.0, g.L(1.3));
    Vec c{g.size / 2.0, g.L(5.5)};
    double vw = g.Wc(1.3);
    g.Fill(Union({Arc(c, g.L(3.5), 125, 415, w), Box(c.x - vw / 2, g.L(0.7), c.x + vw / 2, g.L(5.0), vw / 2)}), ink);
}

void ArrowRight(G& g, Argb ink, int direction /*0 right, 1 left, 2 down*/) {
    double w = g.W(1.35);
    auto map = [&](double x, double y) -> Vec {  // design points of the right arrow, turned as asked
        Vec p = g.P(x, y);
        if (direction == 1) return {g.size - p.x, p.y};
        if (direction == 2) return {p.y, p.x};
        return p;
    };
    double y = g.C(5.0, w) / g.u;  // the shaft on whole pixels
    g.Fill(Union({Line(map(1.4, y), map(8.0, y), w), Polyline({map(5.0, y - 3.3), map(8.3, y), map(5.0, y + 3.3)}, w)}), ink);
}

void Fullscreen(G& g, Argb ink) {
    double w = g.W(1.3);
    double a = g.C(1.4, w), b = g.size - a, l = g.L(2.4);
    g.Fill(Union({Polyline({{a, a + l}, {a, a}, {a + l, a}}, w), Polyline({{b - l, a}, {b, a}, {b, a + l}}, w),
                  Polyline({{a, b - l}, {a, b}, {a + l, b}}, w), Polyline({{b - l, b}, {b, b}, {b, b - l}}, w)}),
           ink);
}

void Switch(G& g, Argb track, Argb knob, bool on) {
    double y0 = g.E(2.3), y1 = g.size - y0;
    double h = y1 - y0;
    g.Fill(Box(g.E(0.4), y0, g.size - g.E(0.4), y1, h / 2), track);
    double r = h / 2 - std::max(1.0, g.L(0.75));
    double cx = on ? g.size - g.E(0.4) - h / 2 : g.E(0.4) + h / 2;
    g.Fill(Circle({cx, (y0 + y1) / 2}, r), knob);
}

void Pointer(G& g, Argb ink) {
    g.Fill(RoundPolygon({g.P(3.0, 1.6), g.P(8.2, 5.0), g.P(3.0, 8.4)}, g.L(0.8)), ink);
}

void PlusBox(G& g, Argb box, Argb sign, bool plus) {
    double a = g.E(0.8), b = g.size - a;
    g.Fill(Box(a, a, b, b, g.L(2.0)), box);
    double w = g.Wc(1.3);
    double m = g.size / 2.0, l = g.L(2.6);
    Shape s = Box(m - l, m - w / 2, m + l, m + w / 2, 0);
    if (plus) s = Union({s, Box(m - w / 2, m - l, m + w / 2, m + l, 0)});
    g.Fill(s, sign);
}

// ---- 16-unit pictures ----

Shape FlagArea(const G& g) { return Box(g.E(1), g.E(3), g.size - g.E(1), g.size - g.E(3), g.L(1.4)); }

void FlagOutline(G& g) {
    Shape r = FlagArea(g);
    g.Fill(Subtract(r, Grow(r, -std::max(1.0, g.L(0.7)))), Rgb(0x000000, 60));
}

void FlagEnglish(G& g) {
    Shape r = FlagArea(g);
    g.Fill(r, Rgb(0x20418F));
    Vec tl = g.P(1, 3), br = g.P(15, 13), tr = g.P(15, 3), bl = g.P(1, 13);
    g.Fill(Intersect(r, Union({Line(tl, br, g.L(2.6)), Line(bl, tr, g.L(2.6))})), kWhite);
    g.Fill(Intersect(r, Union({Line(tl, br, g.L(0.9)), Line(bl, tr, g.L(0.9))})), Rgb(0xD0172E));
    double m = g.size / 2.0;
    double wc = g.Wc(3.4), rc = g.Wc(1.8);
    g.Fill(Intersect(r, Union({Box(m - wc / 2, 0, m + wc / 2, g.size), Box(0, m - wc / 2, g.size, m + wc / 2)})), kWhite);
    g.Fill(Intersect(r, Union({Box(m - rc / 2, 0, m + rc / 2, g.size), Box(0, m - rc / 2, g.size, m + rc / 2)})),
           Rgb(0xD0172E));
    FlagOutline(g);
}

void FlagGerman(G& g) {
    Shape r = FlagArea(g);
    double y0 = g.E(3), y3 = g.size - g.E(3);
    double y1 = std::round(y0 + (y3 - y0) / 3), y2 = std::round(y0 + 2 * (y3 - y0) / 3);
    g.Fill(Intersect(r, Box(0, 0, g.size, y1)), Rgb(0x1C1C1C));
    g.Fill(Intersect(r, Box(0, y1, g.size, y2)), Rgb(0xDD1F1F));
    g.Fill(Intersect(r, Box(0, y2, g.size, g.size)), Rgb(0xFFCC00));
    FlagOutline(g);
}

void MonitorClean(G& g, Argb bezel, Argb sparkle) {
    double w = g.W(1.3);
    double x0 = g.E(1), x1 = g.size - x0, y0 = g.E(1.5), y1 = g.E(11.5);
    Shape outer = Box(x0, y0, x1, y1, g.L(1.6));
    g.Fill(Subtract(outer, Box(x0 + w, y0 + w, x1 - w, y1 - w, std::max(0.0, g.L(1.6) - w))), bezel);
    double m = g.size / 2.0;
    double sw = g.Wc(2.4);
    g.Fill(Union({Box(m - sw / 2, y1, m + sw / 2, g.E(13.6)), Box(g.E(4.5), g.E(13.2), g.size - g.E(4.5), g.E(14.6), g.L(0.7))}),
           bezel);
    g.Fill(Union({Grow(Star(g.P(7.0, 6.9), g.L(3.3), g.L(0.75)), g.L(0.2)), Grow(Star(g.P(11.0, 4.6), g.L(1.6), g.L(0.4)), g.L(0.1))}),
           sparkle);
}

void WindowsMinimise(G& g, Argb frame, Argb accent) {
    double w = g.W(1.2);
    auto window = [&](double x0, double y0, double x1, double y1) {
        x0 = g.E(x0), y0 = g.E(y0), x1 = g.E(x1), y1 = g.E(y1);
        Shape outer = Box(x0, y0, x1, y1, g.L(1.2));
        Shape frameShape = Subtract(outer, Box(x0 + w, y0 + w, x1 - w, y1 - w, std::max(0.0, g.L(1.2) - w)));
        Shape title = Intersect(outer, Box(0, 0, g.size, y0 + g.E(2.4)));
        return std::pair{outer, Union({frameShape, title})};
    };
    auto [backOuter, back] = window(5.5, 1, 15, 7.5);
    auto [frontOuter, front] = window(1, 4.5, 10.5, 11);
    g.Fill(Subtract(back, Grow(frontOuter, g.L(0.9))), frame);
    g.Fill(front, frame);
    g.Fill(g.HBar(1, 15, 13.9, g.W(1.6)), accent);
}

void Droplet(G& g) {
    Shape drop = Grow(Union({Circle(g.P(8, 10.0), g.L(3.6)), RoundPolygon({g.P(8, 1.6), g.P(4.5, 8.6), g.P(11.5, 8.6)}, g.L(0.3))}),
                      g.L(0.1));
    double line = std::max(1.0, g.L(1.1));
    g.Fill(Subtract(Grow(drop, line / 2 + std::max(1.0, g.L(0.8))), Grow(drop, -line / 2)), Rgb(0x000000, 150));
    g.Fill(Subtract(Grow(drop, line / 2), Grow(drop, -line / 2)), kWhite);
    g.Fill(Arc(g.P(8, 10.0), g.L(2.0), 195, 260, std::max(1.0, g.L(0.9))), Rgb(0xFFFFFF, 200));
}

void Sliders(G& g, Argb line, Argb knob) {
    const double ys[] = {3.5, 8.0, 12.5};
    const double xs[] = {10.5, 5.0, 9.0};
    double w = g.W(1.3);
    for (int i = 0; i < 3; ++i) {
        g.Fill(g.HBar(1.5, 14.5, ys[i], w), line);
    }
    for (int i = 0; i < 3; ++i) {
        double cy = g.C(ys[i], w);
        g.Fill(Circle({g.L(xs[i]), cy}, g.L(2.2)), knob);
        g.Fill(Circle({g.L(xs[i]), cy}, g.L(0.8)), kWhite);
    }
}

// ---- the table ----

using Draw = void (*)(G&);

struct Entry {
    ui::ImageListKind list;
    int index;
    const char* shows;
    Draw draw;
    bool halo = false;  // a dark picture: give it a light rim so it also reads on dark grounds
};

using K = ui::ImageListKind;

// Light pictures and their dark twins (36 places on) come from one drawing routine with two inks.
#define LIGHT_DARK(idx, what, body)                                                        \
    Entry{K::Small10, idx, what, +[](G& g) { [[maybe_unused]] const bool dark = false; body; }}, \
        Entry{K::Small10, idx + 36, what " (dark)", +[](G& g) { [[maybe_unused]] const bool dark = true; body; }, true}

const std::array kEntries = {
    Entry{K::Small10, 0, "head mark, hot", +[](G& g) { Mark(g, kBlueHot, kWhite); }},
    Entry{K::Small10, 1, "head mark", +[](G& g) { Mark(g, kBlue, kWhite); }},
    LIGHT_DARK(2, "minimise to tray", Tray(g, dark ? kInk : kSlate, dark ? kInk : kBlue)),
    LIGHT_DARK(3, "menu", Bars(g, dark ? kInk : kSlate)),
    LIGHT_DARK(4, "about", Info(g, dark ? kInk : kBlue, kWhite)),
    LIGHT_DARK(5, "mouse-over control off", Cursor(g, dark ? kInk : kSlate, true)),
    LIGHT_DARK(6, "mouse-over control on", Cursor(g, dark ? kInk : kBlue, false)),
    LIGHT_DARK(7, "reload", Reload(g, dark ? kInk : kBlue)),
    LIGHT_DARK(8, "clear", Clear(g, dark ? kInk : kRed, kWhite)),
    LIGHT_DARK(9, "open", Folder(g, dark ? kInkSoft : kAmber, dark ? kInk : kAmberLight)),
    Entry{K::Small10, 10, "close / exit program", +[](G& g) { Cross(g, kRed); }},
    LIGHT_DARK(11, "restore original desktop", Restore(g, dark ? kInk : kGreen)),
    LIGHT_DARK(12, "configuration", Gear(g, dark ? kInk : kSlate)),
    Entry{K::Small10, 13, "toggle zephLoom", +[](G& g) { WindowToggle(g, kSlate, kBlue); }},
    LIGHT_DARK(14, "clean desktop", Sparkles(g, dark ? kInk : kTeal)),
    LIGHT_DARK(15, "help", Help(g, dark ? kInk : kBlue, kWhite)),
    LIGHT_DARK(16, "minimise all", MinimiseAllSmall(g, dark ? kInk : kBlue, dark ? kInk : kSlate)),
    LIGHT_DARK(17, "expand all", ExpandAll(g, dark ? kInk : kBlue, true)),
    LIGHT_DARK(18, "collapse all", ExpandAll(g, dark ? kInk : kBlue, false)),
    LIGHT_DARK(19, "volume up", Speaker(g, dark ? kInk : kSlate, dark ? kInk : kGreen, true)),
    LIGHT_DARK(20, "volume down", Speaker(g, dark ? kInk : kSlate, dark ? kInk : kRed, false)),
    LIGHT_DARK(21, "exit windows", Power(g, dark ? kInk : kSlate)),
    LIGHT_DARK(22, "exit windows, hot", Power(g, kRed)),
    LIGHT_DARK(23, "arrow right", ArrowRight(g, dark ? kInk : kBlue, 0)),
    LIGHT_DARK(24, "arrow left", ArrowRight(g, dark ? kInk : kBlue, 1)),
    LIGHT_DARK(25, "arrow down", ArrowRight(g, dark ? kInk : kBlue, 2)),
    LIGHT_DARK(27, "full screen", Fullscreen(g, dark ? kInk : kSlate)),
    Entry{K::Small10, 31, "restore, desktop differs (blink)", +[](G& g) { RestoreBadge(g, kAmber, kWhite); }},
    Entry{K::Small10, 72, "element hidden (off)", +[](G& g) { Switch(g, kGrey, kWhite, false); }},
    Entry{K::Small10, 73, "element shown (on)", +[](G& g) { Switch(g, kGreen, kWhite, true); }},
    Entry{K::Small10, 74, "selected tree node", +[](G& g) { Pointer(g, kBlue); }},
    Entry{K::Small10, 75, "tree node collapsed", +[](G& g) { PlusBox(g, kBlue, kWhite, true); }},
    Entry{K::Small10, 76, "tree node expanded", +[](G& g) { PlusBox(g, kBlue, kWhite, false); }},

    Entry{K::Icons16, 0, "language: English", +[](G& g) { FlagEnglish(g); }},
    Entry{K::Icons16, 1, "language: German", +[](G& g) { FlagGerman(g); }},
    Entry{K::Icons16, 2, "clean desktop", +[](G& g) { MonitorClean(g, kSlate, kTeal); }},
    Entry{K::Icons16, 3, "minimise all", +[](G& g) { WindowsMinimise(g, kSlate, kBlue); }},
    Entry{K::Icons16, 4, "desktop colour", +[](G& g) { Droplet(g); }},
    Entry{K::Icons16, 5, "advanced", +[](G& g) { Sliders(g, kSlate, kBlue); }},
    Entry{K::Icons16, 14, "clean desktop, hot", +[](G& g) { MonitorClean(g, kBlue, kTeal); }},
    Entry{K::Icons16, 16, "minimise all, hot", +[](G& g) { WindowsMinimise(g, kBlue, kBlueHot); }},
    Entry{K::Icons16, 50, "clean desktop, hot (dark)", +[](G& g) { MonitorClean(g, kInk, kTeal); }, true},
    Entry{K::Icons16, 52, "minimise all, hot (dark)", +[](G& g) { WindowsMinimise(g, kInk, kBlue); }, true},

    Entry{K::Head, 0, "head mark, hot", +[](G& g) { Mark(g, kBlueHot, kWhite); }},
    Entry{K::Head, 1, "head mark", +[](G& g) { Mark(g, kBlue, kWhite); }},
    Entry{K::Head, 2, "head mark, hot (dark)", +[](G& g) { Mark(g, kBlue, kWhite); }},
    Entry{K::Head, 3, "head mark (dark)", +[](G& g) { Mark(g, kInk, kWhite); }},
};

#undef LIGHT_DARK

const Entry* Find(K list, int index) {
    for (const auto& e : kEntries)
        if (e.list == list && e.index == index) return &e;
    return nullptr;
}

}  // namespace

int Glyphs::DesignSize(ui::ImageListKind list) { return list == K::Icons16 ? 16 : 10; }

ui::Bitmap Glyphs::Image(ui::ImageListKind list, int index, int pixelSize) const {
    const Entry* e = Find(list, index);
    // Pictures beyond a few hundred pixels are never asked for; the cap keeps a wrong size harmless.
    if (e == nullptr || pixelSize < 1 || pixelSize > 512) return {};
    Canvas canvas(pixelSize);
    G g{canvas, pixelSize / static_cast<double>(DesignSize(list)), pixelSize};
    e->draw(g);
    if (e->halo) canvas.Halo(Rgb(0xFFFFFF, 140), pixelSize > 16 ? 1.0 : 0.75);
    return canvas.ToBitmap();
}

std::string Glyphs::Describe(ui::ImageListKind list, int index) {
    const Entry* e = Find(list, index);
    return e ? e->shows : "";
}

std::vector<int> Glyphs::Indices(ui::ImageListKind list) {
    std::vector<int> out;
    for (const auto& e : kEntries)
        if (e.list == list) out.push_back(e.index);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace zl::skin
