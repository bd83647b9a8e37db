#pragma once
// One font file opened with FreeType: character and glyph-name lookup,
// metrics, and glyphs rasterised to 8-bit coverage, optionally with
// synthesised bold (outline emboldening) and oblique (a shear transform)
// for styles that have no file of their own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // pen to the bitmap's left edge
    int top = 0;   // baseline to the bitmap's top edge, y up
    float advance = 0;
    std::vector<uint8_t> rows;  // top row first, `width` bytes a row
};

class FontFace {
public:
    // Null, with the reason in `error`, when the file cannot be opened.
    static std::unique_ptr<FontFace> Load(const std::string& path, std::string* error = nullptr);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return m_path; }
    // Glyph index of a character; 0 when the face has none.
    uint32_t GlyphIndex(char32_t code) const;
    // Glyph index by its PostScript name; 0 when absent or the face has no names.
    uint32_t GlyphByName(const char* name) const;

    // Design metrics scaled to a pixel size.
    float Ascent(int pixelSize) const;
    float LineHeight(int pixelSize) const;
    // Left bearing of a glyph at a pixel size (unhinted), for glyph variants
    // placed relative to one another.
    float BearingX(uint32_t glyph, int pixelSize) const;

    bool Render(uint32_t glyph, int pixelSize, bool bold, bool oblique, GlyphBitmap& out) const;

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl, std::string path);
    std::unique_ptr<Impl> m_impl;
    std::string m_path;
};

}  // namespace Engine
