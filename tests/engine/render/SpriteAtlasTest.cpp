// Sprites packed into atlases: the padding packing trimmed, late binding of
// an atlas's texture, and reading texture alpha between pixels.
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Sprite;
using Engine::Texture2D;
using Engine::Vector4;

TEST(SpritePadding, ComesFromThePackingFacts) {
    auto sprite = Sprite::Create(Texture2D::Create(64, 64), Rect{0, 0, 40, 30}, {0.5f, 0.5f});
    EXPECT_EQ(sprite->padding(), (Vector4{}));
    // 40 x 30 stored as 30 x 22 at offset (4, 3): 6 and 5 pixels trimmed on the right and top.
    sprite->SetPacking(Engine::SpritePackingMode::Tight, Rect{10, 10, 30, 22}, {4, 3});
    EXPECT_EQ(sprite->padding(), (Vector4{4, 3, 6, 5}));
}

TEST(SpriteAtlas, RegisteringBindsItsTexturelessSpritesAndTellsListeners) {
    auto waiting = Sprite::Create(nullptr, Rect{16, 0, 16, 8}, {0.5f, 0.5f});
    auto stranger = Sprite::Create(nullptr, Rect{0, 0, 8, 8}, {0.5f, 0.5f});
    auto texture = Texture2D::Create(32, 16);
    auto atlas = std::make_shared<Engine::SpriteAtlas>("HUD", texture);
    atlas->Add(waiting);
    atlas->Add(waiting);  // once is enough
    EXPECT_TRUE(atlas->CanBindTo(waiting.get()));
    EXPECT_FALSE(atlas->CanBindTo(stranger.get()));
    EXPECT_FALSE(atlas->CanBindTo(nullptr));

    int heard = 0;
    const Engine::SpriteAtlas* seen = nullptr;
    Base::Delegate<void(const Engine::SpriteAtlas&)> listener([&](const Engine::SpriteAtlas& a) {
        ++heard;
        seen = &a;
        EXPECT_EQ(waiting->texture(), texture);  // bound before the listeners hear
    });
    Engine::SpriteAtlasManager::atlasRegistered().Add(listener);
    Engine::SpriteAtlasManager::Register(atlas);
    Engine::SpriteAtlasManager::Register(nullptr);
    Engine::SpriteAtlasManager::atlasRegistered().Remove(listener);

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(seen, atlas.get());
    EXPECT_EQ(stranger->texture(), nullptr);
    // The texture coordinates are now fractions of the atlas.
    EXPECT_FLOAT_EQ(waiting->uv()[0].x, 0.5f);
    EXPECT_FLOAT_EQ(waiting->uv()[2].x, 1.0f);
    EXPECT_FLOAT_EQ(waiting->uv()[2].y, 0.5f);
    EXPECT_FLOAT_EQ(waiting->uvRect().xMin(), 0.5f);
}

TEST(SpriteAtlas, ASpriteThatHasATextureKeepsIt) {
    auto own = Texture2D::Create(8, 8);
    auto sprite = Sprite::Create(own);
    sprite->BindTexture(Texture2D::Create(16, 16));
    EXPECT_EQ(sprite->texture(), own);
    EXPECT_FLOAT_EQ(sprite->uv()[2].x, 1.0f);
}

TEST(TextureBilinear, BlendsTheFourNearestPixels) {
    auto t = Texture2D::Create(2, 1);
    t->SetPixel(0, 0, Color{0, 0, 0, 0});
    t->SetPixel(1, 0, Color{1, 1, 1, 1});
    struct Case {
        float u;
        float alpha;
    };
    // Pixel centres at u 0.25 and 0.75; beyond them the edge pixel holds (clamp).
    for (const Case c : {Case{0.25f, 0.0f}, Case{0.5f, 0.5f}, Case{0.625f, 0.75f}, Case{0.75f, 1.0f},
                         Case{1.5f, 1.0f}, Case{-1.0f, 0.0f}}) {
        EXPECT_NEAR(t->GetPixelBilinear(c.u, 0.5f).a, c.alpha, 1e-5f) << c.u;
    }
    // Repeating, the right edge blends back into the left pixel.
    t->SetWrapMode(Engine::TextureWrapMode::Repeat);
    EXPECT_NEAR(t->GetPixelBilinear(1.0f, 0.5f).a, 0.5f, 1e-5f);
    EXPECT_NEAR(t->GetPixelBilinear(1.25f, 0.5f).a, 0.0f, 1e-5f);
    // Mirrored, the right edge meets its own pixel again.
    t->SetWrapMode(Engine::TextureWrapMode::Mirror);
    EXPECT_NEAR(t->GetPixelBilinear(1.0f, 0.5f).a, 1.0f, 1e-5f);
    EXPECT_NEAR(t->GetPixelBilinear(1.25f, 0.5f).a, 1.0f, 1e-5f);
    EXPECT_NEAR(t->GetPixelBilinear(1.75f, 0.5f).a, 0.0f, 1e-5f);
}

TEST(TextureBilinear, AnUnreadableTextureRefusesToBeRead) {
    auto t = Texture2D::Create(4, 4);
    t->SetName("Atlas");
    EXPECT_TRUE(t->isReadable());
    t->SetReadable(false);
    try {
        t->GetPixelBilinear(0.5f, 0.5f);
        ADD_FAILURE() << "read an unreadable texture";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_NE(e.Message().find("'Atlas' is not readable"), std::string::npos) << e.Message();
    }
}

}  // namespace
