#pragma once
// An RGBA image of 8-bit channels in memory, top row first, as PNG files
// and textures hold it. Frames read back from the device arrive in this form.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }

    // Pixel (x, y) with y = 0 the top row. Out-of-range reads give a clear
    // pixel; out-of-range writes are ignored.
    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 value);

    uint8_t* data() { return m_pixels.data(); }
    const uint8_t* data() const { return m_pixels.data(); }
    size_t byteSize() const { return m_pixels.size(); }

    void Resize(int width, int height, Rgba8 fill = {});
    void FlipVertically();

    // PNG files and bytes. Failures return false (or an empty image) and put
    // the reason into `error` when given. Images larger than kMaxDecodedSide
    // on a side are refused: more than phones take as a texture, and the
    // decoder would size buffers of hundreds of megabytes from a header alone.
    static constexpr int kMaxDecodedSide = 4096;
    static Image DecodePNG(const uint8_t* bytes, size_t size, std::string* error = nullptr);
    static Image LoadPNG(const std::string& path, std::string* error = nullptr);
    bool SavePNG(const std::string& path, std::string* error = nullptr) const;
    std::vector<uint8_t> EncodePNG() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace Engine
