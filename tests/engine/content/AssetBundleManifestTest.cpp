/*
 * Checks the text form of a 128-bit hash, the CRC-32 routine and the bundle manifest. The manifest
 * is written as JSON into a temporary content root, loaded through Resources, then asked for
 * names, hashes and dependencies.
 */
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/Crc32.h"

namespace ContentTest {
namespace {

using Engine::AssetBundleManifest;
using Engine::Hash128;

// Parsing takes exactly 32 hex digits in either case, and ToString gives them back in lower case.
// Two digits make one byte, first pair first, so 00ff10... has 0xFF at index 1. The refused
// strings include one of 31 digits, one of 33 and one that ends in g.
TEST(Hash128Text, RoundTripsThroughItsDigitsAndRefusesAnythingElse) {
    const Hash128 hash = Hash128::Parse("00ff10A0b1c2d3e4f5061728394a5b6C");
    ASSERT_TRUE(hash.isValid());
    EXPECT_EQ(hash.ToString(), "00ff10a0b1c2d3e4f5061728394a5b6c");
    EXPECT_EQ(Hash128::Parse(hash.ToString()), hash);
    EXPECT_EQ(hash.bytes()[1], 0xFF);
    for (const char* bad : {"", "00ff10a0b1c2d3e4f5061728394a5b6", "00ff10a0b1c2d3e4f5061728394a5b6c0",
                            "00ff10a0b1c2d3e4f5061728394a5b6g", "00000000000000000000000000000000"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Hash128::Parse(bad).isValid());
    }
    EXPECT_EQ(Hash128().ToString(), "00000000000000000000000000000000");
}

TEST(Crc32Value, MatchesTheStandardCheckValue) {
    const std::string text = "123456789";
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    EXPECT_EQ(Engine::Crc32(bytes), 0xCBF43926u);
    // Crc32Update continues from a finished CRC: the value for 1234 is passed on with the bytes
    // 56789 and equals one pass over all nine.
    EXPECT_EQ(Engine::Crc32Update(Engine::Crc32(bytes.first(4)), bytes.subspan(4)), 0xCBF43926u);
}

class Manifests : public TempContent {};

TEST_F(Manifests, LoadsAsContentAndAnswersHashesAndAllDependencies) {
    Write("AssetBundleManifest.json", R"({"$type": "AssetBundleManifest", "bundles": [
        {"name": "a", "hash": "0123456789abcdef0123456789abcdef", "dependencies": ["b"]},
        {"name": "b", "hash": "11111111111111111111111111111111", "dependencies": ["c"]},
        {"name": "c", "hash": "22222222222222222222222222222222"},
        {"name": "d", "hash": "33333333333333333333333333333333", "dependencies": ["c", "b", "d"]},
        {"name": "loop1", "hash": "44444444444444444444444444444444", "dependencies": ["loop2"]},
        {"name": "loop2", "hash": "55555555555555555555555555555555", "dependencies": ["loop1"]}]})");
    auto manifest = Engine::Resources::Load<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"a", "b", "c", "d", "loop1", "loop2"}));
    EXPECT_EQ(manifest->GetAssetBundleHash("a").ToString(), "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(manifest->GetAssetBundleHash("unknown").isValid());
    // The expected lists are transitive, without repeats and without the bundle itself. For d, the
    // direct names c, b, d give c, then b; b's own c is already listed and d is dropped. The same
    // rule ends the cycle between loop1 and loop2.
    struct Case {
        const char* name;
        std::vector<std::string> all;
    } cases[] = {
        {"a", {"b", "c"}},  {"b", {"c"}}, {"c", {}}, {"d", {"c", "b"}},
        {"loop1", {"loop2"}}, {"unknown", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manifest->GetAllDependencies(c.name), c.all);
    }
    EXPECT_EQ(manifest->GetDirectDependencies("a"), (std::vector<std::string>{"b"}));
}

}  // namespace
}  // namespace ContentTest
