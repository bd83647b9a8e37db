/*
 * Checks that images survive a trip through a PNG file and that bad input ends in an empty image
 * with a reason. The damaged files are made by encoding a small image and patching its bytes, so
 * everything but the patched field is well formed.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>

namespace Engine::Test {
namespace {

TEST(Image, PngRoundTripKeepsPixelsAndOrientation) {
    // Unequal sides and differently coloured corners make a flipped or transposed result show;
    // alpha 128 shows that colour is kept under partial transparency.
    Image img(3, 2, {10, 20, 30, 255});
    img.SetPixel(0, 0, {255, 0, 0, 255});
    img.SetPixel(2, 1, {0, 0, 255, 128});
    auto dir = std::filesystem::path(VITREL_TEST_OUTPUT_DIR) / "vitrel_image_test";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "round.png").string();
    std::string error;
    ASSERT_TRUE(img.SavePNG(path, &error)) << error;
    // A successful save must leave no temporary file beside the result.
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
    // The error argument may be left out.
    EXPECT_TRUE(Image::DecodePNG(nullptr, 0).empty());
    EXPECT_FALSE(Image().SavePNG(std::string(VITREL_TEST_OUTPUT_DIR) + "/empty.png"));
}

// A header claiming a huge image (damaged or hostile content) is refused
// before the decoder sizes its buffers from it.
TEST(Image, HugeDeclaredSizesAreRefusedBeforeDecoding) {
    std::vector<uint8_t> png = Image(2, 2, {9, 9, 9, 255}).EncodePNG();
    // The signature takes 8 bytes, the chunk length and type 4 each, then width and height 4 each:
    // 24 in all.
    ASSERT_GT(png.size(), 24u);
    for (uint32_t side : {20000u, 4097u}) {
        std::vector<uint8_t> big = png;
        // The width is big-endian at bytes 16 to 19, so 4097 becomes 0, 0, 16, 1, just one over
        // the limit. The chunk's checksum is not updated, so the size has to be refused before a
        // checksum error could be reported instead.
        for (int i = 0; i < 4; ++i) big[16 + i] = static_cast<uint8_t>(side >> (8 * (3 - i)));  // IHDR width
        std::string error;
        EXPECT_TRUE(Image::DecodePNG(big.data(), big.size(), &error).empty()) << side;
        EXPECT_NE(error.find("more than 4096 on a side"), std::string::npos) << error;
    }
    // A chunk claiming more bytes than the file has.
    std::vector<uint8_t> longChunk = png;
    // A chunk is length, type, data and checksum, hence 12 bytes plus the data. The 13-byte IHDR
    // at 8 leads to the next chunk at 33.
    for (size_t at = 8; at + 8 <= longChunk.size();) {
        uint32_t length = uint32_t{longChunk[at]} << 24 | uint32_t{longChunk[at + 1]} << 16 |
                          uint32_t{longChunk[at + 2]} << 8 | longChunk[at + 3];
        if (std::memcmp(&longChunk[at + 4], "IDAT", 4) == 0) {
            longChunk[at] = 0x40;  // about a gigabyte
            break;
        }
        at += 12 + length;
    }
    std::string error;
    EXPECT_TRUE(Image::DecodePNG(longChunk.data(), longChunk.size(), &error).empty());
    EXPECT_NE(error.find("chunk 'IDAT' claims"), std::string::npos) << error;
    // The unpatched bytes still decode, so the refusals above come from the patches.
    EXPECT_FALSE(Image::DecodePNG(png.data(), png.size(), &error).empty()) << error;
}

TEST(Image, OutOfRangePixelsAreIgnored) {
    Image img(2, 2, {1, 1, 1, 1});
    img.SetPixel(-1, 0, {9, 9, 9, 9});
    img.SetPixel(2, 2, {9, 9, 9, 9});
    // Reading outside the image gives a default pixel, and the write to (2, 2) must not land on
    // (1, 1).
    EXPECT_EQ(img.GetPixel(5, 5), Rgba8{});
    EXPECT_EQ(img.GetPixel(1, 1), (Rgba8{1, 1, 1, 1}));
}

}  // namespace
}  // namespace Engine::Test
