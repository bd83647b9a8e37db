/*
 * Keeps RGBA pixels in one tightly packed byte vector and converts them to and from PNG through
 * stb. Loading reads the file's bytes and hands them to DecodePNG, which checks chunk lengths and
 * header size before the full decode. Saving encodes in memory, writes a temporary file and
 * renames it over the target. Pixel code relies on the vector holding exactly width * height * 4
 * bytes, so the size fields and the vector change together.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/Format.h"

namespace Engine {

Image::Image(int width, int height, Rgba8 fill) { Resize(width, height, fill); }

void Image::Resize(int width, int height, Rgba8 fill) {
    // Negative sizes become 0, which gives an empty image rather than a huge size_t below.
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    // The cast comes first so the product is computed in size_t, not int. Existing contents are
    // lost, since the loop fills every pixel.
    m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4);
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = fill.r;
        m_pixels[i + 1] = fill.g;
        m_pixels[i + 2] = fill.b;
        m_pixels[i + 3] = fill.a;
    }
}

Rgba8 Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
    // Rows have no padding: in an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 =
    // 92.
    const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Rgba8 v) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = v.r;
    p[1] = v.g;
    p[2] = v.b;
    p[3] = v.a;
}

void Image::FlipVertically() {
    const size_t row = static_cast<size_t>(m_width) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps row pairs from the outside in and stops halfway, as going on would undo the swaps.
    // With height 5, rows 0 and 4, then 1 and 3 trade places and row 2 stays.
    for (int y = 0; y < m_height / 2; ++y) {
        uint8_t* a = &m_pixels[y * row];
        uint8_t* b = &m_pixels[(m_height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

namespace {

// stb grows its buffer to what an IDAT chunk claims before reading it, so
// every chunk of a PNG must fit in the bytes given. Other formats pass.
bool PngChunksFit(const uint8_t* bytes, size_t size, std::string* error) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(bytes, kSignature, 8) != 0) return true;
    size_t at = 8;
    // Each chunk spends 12 bytes on its length, type and checksum. This condition also keeps the
    // unsigned size - at - 12 below from wrapping.
    while (at + 12 <= size) {
        // PNG stores the length big-endian; each of the shifted bytes is widened first so the top
        // one cannot reach a sign bit.
        uint64_t length = static_cast<uint64_t>(bytes[at]) << 24 | static_cast<uint64_t>(bytes[at + 1]) << 16 |
                          static_cast<uint64_t>(bytes[at + 2]) << 8 | bytes[at + 3];
        // With size 100 and a chunk at 33, 100 - 33 - 12 = 55 data bytes remain, so a claim of 60
        // is refused. Comparing against the remainder avoids adding an untested length to the
        // offset.
        if (length > size - at - 12) {
            if (error)
                *error = Base::Format("the PNG file is damaged: chunk '{0}' claims {1} bytes, {2} are there",
                                      std::string(reinterpret_cast<const char*>(bytes + at + 4), 4), length,
                                      size - at - 12);
            return false;
        }
        at += 12 + static_cast<size_t>(length);
    }
    // Fewer than 12 trailing bytes end the walk without an error and are left to the decoder.
    return true;
}

}  // namespace

Image Image::DecodePNG(const uint8_t* bytes, size_t size, std::string* error) {
    Image out;
    // stb takes the length as an int, so larger buffers are refused before the casts below.
    if (!bytes || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        if (error) *error = "no image data";
        return out;
    }
    if (!PngChunksFit(bytes, size, error)) return out;
    int w = 0, h = 0, channels = 0;
    // The decoder sizes its buffers from the header before it reads the
    // pixels, so a damaged or hostile header would ask for gigabytes.
    if (stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &channels) &&
        (w > kMaxDecodedSide || h > kMaxDecodedSide)) {
        if (error) *error = Base::Format("the image is {0}x{1} pixels, more than {2} on a side", w, h, kMaxDecodedSide);
        return out;
    }
    // Asking for 4 channels makes stb expand grey or RGB files to RGBA, so the copy below uses 4
    // and not the file's own count. A header that stbi_info could not read also arrives here and
    // fails with stb's reason.
    stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable image";
        return out;
    }
    out.m_width = w;
    out.m_height = h;
    out.m_pixels.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    // The pixels were copied into the vector, so stb's own buffer must be released here.
    stbi_image_free(pixels);
    return out;
}

Image Image::LoadPNG(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return {};
    }
    // The extra parentheses stop this from parsing as a function declaration. An empty file gives
    // size 0, which DecodePNG reports as no image data.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodePNG(bytes.data(), bytes.size(), error);
}

namespace {
// Write callback for stb: context is the vector EncodePNG passes, and data is appended, so output
// may come in several pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<uint8_t> Image::EncodePNG() const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    // The last argument is the row stride in bytes. A failed encode clears partial output, so an
    // empty result is the one failure sign SavePNG tests.
    if (!stbi_write_png_to_func(AppendBytes, &out, m_width, m_height, 4, m_pixels.data(), m_width * 4)) out.clear();
    return out;
}

bool Image::SavePNG(const std::string& path, std::string* error) const {
    std::vector<uint8_t> bytes = EncodePNG();
    if (bytes.empty()) {
        if (error) *error = "nothing to encode";
        return false;
    }
    // Written beside the target first so a failed write never leaves half a file.
    const std::string tmp = path + ".tmp";
    {
        // The enclosing scope closes the stream, flushing its buffer, before the file is renamed.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            if (error) *error = "cannot write " + tmp;
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        if (error) *error = "cannot replace " + path;
        return false;
    }
    return true;
}

}  // namespace Engine
