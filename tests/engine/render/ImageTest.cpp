#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Engine::Test {
namespace {

TEST(Image, PngRoundTripKeepsPixelsAndOrientation) {
    Image img(3, 2, {10, 20, 30, 255});
    img.SetPixel(0, 0, {255, 0, 0, 255});
    img.SetPixel(2, 1, {0, 0, 255, 128});
    auto dir = std::filesystem::path(testing::TempDir()) / "vitrel_image_test";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "round.png").string();
    std::string error;
    ASSERT_TRUE(img.SavePNG(path, &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    Image back = Image::LoadPNG(path, &error);
    ASSERT_EQ(back.width(), 3) << error;
    ASSERT_EQ(back.height(), 2);
    EXPECT_EQ(back.GetPixel(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(back.GetPixel(2, 1), (Rgba8{0, 0, 255, 128}));
    EXPECT_EQ(back.GetPixel(1, 0), (Rgba8{10, 20, 30, 255}));
    std::filesystem::remove_all(dir);
}

TEST(Image, BadInputGivesAnEmptyImageWithAReason) {
    const uint8_t junk[] = {1, 2, 3, 4, 5};
    std::string error;
    EXPECT_TRUE(Image::DecodePNG(junk, sizeof junk, &error).empty());
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Image::LoadPNG("/nonexistent/file.png", &error).empty());
    EXPECT_TRUE(Image::DecodePNG(nullptr, 0).empty());
    EXPECT_FALSE(Image().SavePNG(testing::TempDir() + "/empty.png"));
}

TEST(Image, OutOfRangePixelsAreIgnored) {
    Image img(2, 2, {1, 1, 1, 1});
    img.SetPixel(-1, 0, {9, 9, 9, 9});
    img.SetPixel(2, 2, {9, 9, 9, 9});
    EXPECT_EQ(img.GetPixel(5, 5), Rgba8{});
    EXPECT_EQ(img.GetPixel(1, 1), (Rgba8{1, 1, 1, 1}));
}

}  // namespace
}  // namespace Engine::Test
