/*
 * Reads a window's pixels over an Xlib connection, posts it a close request, and measures how far
 * apart two pictures look. An XDisplay owns one connection from Open until its destructor, and
 * Capture and Close both work through it. Capture turns the server's pixel format into plain RGBA,
 * so its result can go to PictureDistance beside a picture from elsewhere.
 */
#include "x_display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
// Xlib's own names that clash with the engine's.
#undef Status
#undef Success

namespace Velmo::Testing {
namespace {

// The class keeps a void* so that its header needs no Xlib include, whose macros clash with engine
// names.
Display* AsDisplay(void* display) { return static_cast<Display*>(display); }

// The colour at a mask, whatever the visual's channel order.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    // An empty mask has no set bit to stop the loop below, and would leave a zero to divide by.
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0) ++shift;
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long top = mask >> shift;
    // Stretches a channel of any depth to 0..255: with the 6-bit mask 0x07E0, shift is 5 and top
    // is 63, so a value of 31 gives 125 and 63 gives 255.
    return static_cast<std::uint8_t>(value * 255UL / top);
}

// Mean colour of each block of a grid laid over the picture.
std::vector<float> Blocks(const Engine::RgbaImage& image, int columns, int rows) {
    std::vector<float> sums(static_cast<std::size_t>(columns * rows * 3), 0.0f);
    std::vector<int> counts(static_cast<std::size_t>(columns * rows), 0);
    for (std::int32_t y = 0; y < image.height; ++y) {
        // Multiplying before dividing spreads any size over the grid: with 180 lines and 18 rows,
        // y = 9 falls in row 0 and y = 10 in row 1. As y stays below the height, row stays below
        // rows.
        const int row = static_cast<int>(y * rows / image.height);
        for (std::int32_t x = 0; x < image.width; ++x) {
            const int cell = row * columns + static_cast<int>(x * columns / image.width);
            const Engine::RgbaPixel pixel = image.At(x, y);
            sums[static_cast<std::size_t>(cell * 3)] += pixel.r;
            sums[static_cast<std::size_t>(cell * 3 + 1)] += pixel.g;
            sums[static_cast<std::size_t>(cell * 3 + 2)] += pixel.b;
            ++counts[static_cast<std::size_t>(cell)];
        }
    }
    for (std::size_t cell = 0; cell < counts.size(); ++cell) {
        // A picture smaller than the grid leaves some blocks without pixels; dividing by 1 keeps
        // them at 0 instead of NaN.
        for (std::size_t c = 0; c < 3; ++c)
            sums[cell * 3 + c] /= static_cast<float>(std::max(counts[cell], 1));
    }
    return sums;
}

}  // namespace

Engine::Result<XDisplay> XDisplay::Open() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return Engine::Fail("cannot open the X display");
    return XDisplay(display);
}

// Leaves the source null, so that only the new owner closes the connection.
XDisplay::XDisplay(XDisplay&& other) noexcept : display_(std::exchange(other.display_, nullptr)) {}

XDisplay::~XDisplay() {
    if (display_ != nullptr) XCloseDisplay(AsDisplay(display_));
}

Engine::Result<Engine::RgbaImage> XDisplay::Capture(std::uint64_t window) {
    Display* display = AsDisplay(display_);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, static_cast<Window>(window), &attributes) == 0)
        return Engine::Fail("no such window");
    XImage* image =
        XGetImage(display, static_cast<Window>(window), 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return Engine::Fail("the window cannot be read");
    Engine::RgbaImage picture = Engine::RgbaImage::Blank(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(attributes.width) +
                                   static_cast<std::size_t>(x)) *
                                  4;
            picture.pixels[i] = Channel(pixel, image->red_mask);
            picture.pixels[i + 1] = Channel(pixel, image->green_mask);
            picture.pixels[i + 2] = Channel(pixel, image->blue_mask);
            picture.pixels[i + 3] = 255;
        }
    }
    // Xlib allocated the image, so it is released here, once its pixels have been copied into
    // picture.
    XDestroyImage(image);
    return picture;
}

Engine::Status XDisplay::Close(std::uint64_t window) {
    Display* display = AsDisplay(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers to the client that created the window, whatever
    // events it selected.
    if (XSendEvent(display, static_cast<Window>(window), False, NoEventMask, &event) == 0)
        return Engine::Fail("the close request was not sent");
    // Xlib buffers requests, so without this the event could wait here until some later call.
    XFlush(display);
    return Engine::Status::Success();
}

float PictureDistance(const Engine::RgbaImage& a, const Engine::RgbaImage& b) {
    // No picture counts as the farthest apart, so a missing capture can't pass for a match.
    if (a.Empty() || b.Empty()) return 255.0f;
    constexpr int kColumns = 32;
    constexpr int kRows = 18;
    const std::vector<float> left = Blocks(a, kColumns, kRows);
    const std::vector<float> right = Blocks(b, kColumns, kRows);
    float total = 0.0f;
    for (std::size_t i = 0; i < left.size(); ++i) total += std::fabs(left[i] - right[i]);
    // The mean is over 32 * 18 * 3 = 1728 numbers: one block going from black to white adds 765
    // and moves the result by about 0.44.
    return total / static_cast<float>(left.size());
}

}  // namespace Velmo::Testing
