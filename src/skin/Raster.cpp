/*
 * Builds shapes as closures that return signed distances, combines them with min and max, and
 * rasterises them onto a square premultiplied canvas. Canvas::Fill samples a shape at each pixel
 * centre and turns the distance into coverage, Halo adds a rim beneath what is already drawn, and
 * ToBitmap converts the floating-point buffer to straight 8-bit ARGB. Shapes capture their inputs
 * by value or by move, so they outlive the arguments they were built from.
 */
#include "skin/Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zl::skin::raster {

namespace {

double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
double Len(Vec a) { return std::sqrt(Dot(a, a)); }

// h is the fraction along a to b of p's projection, clamped to 0..1, so points beyond either end
// measure to that end, which gives Line and Polyline round caps; a zero-length segment skips the
// division and measures to a.
double SegmentDistance(Vec p, Vec a, Vec b) {
    Vec pa = Sub(p, a);
    Vec ba = Sub(b, a);
    double bb = Dot(ba, ba);
    double h = bb > 0 ? std::clamp(Dot(pa, ba) / bb, 0.0, 1.0) : 0.0;
    return Len({pa.x - ba.x * h, pa.y - ba.y * h});
}

}  // namespace

Shape Circle(Vec centre, double radius) {
    return [=](Vec p) { return Len(Sub(p, centre)) - radius; };
}

// The radius is clamped to the half extents, so for a 10 by 4 box a radius of 5 becomes 2 and the
// short sides turn into half circles; swapped corners work because only absolute sizes are kept.
Shape Box(double x0, double y0, double x1, double y1, double radius) {
    Vec c{(x0 + x1) / 2, (y0 + y1) / 2};
    Vec half{std::abs(x1 - x0) / 2, std::abs(y1 - y0) / 2};
    double r = std::min({radius, half.x, half.y});
    return [=](Vec p) {
        double qx = std::abs(p.x - c.x) - half.x + r;
        double qy = std::abs(p.y - c.y) - half.y + r;
        double outside = Len({std::max(qx, 0.0), std::max(qy, 0.0)});
        return outside + std::min(std::max(qx, qy), 0.0) - r;
    };
}

Shape Line(Vec a, Vec b, double width) {
    return [=](Vec p) { return SegmentDistance(p, a, b) - width / 2; };
}

// An empty point list leaves d at 1e9, so nothing is filled; a single point has no segment and is
// drawn as a dot of diameter width.
Shape Polyline(std::vector<Vec> points, double width) {
    return [points = std::move(points), width](Vec p) {
        double d = 1e9;
        for (std::size_t i = 1; i < points.size(); ++i) d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
        if (points.size() == 1) d = Len(Sub(p, points[0]));
        return d - width / 2;
    };
}

// Fewer than three vertices fill nothing. The distance is the smallest squared distance to any
// edge, rooted once at the end; its sign flips at each edge a horizontal ray from p crosses, so an
// odd count of crossings means inside.
Shape Polygon(std::vector<Vec> v) {
    return [v = std::move(v)](Vec p) {
        if (v.size() < 3) return 1e9;
        double d = Dot(Sub(p, v[0]), Sub(p, v[0]));
        double s = 1.0;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            Vec e = Sub(v[j], v[i]);
            Vec w = Sub(p, v[i]);
            double ee = Dot(e, e);
            double h = ee > 0 ? std::clamp(Dot(w, e) / ee, 0.0, 1.0) : 0.0;
            Vec b{w.x - e.x * h, w.y - e.y * h};
            d = std::min(d, Dot(b, b));
            bool c1 = p.y >= v[i].y;
            bool c2 = p.y < v[j].y;
            bool c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

Shape Ring(Vec centre, double radius, double width) {
    return [=](Vec p) { return std::abs(Len(Sub(p, centre)) - radius) - width / 2; };
}

Shape Arc(Vec centre, double radius, double a0, double a1, double width) {
    constexpr double kDeg = std::numbers::pi / 180.0;
    // Normalise to a0 <= a1 < a0 + 360.
    while (a1 < a0) a1 += 360;
    Vec e0{centre.x + radius * std::cos(a0 * kDeg), centre.y - radius * std::sin(a0 * kDeg)};
    Vec e1{centre.x + radius * std::cos(a1 * kDeg), centre.y - radius * std::sin(a1 * kDeg)};
    return [=](Vec p) {
        Vec d = Sub(p, centre);
        // Example: a0 350 and a1 10 become 350 and 370; a point due east gives 0, moved up to 360,
        // which is within 370 and so measured against the circle.
        double ang = std::atan2(-d.y, d.x) / kDeg;
        while (ang < a0) ang += 360;
        while (ang >= a0 + 360) ang -= 360;
        double dist;
        // Outside the swept angles the distance goes to the nearer end point, which rounds the
        // ends.
        if (ang <= a1) {
            dist = std::abs(Len(d) - radius);
        } else {
            dist = std::min(Len(Sub(p, e0)), Len(Sub(p, e1)));
        }
        return dist - width / 2;
    };
}

// An empty list gives 1e9 everywhere, so the union fills nothing.
Shape Union(std::initializer_list<Shape> shapes) {
    std::vector<Shape> all(shapes);
    return [all = std::move(all)](Vec p) {
        double d = 1e9;
        for (const auto& s : all) d = std::min(d, s(p));
        return d;
    };
}

// Inside a and outside b: negating b turns its inside into outside before the max.
Shape Subtract(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec p) { return std::max(a(p), -b(p)); };
}

Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec p) { return std::max(a(p), b(p)); };
}

