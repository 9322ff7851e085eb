// A very small vector rasteriser for the program's pictures. Shapes are signed distance functions in
// pixel units (negative inside); filling one covers each pixel by how far its centre lies from the edge,
// which gives an even half-pixel anti-aliasing at any size without supersampling. Pictures are small
// (at most a few dozen pixels square), so evaluating a shape per pixel costs nothing worth measuring.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "ui/Images.h"

namespace zl::skin::raster {

struct Vec {
    double x = 0;
    double y = 0;
};

// Signed distance in pixels from a point (pixel coordinates, y down) to a shape's edge.
using Shape = std::function<double(Vec)>;

Shape Circle(Vec centre, double radius);
// Axis-aligned box from (x0, y0) to (x1, y1) with rounded corners.
Shape Box(double x0, double y0, double x1, double y1, double radius = 0);
// A line from a to b drawn with the given width and round ends.
Shape Line(Vec a, Vec b, double width);
// Connected lines with round joins and ends.
Shape Polyline(std::vector<Vec> points, double width);
// A closed polygon, filled (non-zero and even-odd agree for the simple outlines used here).
Shape Polygon(std::vector<Vec> points);
// A circle outline of the given line width.
Shape Ring(Vec centre, double radius, double width);
// Part of a circle outline from angle a0 to a1 (degrees, 0 = east, counter-clockwise on screen,
// i.e. 90 = north), with round ends.
Shape Arc(Vec centre, double radius, double a0, double a1, double width);

Shape Union(std::initializer_list<Shape> shapes);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
// Grows a shape by d pixels (negative shrinks).
Shape Grow(Shape s, double d);
Shape Offset(Shape s, double dx, double dy);

// Straight 0xAARRGGBB colour.
using Argb = std::uint32_t;
inline constexpr Argb Rgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return (static_cast<Argb>(alpha) << 24) | (rgb & 0xFFFFFFu);
}

// A square picture being drawn: shapes are composited over what is already there.
class Canvas {
public:
    explicit Canvas(int size);
    int Size() const { return size_; }
    void Fill(const Shape& shape, Argb colour);
    // Puts a soft rim of `colour` under everything drawn so far, reaching `radius` pixels beyond it,
    // so that dark pictures keep an edge on dark grounds (on light grounds the rim disappears).
    void Halo(Argb colour, double radius);
    // The finished picture, straight alpha.
    ui::Bitmap ToBitmap() const;

private:
    int size_;
    std::vector<double> rgba_;  // premultiplied, 4 per pixel
};

// Composites `top` over `bottom` (both straight ARGB) and returns straight ARGB.
Argb Over(Argb top, Argb bottom);

}  // namespace zl::skin::raster
