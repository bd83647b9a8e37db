/*
 * Draws small textures from formulas and keeps one shared copy of each. MakeShape picks a coverage
 * function by name and Shape evaluates it at each pixel centre, with Alpha turning the result into
 * the alpha of a white pixel. The accessors wrap these images, or flat colours, in textures held
 * by function-local statics, so they are built on the first call and live until the process ends.
 */
#include "engine/render/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

// Shape functions may return any distance in pixels; clamping makes everything from 1 up opaque
// and everything from 0 down transparent. A coverage of 0.5 gives 127.5, which rounds to 128.
uint8_t Alpha(float coverage) { return static_cast<uint8_t>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255.0f)); }

// White pixels whose alpha is `coverage(px, py)` with (px, py) the pixel
// centre relative to the image centre, in pixels.
template <typename F>
Image Shape(int size, F coverage) {
    Image img(size, size);
    // With size 64 the centre is 32, so the pixel centres run from -31.5 to 31.5, evenly on both
    // sides.
    const float c = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) img.SetPixel(x, y, {255, 255, 255, Alpha(coverage(x + 0.5f - c, y + 0.5f - c))});
    return img;
}

std::shared_ptr<Texture2D> Make(Image img, const char* name) {
    auto tex = Texture2D::FromImage(std::move(img));
    tex->SetName(name);
    return tex;
}

std::shared_ptr<Texture2D> Flat(Rgba8 color, const char* name) { return Make(Image(4, 4, color), name); }

}  // namespace

Image PlaceholderArt::MakeShape(std::string_view name, int size) {
    const float r = size * 0.5f;
    if (name == "Solid") return Image(size, size, {255, 255, 255, 255});
    // Coverage is the distance inward from the edge, which fades over one pixel: at 31.5 from the
    // centre of a 64-pixel circle it is 0.5.
    if (name == "Circle") return Shape(size, [r](float x, float y) { return r - std::hypot(x, y); });
    if (name == "RoundedRect") {
        const float corner = size * 0.25f;
        return Shape(size, [r, corner](float x, float y) {
            // Distance outside a rectangle shrunk by the corner radius.
            float dx = std::max(std::fabs(x) - (r - corner), 0.0f);
            // For size 64 the inner rectangle reaches 16 from the centre. At (31.5, 0.5) only dx
            // counts, giving 16 - 15.5 = 0.5; at (31.5, 31.5) the distance is about 21.9, so the
            // corner is transparent.
            float dy = std::max(std::fabs(y) - (r - corner), 0.0f);
            return corner - std::hypot(dx, dy);
        });
    }
    if (name == "SoftGlow")
        return Shape(size, [r](float x, float y) {
            float t = std::clamp(1.0f - std::hypot(x, y) / r, 0.0f, 1.0f);
            // Squaring makes the glow fall off faster near the middle and fade gently at the rim:
            // halfway out it is 0.25.
            return t * t;
        });
    if (name == "Ring") {
        const float width = size * 0.1f;
        return Shape(size, [r, width](float x, float y) {
            float d = std::hypot(x, y);
            // The smaller of the distances to the outer and inner edge softens both. For size 64
            // the band runs from 25.6 to 32.
            return std::min(r - d, d - (r - width));
        });
    }
    return {};
}

std::shared_ptr<Texture2D> PlaceholderArt::Solid() {
    static auto s = Make(MakeShape("Solid"), "Solid");
    return s;
}
std::shared_ptr<Texture2D> PlaceholderArt::Circle() {
    static auto s = Make(MakeShape("Circle"), "Circle");
    return s;
}
std::shared_ptr<Texture2D> PlaceholderArt::RoundedRect() {
    static auto s = Make(MakeShape("RoundedRect"), "RoundedRect");
    return s;
}
std::shared_ptr<Texture2D> PlaceholderArt::SoftGlow() {
    static auto s = Make(MakeShape("SoftGlow"), "SoftGlow");
    return s;
}
std::shared_ptr<Texture2D> PlaceholderArt::Ring() {
    static auto s = Make(MakeShape("Ring"), "Ring");
    return s;
}

std::shared_ptr<Texture2D> PlaceholderArt::Missing() {
    static auto s = [] {
        Image img(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                img.SetPixel(x, y, ((x / 4 + y / 4) % 2) ? Rgba8{255, 0, 255, 255} : Rgba8{0, 0, 0, 255});
        auto tex = Make(std::move(img), "Missing");
        tex->SetFilterMode(FilterMode::Point);
        tex->SetWrapMode(TextureWrapMode::Repeat);
        return tex;
    }();
    return s;
}

std::shared_ptr<Texture2D> PlaceholderArt::White() {
    static auto s = Flat({255, 255, 255, 255}, "white");
    return s;
}
std::shared_ptr<Texture2D> PlaceholderArt::Black() {
    static auto s = Flat({0, 0, 0, 255}, "black");
    return s;
}
std::shared_ptr<Texture2D> PlaceholderArt::Grey() {
    static auto s = Flat({128, 128, 128, 255}, "grey");
    return s;
}
std::shared_ptr<Texture2D> PlaceholderArt::Bump() {
    static auto s = Flat({128, 128, 255, 255}, "bump");
    return s;
}

// Covers the shapes alone and matches case exactly, so "white" or "Missing" gives null.
std::shared_ptr<Texture2D> PlaceholderArt::Find(std::string_view name) {
    if (name == "Solid") return Solid();
    if (name == "Circle") return Circle();
    if (name == "RoundedRect") return RoundedRect();
    if (name == "SoftGlow") return SoftGlow();
    if (name == "Ring") return Ring();
    return nullptr;
}

}  // namespace Engine