Shape Grow(Shape s, double d) {
    return [s = std::move(s), d](Vec p) { return s(p) - d; };
}

// Samples at the point moved back by (dx, dy), which moves the drawn shape forward by it.
Shape Offset(Shape s, double dx, double dy) {
    return [s = std::move(s), dx, dy](Vec p) { return s({p.x - dx, p.y - dy}); };
}

// A negative size becomes zero, an empty canvas; every channel starts at zero, fully transparent.
Canvas::Canvas(int size) : size_(std::max(size, 0)), rgba_(static_cast<std::size_t>(size_) * size_ * 4, 0.0) {}

void Canvas::Fill(const Shape& shape, Argb colour) {
    const double a = ((colour >> 24) & 0xFF) / 255.0;
    const double r = ((colour >> 16) & 0xFF) / 255.0;
    const double g = ((colour >> 8) & 0xFF) / 255.0;
    const double b = (colour & 0xFF) / 255.0;
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            // A pixel centre 0.5 inside the edge is fully covered, one on the edge half, one 0.5
            // outside not at all.
            double cover = std::clamp(0.5 - shape({x + 0.5, y + 0.5}), 0.0, 1.0);
            if (cover <= 0) continue;
            double sa = a * cover;
            double* px = &rgba_[(static_cast<std::size_t>(y) * size_ + x) * 4];
            px[0] = r * sa + px[0] * (1 - sa);
            px[1] = g * sa + px[1] * (1 - sa);
            px[2] = b * sa + px[2] * (1 - sa);
            px[3] = sa + px[3] * (1 - sa);
        }
    }
}

void Canvas::Halo(Argb colour, double radius) {
    const double a = ((colour >> 24) & 0xFF) / 255.0;
    const double rgb[3] = {((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0};
    // Dilates the alpha channel: each pixel takes the highest alpha within reach, weighted down
    // over the last pixel of the radius (a neighbour 2.3 pixels off with radius 2 weighs 0.2).
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<double> rim(static_cast<std::size_t>(size_) * size_, 0.0);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            double best = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= size_ || sy >= size_) continue;
                    double weight = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
                    best = std::max(best, rgba_[(static_cast<std::size_t>(sy) * size_ + sx) * 4 + 3] * weight);
                }
            }
            rim[static_cast<std::size_t>(y) * size_ + x] = best * a;
        }
    }
    // Unlike Fill, the rim is added beneath the existing picture, scaled by the share the picture
    // leaves uncovered.
    for (std::size_t i = 0; i < rim.size(); ++i) {
        double* px = &rgba_[i * 4];
        double under = rim[i] * (1 - px[3]);  // the rim shows only where the picture lets it through
        for (int c = 0; c < 3; ++c) px[c] += rgb[c] * under;
        px[3] += under;
    }
}

ui::Bitmap Canvas::ToBitmap() const {
    ui::Bitmap bmp;
    bmp.width = size_;
    bmp.height = size_;
    bmp.argb.resize(static_cast<std::size_t>(size_) * size_);
    auto to8 = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    for (std::size_t i = 0; i < bmp.argb.size(); ++i) {
        const double* px = &rgba_[i * 4];
        double al = px[3];
        // Transparent pixels become 0 rather than dividing by zero; others are divided by alpha to
        // undo premultiplication, then clamped and rounded.
        if (al <= 0) {
            bmp.argb[i] = 0;
            continue;
        }
        bmp.argb[i] = (to8(al) << 24) | (to8(px[0] / al) << 16) | (to8(px[1] / al) << 8) | to8(px[2] / al);
    }
    return bmp;
}

// Output alpha is ta + ba(1 - ta) and each channel is the alpha-weighted mix divided by it;
// half-transparent white over opaque black gives opaque mid grey, and two transparent inputs give
// 0.
Argb Over(Argb top, Argb bottom) {
    double ta = ((top >> 24) & 0xFF) / 255.0;
    double ba = ((bottom >> 24) & 0xFF) / 255.0;
    double oa = ta + ba * (1 - ta);
    if (oa <= 0) return 0;
    auto ch = [&](int shift) {
        double t = ((top >> shift) & 0xFF) / 255.0;
        double b = ((bottom >> shift) & 0xFF) / 255.0;
        double v = (t * ta + b * ba * (1 - ta)) / oa;
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)) << shift;
    };
    return (static_cast<std::uint32_t>(std::lround(oa * 255.0)) << 24) | ch(16) | ch(8) | ch(0);
}

}  // namespace zl::skin::raster
