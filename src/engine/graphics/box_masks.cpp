/*
 * Rasterises box shapes by building Cairo paths, filling them and converting the surface to
 * straight RGBA. The three public functions share one course: fit the radii to the box, make a
 * surface and a context, add the outer rounded box, fill, and copy the pixels out while both
 * owners are still alive. A border ring adds a second, inner box to the same path, and for a
 * single side it first narrows the clip. A gradient swaps the white source for a linear pattern.
 */
#include "engine/graphics/box_masks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/graphics/cairo_image.h"

namespace Velmo::Engine {

namespace {

// The horizontal and vertical radius of one corner; either at 0 or below means a square corner.
struct Ellipse {
    double rx = 0.0;
    double ry = 0.0;
};

// Corners in CSS order: top-left, top-right, bottom-right, bottom-left.
using CornerShape = std::array<Ellipse, 4>;

CornerShape Circular(CornerRadii radii) {
    return {{{radii.topLeft, radii.topLeft},
             {radii.topRight, radii.topRight},
             {radii.bottomRight, radii.bottomRight},
             {radii.bottomLeft, radii.bottomLeft}}};
}

// A quarter ellipse from fromAngle on, or the box's corner itself where the ellipse is degenerate.
void AddCorner(cairo_t* cr, double cornerX, double cornerY, double cx, double cy, Ellipse e,
               double fromAngle) {
    // A zero scale would put the Cairo context into an error state and stop all later drawing, so
    // a square corner never reaches cairo_scale.
    if (e.rx <= 0.0 || e.ry <= 0.0) {
        cairo_line_to(cr, cornerX, cornerY);
        return;
    }
    // The arc is a quarter of the unit circle, stretched to the ellipse by the scale. cairo_arc
    // first draws a line from the current point to the arc's start, which is where the straight
    // sides of the box come from. The path is not part of the saved state, so it survives
    // cairo_restore.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, e.rx, e.ry);
    cairo_arc(cr, 0.0, 0.0, 1.0, fromAngle, fromAngle + std::numbers::pi / 2.0);
    cairo_restore(cr);
}

// A closed clockwise path of a box whose corners are quarter ellipses.
void AddRoundedBox(cairo_t* cr, double x, double y, double w, double h, const CornerShape& c) {
    constexpr double pi = std::numbers::pi;
    // Drops the current point, so that a box added after another one is not joined to it by a
    // line.
    cairo_new_sub_path(cr);
    // Cairo's y axis points down, so growing angles turn clockwise and -pi/2 is straight up. The
    // path starts at the top-right corner, index 1, and ends at the top-left, index 0; each centre
    // lies one radius in from both edges.
    AddCorner(cr, x + w, y, x + w - c[1].rx, y + c[1].ry, c[1], -pi / 2);
    AddCorner(cr, x + w, y + h, x + w - c[2].rx, y + h - c[2].ry, c[2], 0.0);
    AddCorner(cr, x, y + h, x + c[3].rx, y + h - c[3].ry, c[3], pi / 2);
    AddCorner(cr, x, y, x + c[0].rx, y + c[0].ry, c[0], pi);
    cairo_close_path(cr);
}

// Keeps the side of the line through `point` along `direction` on which `inside` lies.
void ClipToHalfPlane(cairo_t* cr, double px, double py, double dx, double dy, double insideX, double insideY,
                     double reach) {
    const double length = std::hypot(dx, dy);
    // Happens when both border widths at the corner are 0, where the side has no ring to cut; the
    // diagonal merely avoids a division by zero.
    if (length <= 0.0) {
        dx = 1.0;
        dy = 1.0;
    } else {
        dx /= length;
        dy /= length;
    }
    // The normal is the direction turned by a quarter; a negative dot product means it points away
    // from the inside point, so it is flipped.
    double nx = -dy;
    double ny = dx;
    if (nx * (insideX - px) + ny * (insideY - py) < 0.0) {
        nx = -nx;
        ny = -ny;
    }
    // A rectangle 2 * reach long and reach deep stands in for the endless half plane. reach must
    // exceed the box by far, so that no edge but the one along the line cuts into it.
    cairo_move_to(cr, px - dx * reach, py - dy * reach);
    cairo_line_to(cr, px + dx * reach, py + dy * reach);
    cairo_line_to(cr, px + dx * reach + nx * reach, py + dy * reach + ny * reach);
    cairo_line_to(cr, px - dx * reach + nx * reach, py - dy * reach + ny * reach);
    cairo_close_path(cr);
    // cairo_clip intersects with the clip already set, so successive calls narrow it, and it
    // empties the path for the next shape.
    cairo_clip(cr);
}

}  // namespace

RgbaImage RasteriseRoundedBox(std::int32_t width, std::int32_t height, CornerRadii radii) {
    radii = FitRadii(radii, static_cast<float>(width), static_cast<float>(height));
    const CairoSurfaceOwner surface(NewCairoSurface(width, height));
    const CairoContextOwner cr(surface.Get());
    AddRoundedBox(cr.Get(), 0.0, 0.0, width, height, Circular(radii));
    cairo_set_source_rgba(cr.Get(), 1.0, 1.0, 1.0, 1.0);
    // Antialiased edges leave partial coverage in alpha, while unpremultiplying brings the colour
    // back to full white.
    cairo_fill(cr.Get());
    return ImageFromCairo(surface.Get());
}

RgbaImage RasteriseBorderRing(std::int32_t width, std::int32_t height, CornerRadii radii,
                              const BoxBorder& border, std::optional<BoxSide> side) {
    radii = FitRadii(radii, static_cast<float>(width), static_cast<float>(height));
    const double w = width;
    const double h = height;
    // A negative width counts as no border.
    const double top = std::max(0.0f, border.top.width);
    const double right = std::max(0.0f, border.right.width);
    const double bottom = std::max(0.0f, border.bottom.width);
    const double left = std::max(0.0f, border.left.width);

    const CairoSurfaceOwner surface(NewCairoSurface(width, height));
    const CairoContextOwner context(surface.Get());
    cairo_t* cr = context.Get();

    // Without a side no clip is set and the whole ring is drawn at once.
    if (side) {
        // Each side's share lies between the split lines of its two corners. Where one side is much wider
        // than its neighbours those lines are steep and meet beyond the opposite side, so the share is also
        // kept to its own half of the box, cut midway between the corner regions of the two sides.
        const double reach = 4.0 * (w + h);
        const double topReach = std::max({top, double{radii.topLeft}, double{radii.topRight}});
        const double bottomReach = std::max({bottom, double{radii.bottomLeft}, double{radii.bottomRight}});
        const double leftReach = std::max({left, double{radii.topLeft}, double{radii.bottomLeft}});
        const double rightReach = std::max({right, double{radii.topRight}, double{radii.bottomRight}});
        // With h 100, top reach 40 and bottom reach 10 this gives (40 + 100 - 10) / 2 = 65, the
        // middle of the free stretch from 40 to 90.
        const double splitY = (topReach + h - bottomReach) / 2.0;
        const double splitX = (leftReach + w - rightReach) / 2.0;
        switch (*side) {
            case BoxSide::Top:
                cairo_rectangle(cr, 0.0, 0.0, w, splitY);
                break;
            case BoxSide::Right:
                cairo_rectangle(cr, splitX, 0.0, w - splitX, h);
                break;
            case BoxSide::Bottom:
                cairo_rectangle(cr, 0.0, splitY, w, h - splitY);
                break;
            case BoxSide::Left:
                cairo_rectangle(cr, 0.0, 0.0, splitX, h);
                break;
        }
        cairo_clip(cr);
        switch (*side) {
            case BoxSide::Top:
                // The line leaves the corner along (left, top): widths of 10 and 20 give a line
                // falling 2 pixels for each pixel across. The point in the middle of the top edge
                // tells which side of it to keep. The other cases mirror this, with signs that
                // point from their corner into the box.
                ClipToHalfPlane(cr, 0, 0, left, top, w / 2, 0, reach);
                ClipToHalfPlane(cr, w, 0, -right, top, w / 2, 0, reach);
                break;
            case BoxSide::Right:
                ClipToHalfPlane(cr, w, 0, -right, top, w, h / 2, reach);
                ClipToHalfPlane(cr, w, h, -right, -bottom, w, h / 2, reach);
                break;
            case BoxSide::Bottom:
                ClipToHalfPlane(cr, w, h, -right, -bottom, w / 2, h, reach);
                ClipToHalfPlane(cr, 0, h, left, -bottom, w / 2, h, reach);
                break;
            case BoxSide::Left:
                ClipToHalfPlane(cr, 0, h, left, -bottom, 0, h / 2, reach);
                ClipToHalfPlane(cr, 0, 0, left, top, 0, h / 2, reach);
                break;
        }
    }

    AddRoundedBox(cr, 0.0, 0.0, w, h, Circular(radii));
    const double innerW = w - left - right;
    const double innerH = h - top - bottom;
    // Borders that meet or overlap leave no hole, so the outer box is filled solid: w 10 with left
    // and right at 6 gives an inner width of -2.
    if (innerW > 0.0 && innerH > 0.0) {
        // A radius of 12 with left 4 and top 8 becomes an 8 by 4 ellipse; a border wider than the
        // radius gives 0, a square inner corner.
        const CornerShape inner{
            {{std::max(0.0, radii.topLeft - left), std::max(0.0, radii.topLeft - top)},
             {std::max(0.0, radii.topRight - right), std::max(0.0, radii.topRight - top)},
             {std::max(0.0, radii.bottomRight - right), std::max(0.0, radii.bottomRight - bottom)},
             {std::max(0.0, radii.bottomLeft - left), std::max(0.0, radii.bottomLeft - bottom)}}};
        AddRoundedBox(cr, left, top, innerW, innerH, inner);
    }
    // Both boxes run clockwise, so the default winding rule would fill the inner one too; even-odd
    // leaves it open.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 1.0);
    cairo_fill(cr);
    return ImageFromCairo(surface.Get());
}

RgbaImage RasteriseGradient(std::int32_t width, std::int32_t height, CornerRadii radii,
                            const GradientPaint& paint) {
    radii = FitRadii(radii, static_cast<float>(width), static_cast<float>(height));
    const double w = width;
    const double h = height;
    const double angle = static_cast<double>(paint.angleDegrees) * std::numbers::pi / 180.0;
    // 0 degrees points up and 90 points right, as in CSS, since y grows downwards.
    const double dx = std::sin(angle);
    const double dy = -std::cos(angle);
    // Half the length of the gradient line, chosen so that its ends line up with the box's
    // corners. For 200 by 100 at 90 degrees it is 100, running from (0, 50) to (200, 50).
    const double half = (std::abs(w * dx) + std::abs(h * dy)) / 2.0;

    const CairoSurfaceOwner surface(NewCairoSurface(width, height));
    const CairoContextOwner context(surface.Get());
    cairo_t* cr = context.Get();
    cairo_pattern_t* pattern = cairo_pattern_create_linear(w / 2 - dx * half, h / 2 - dy * half,
                                                           w / 2 + dx * half, h / 2 + dy * half);
    float previous = 0.0f;
    // Positions 0.6 then 0.4 both land at 0.6, which makes a hard edge between the two colours.
    for (const ColorStop& stop : paint.stops) {
        // Stops out of order sit at the furthest position so far, as in CSS.
        previous = std::max(previous, Clamp01(stop.position));
        cairo_pattern_add_color_stop_rgba(pattern, previous, stop.color.r, stop.color.g, stop.color.b,
                                          stop.color.a);
    }
    AddRoundedBox(cr, 0.0, 0.0, w, h, Circular(radii));
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    // Releases only the creator's reference; the context holds its own since cairo_set_source.
    cairo_pattern_destroy(pattern);
    return ImageFromCairo(surface.Get());
}

}  // namespace Velmo::Engine
