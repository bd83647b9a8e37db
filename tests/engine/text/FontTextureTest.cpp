// The font's atlas as an engine texture and material, without GL: on no
// device at all, and on the null device.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CountingDevice.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/DefaultFonts.h"

using namespace Engine;

namespace {

// A small atlas, so a few dozen glyphs force it to grow.
constexpr FontAtlasSettings kSmallAtlas{64, 64, 1024};

std::u16string PrintableAscii() {
    std::u16string s;
    for (char16_t c = 33; c < 127; ++c) s += c;
    return s;
}

// Every texel is white with the atlas coverage as alpha.
void ExpectTextureMatchesAtlas(const Font& font, const char* when) {
    SCOPED_TRACE(when);
    auto tex = font.texture();
    ASSERT_TRUE(tex);
    const GlyphAtlas& atlas = font.atlas();
    ASSERT_EQ(tex->width(), atlas.width());
    ASSERT_EQ(tex->height(), atlas.height());
    int wrong = 0;
    for (int y = 0; y < atlas.height(); ++y) {
        for (int x = 0; x < atlas.width(); ++x) {
            const Color c = tex->GetPixel(x, y);
            const int alpha = static_cast<int>(std::lround(c.a * 255));
            if (alpha != atlas.GetPixel(x, y) || c.r != 1 || c.g != 1 || c.b != 1) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

class ScopedNullDevice {
public:
    ScopedNullDevice() { IRenderDevice::SetCurrent(&m_device); }
    NullRenderDevice& device() { return m_device; }

private:
    NullRenderDevice m_device;
};

}  // namespace

TEST(FontTexture, WithoutARenderDeviceThereIsNothingToDrawWith) {
    ASSERT_EQ(IRenderDevice::Current(), nullptr);
    auto font = DefaultFonts::Create(16, kSmallAtlas);
    font->RequestCharactersInTexture(u"Hello");
    EXPECT_EQ(font->texture(), nullptr);
    EXPECT_EQ(font->material(), nullptr);
    // Requests, repacks included, go on working.
    const int version = font->atlasVersion();
    font->RequestCharactersInTexture(PrintableAscii());
    EXPECT_GT(font->atlasVersion(), version);
    CharacterInfo info;
    EXPECT_TRUE(font->GetCharacterInfo(u'~', info));
    EXPECT_EQ(font->texture(), nullptr);

    // Once rendering exists the texture is made from the atlas as it is.
    ScopedNullDevice device;
    ExpectTextureMatchesAtlas(*font, "made after the glyphs");
    ASSERT_TRUE(font->material());
    EXPECT_EQ(font->material()->mainTexture(), font->texture());
}

TEST(FontTexture, FollowsTheAtlasThroughAdditionsAndRepacks) {
    ScopedNullDevice device;
    auto font = DefaultFonts::Create(16, kSmallAtlas);
    font->RequestCharactersInTexture(u"Vitrel");
    ExpectTextureMatchesAtlas(*font, "first request");

    // Room left in the atlas: the glyphs go in without a repack, and the
    // texture must still show them.
    const int version = font->atlasVersion();
    font->RequestCharactersInTexture(u"xyz");
    ASSERT_EQ(font->atlasVersion(), version);
    ExpectTextureMatchesAtlas(*font, "added without a repack");

    font->RequestCharactersInTexture(PrintableAscii(), 24);
    ASSERT_GT(font->atlasVersion(), version);
    ASSERT_GT(font->atlas().width() * font->atlas().height(), 64 * 64);
    ExpectTextureMatchesAtlas(*font, "after growing");
}

TEST(FontTexture, ManyRequestsAndARepackUploadOnceAndKeepTheMaterial) {
    TextTests::CountingDevice device;
    auto font = DefaultFonts::Create(16, kSmallAtlas);
    font->RequestCharactersInTexture(u"Hi");
    auto material = font->material();
    auto texture = font->texture();
    ASSERT_TRUE(material);
    ASSERT_TRUE(texture);
    EXPECT_EQ(material->shader()->name(), BuiltinShaders::kCanvas);
    EXPECT_EQ(material->mainTexture(), texture);
    ASSERT_NE(texture->DeviceTexture(), 0u);
    ASSERT_EQ(device.created, 1);
    ASSERT_EQ(device.updated, 0);

    // One character at a time, as a frame of texts would ask: some land in
    // free room, others repack the atlas.
    const int version = font->atlasVersion();
    for (char16_t c : PrintableAscii()) font->RequestCharactersInTexture(std::u16string(1, c), 20);
    ASSERT_GT(font->atlasVersion(), version);
    EXPECT_EQ(device.updated, 0);  // nothing reaches the device before a draw

    EXPECT_EQ(font->material(), material);
    EXPECT_EQ(font->texture(), texture);
    EXPECT_EQ(material->mainTexture(), texture);
    texture->DeviceTexture();
    texture->DeviceTexture();
    EXPECT_EQ(device.updated, 1);
    EXPECT_EQ(device.created, 1);

    // Characters already in the atlas change nothing.
    font->RequestCharactersInTexture(u"Hi!", 20);
    texture->DeviceTexture();
    EXPECT_EQ(device.updated, 1);
    ExpectTextureMatchesAtlas(*font, "after the uploads");
}

TEST(FontTexture, DestroyingTheFontDestroysItsTextureAndMaterial) {
    ScopedNullDevice device;
    auto font = DefaultFonts::Create();
    font->RequestCharactersInTexture(u"A");
    auto material = font->material();
    auto texture = font->texture();
    ASSERT_TRUE(texture->DeviceTexture());
    ASSERT_EQ(device.device().liveTextures(), 1u);
    Object::DestroyImmediate(font.get());
    EXPECT_TRUE(material->IsDestroyed());
    EXPECT_TRUE(texture->IsDestroyed());
    EXPECT_EQ(device.device().liveTextures(), 0u);
    EXPECT_EQ(font->texture(), nullptr);
}
