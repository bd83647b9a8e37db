/*
 * Wraps a FreeType face: Load opens the file, the metric methods scale its design units, and
 * Render turns a glyph into a coverage bitmap. Size, transform and glyph slot are state of the
 * FT_Face itself, so the const methods still change it, and both BearingX and Render set the size
 * and transform they need before loading a glyph. Every face holds a share of one FreeType
 * library, which must outlive it.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <cstdlib>
#include <cstddef>
#include <cstring>

namespace Engine {
namespace {

// The FreeType library, shared by every face and freed with the last one.
struct Library {
    FT_Library handle = nullptr;
    Library() {
        if (FT_Init_FreeType(&handle) != 0) handle = nullptr;
    }
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};

// The static pointer is weak, so it does not keep the library alive: the last face frees it, and a
// later Load initialises a new one.
std::shared_ptr<Library> SharedLibrary() {
    static std::weak_ptr<Library> s_library;
    std::shared_ptr<Library> lib = s_library.lock();
    if (!lib) {
        lib = std::make_shared<Library>();
        s_library = lib;
    }
    return lib;
}

// About 12 degrees of slant, as oblique faces are usually drawn.
constexpr FT_Fixed kObliqueShear = 0x0366A;

}  // namespace

// The destructor body closes the face before the `library` member is released, which FreeType
// requires, since closing the library destroys its faces.
struct FontFace::Impl {
    std::shared_ptr<Library> library;
    FT_Face face = nullptr;
    ~Impl() {
        if (face) FT_Done_Face(face);
    }
    bool SetSize(int pixelSize) const {
        return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0;
    }
    // Pixels per design unit: at 16 pixels with 2048 units per em it is 1/128, so an ascender of
    // 1920 becomes 15 pixels. A face with no em size gives 0 instead of dividing by it.
    float Scale(int pixelSize) const {
        return face->units_per_EM ? static_cast<float>(pixelSize) / face->units_per_EM : 0.0f;
    }
};

FontFace::FontFace(std::unique_ptr<Impl> impl, std::string path) : m_impl(std::move(impl)), m_path(std::move(path)) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(const std::string& path, std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->library = SharedLibrary();
    if (!impl->library->handle) {
        if (error) *error = "FreeType could not be initialised";
        return nullptr;
    }
    FT_Error e = FT_New_Face(impl->library->handle, path.c_str(), 0, &impl->face);
    if (e != 0) {
        impl->face = nullptr;
        if (error) *error = e == FT_Err_Cannot_Open_Resource ? "cannot open the file" : "not a font file FreeType can read";
        return nullptr;
    }
    // The face is already open here; returning drops `impl`, whose destructor closes it.
    if (!FT_IS_SCALABLE(impl->face)) {
        if (error) *error = "the font has no outlines";
        return nullptr;
    }
    FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE);
    return std::unique_ptr<FontFace>(new FontFace(std::move(impl), path));
}

uint32_t FontFace::GlyphIndex(char32_t code) const { return FT_Get_Char_Index(m_impl->face, code); }

uint32_t FontFace::GlyphByName(const char* name) const {
    if (!FT_HAS_GLYPH_NAMES(m_impl->face)) return 0;
    return FT_Get_Name_Index(m_impl->face, name);
}

float FontFace::Ascent(int pixelSize) const { return m_impl->face->ascender * m_impl->Scale(pixelSize); }

float FontFace::LineHeight(int pixelSize) const { return m_impl->face->height * m_impl->Scale(pixelSize); }

float FontFace::BearingX(uint32_t glyph, int pixelSize) const {
    if (!m_impl->SetSize(pixelSize)) return 0;
    FT_Set_Transform(m_impl->face, nullptr, nullptr);
    if (FT_Load_Glyph(m_impl->face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return 0;
    // FreeType gives this metric in 1/64 pixel, so 96 means 1.5 pixels.
    return static_cast<float>(m_impl->face->glyph->metrics.horiBearingX) / 64.0f;
}

bool FontFace::Render(uint32_t glyph, int pixelSize, bool bold, bool oblique, GlyphBitmap& out) const {
    FT_Face face = m_impl->face;
    if (!m_impl->SetSize(pixelSize)) return false;
    FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
    // The transform is applied while the glyph loads and stays on the face, so it is cleared right
    // after the load, before the error check; otherwise a failed load would leave the slant on.
    FT_Set_Transform(face, oblique ? &shear : nullptr, nullptr);
    FT_Error e = FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP);
    FT_Set_Transform(face, nullptr, nullptr);
    if (e != 0) return false;
    // Emboldening works on the outline, so it must come before rendering. It can also widen the
    // advance, which is why the advance is read later.
    if (bold) FT_GlyphSlot_Embolden(face->glyph);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;

    const FT_Bitmap& bm = face->glyph->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    out.rows.assign(static_cast<size_t>(out.width) * out.height, 0);
    // A glyph without ink, such as a space, has no buffer but still succeeds, because its advance
    // is needed.
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || !bm.buffer) return true;
    const int pitch = std::abs(bm.pitch);
    for (int r = 0; r < out.height; ++r) {
        // A negative pitch stores the rows bottom first.
        const int srcRow = bm.pitch >= 0 ? r : out.height - 1 - r;
        // Rows are copied one at a time because the source pitch may be larger than the width,
        // while `out.rows` has no padding.
        std::memcpy(&out.rows[static_cast<size_t>(r) * out.width], bm.buffer + static_cast<ptrdiff_t>(srcRow) * pitch,
                    static_cast<size_t>(out.width));
    }
    return true;
}

}  // namespace Engine
