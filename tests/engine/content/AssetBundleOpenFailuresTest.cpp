/*
 * Damages a small packed bundle in one way per case and checks that opening it from a file and
 * from memory both fail with the expected reason. Further tests cover a missing file, an undamaged
 * bundle and input that the writer refuses at Pack. Several cases overwrite bytes at fixed
 * offsets, so they depend on the packed layout and on the length of the names that Small uses.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BundleTestSupport.h"
#include "base/Exceptions.h"
#include "engine/content/Crc32.h"
#include "engine/runtime/Debug.h"

namespace ContentTest {
namespace {

using Engine::AssetBundle;
using Engine::AssetBundleWriter;
using Bytes = std::vector<uint8_t>;

// Stores the low n bytes of v at offset at, least significant first: 0x0102 with n = 2 gives 02
// 01. It overwrites in place and never grows b, so at + n must not exceed b.size(), and n must be
// at most 8 because a wider shift is undefined.
void Put(Bytes& b, size_t at, uint64_t v, size_t n) {
    for (size_t i = 0; i < n; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void PutU64(Bytes& b, size_t at, uint64_t v) { Put(b, at, v, 8); }

class BundleOpenFailures : public BundleContent {
protected:
    // lastOffsetField counts on a bundle name of five characters and entry names of six; if these
    // change, the offset has to follow.
    static AssetBundleWriter::Packed Small() {
        AssetBundleWriter writer("small");
        writer.AddContent("Data/A", R"({"$type": "TestOtherAsset", "m_value": 1})");
        writer.AddContent("Data/B", R"({"$type": "TestOtherAsset", "m_value": 2})");
        return writer.Pack();
    }
};

TEST_F(BundleOpenFailures, DamagedBundlesFailToOpenWithAClearReason) {
    const AssetBundleWriter::Packed good = Small();
    // The last entry's offset field: header, name, then entries of
    // kind(1) + name(2 + 6) + ext(1) + offset(8) + length(8).
    const size_t lastOffsetField = 32 + 2 + 5 + (1 + 2 + 6 + 1 + 16) + (1 + 2 + 6 + 1);
    // The offset above comes to 32 + 7 + 26 + 10 = 75, with the length field 8 bytes later at 83.
    // damage edits a copy of the bytes and the CRC to pass. A CRC of 0 turns the check off, which
    // lets a case reach the structural checks; the entry past the end recomputes the CRC instead.
    // An all-ones length makes offset + length wrap to offset - 1, which a plain sum would accept
    // as in range.
    struct Case {
        const char* what;
        std::function<void(Bytes&, uint32_t&)> damage;
        const char* error;
    } cases[] = {
        {"wrong CRC", [](Bytes&, uint32_t& crc) { crc ^= 1; }, "CRC mismatch"},
        {"changed byte under a CRC", [](Bytes& b, uint32_t&) { b.back() ^= 0x20; }, "CRC mismatch"},
        {"truncated", [](Bytes& b, uint32_t& crc) { b.resize(b.size() - 5), crc = 0; }, "is truncated"},
        {"shorter than a header", [](Bytes& b, uint32_t& crc) { b.resize(20), crc = 0; }, "is truncated"},
        {"zero length", [](Bytes& b, uint32_t& crc) { b.clear(), crc = 0; }, "the bundle is empty"},
        {"not a bundle", [](Bytes& b, uint32_t& crc) { b[0] = 'X', crc = 0; }, "not an asset bundle"},
        {"entry past the end",
         [&](Bytes& b, uint32_t& crc) { PutU64(b, lastOffsetField, b.size() - 3), crc = Engine::Crc32(b); },
         "lies past the end of the bundle"},
        {"entry length wrapping around",
         [&](Bytes& b, uint32_t& crc) { PutU64(b, lastOffsetField + 8, ~uint64_t{0}), crc = 0; },
         "lies past the end of the bundle"},
        {"huge entry count", [](Bytes& b, uint32_t& crc) { Put(b, 12, 0xFFFFFFFFu, 4), crc = 0; }, "entries, more than"},
        {"table past the end", [](Bytes& b, uint32_t& crc) { PutU64(b, 24, 1ull << 40), crc = 0; }, "runs past the end"},
        {"huge declared length", [](Bytes& b, uint32_t& crc) { PutU64(b, 16, 1ull << 40), crc = 0; }, "outside 32 to"},
        {"unknown version", [](Bytes& b, uint32_t& crc) { b[8] = 9, crc = 0; }, "version 9 is not supported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = good.bytes;
        uint32_t crc = good.crc;
        c.damage(bytes, crc);
        std::filesystem::path file = m_root / "Packed" / "damaged";
        WriteBytes(file, std::string(bytes.begin(), bytes.end()));
        Engine::ScopedLogCapture log;
        std::string fileError;
        EXPECT_EQ(OpenFile(file, crc, &fileError), nullptr);
        EXPECT_NE(fileError.find(c.error), std::string::npos) << fileError;
        EXPECT_NE(fileError.find("Packed/damaged"), std::string::npos) << fileError;

        auto request = AssetBundle::LoadFromMemoryAsync(bytes, crc);
        Finish(request);
        EXPECT_EQ(request->assetBundle(), nullptr);
        EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
        // A refused bundle must not stay registered among the loaded ones.
        EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0);  // the caller reports it
    }
}

TEST_F(BundleOpenFailures, AMissingFileFailsAndTheRightCrcOpens) {
    std::string error;
    EXPECT_EQ(OpenFile(m_root / "nowhere", 0, &error), nullptr);
    EXPECT_NE(error.find("there is no such file"), std::string::npos) << error;

    const AssetBundleWriter::Packed good = Small();
    auto bundle = OpenFile(Save(good, "small"), good.crc, &error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Data/A", "Data/B"}));
}

TEST_F(BundleOpenFailures, TheWriterRefusesWhatAReaderWouldRefuse) {
    // An empty extension selects AddContent below. The png case goes to AddFile and lacks the
    // leading dot that an extension needs.
    struct Case {
        const char* bundle;
        const char* entry;
        const char* extension;
    } cases[] = {
        {"../escape", "Data/A", ""},
        {"fine", "../Data/A", ""},
        {"fine", "Data/A", "png"},
        {"fine", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bundle) + " " + c.entry);
        AssetBundleWriter writer(c.bundle);
        if (c.extension[0] == 0) writer.AddContent(c.entry, "{}");
        else writer.AddFile(c.entry, c.extension, "x");
        // Only Pack is inside the expectation, so the Add calls have to take the bad input and
        // leave the refusal to Pack.
        EXPECT_THROW(writer.Pack(), Base::ArgumentException);
    }
    AssetBundleWriter twice("fine");
    twice.AddContent("Data/A", "{}");
    twice.AddContent("Data/A", "{}");
    EXPECT_THROW(twice.Pack(), Base::ArgumentException);
}

}  // namespace
}  // namespace ContentTest
