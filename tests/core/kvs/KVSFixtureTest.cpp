// A save file written by an earlier build must keep loading with the same
// values and be written back byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/kvs/KVSTestSupport.h"
#include "core/kvs/KeyValueSave.h"
#include "core/kvs/KeyValueSaveFileStream.h"

namespace {

using namespace Corvane::Core::KVS;
using namespace Corvane::Core::KVS::Data;

// A custom chunk around a plain dictionary. Its modified state is that of the dictionary, so a
// change to the data needs no second flag here.
class ProgressChunk final : public AKVSChunk<KVSDictionary> {
public:
    bool IsModified() const override { return m_data->IsModified(); }
    void SetIsModified(bool value) override { m_data->SetIsModified(value); }
};

TEST(KVSFixture, AllKindsLoadsAndIsWrittenBackUnchanged) {
    KVSTest::TempFolder folder;
    // Works on a copy, because Save below rewrites the file and the fixture must stay as it is.
    std::filesystem::copy_file(KVSTest::FixturesPath() / "AllKinds.sav", folder / "AllKinds.sav");
    const auto original = KVSTest::ReadFile(folder / "AllKinds.sav");

    KeyValueSave store(std::make_unique<KeyValueSaveFileStream>("AllKinds", folder.Path()));
    EXPECT_TRUE(store.GetBool("bool"));
    EXPECT_EQ(store.GetByte("byte"), 200);
    EXPECT_EQ(store.GetShort("short"), -300);
    EXPECT_EQ(store.GetUShort("ushort"), 60000);
    EXPECT_EQ(store.GetInt("int"), -70000);
    EXPECT_EQ(store.GetUInt("uint"), 4000000000u);
    EXPECT_EQ(store.GetLong("long"), -5000000000LL);
    EXPECT_EQ(store.GetULong("ulong"), 18000000000000000000ULL);
    EXPECT_EQ(store.GetFloat("float"), 1.25f);
    EXPECT_EQ(store.GetDouble("double"), -0.1);
    EXPECT_EQ(store.GetDecimal("decimal", Decimal()).ToString(), "-12.345");
    EXPECT_EQ(store.GetString("string"), std::string("h\xc3\xa9llo"));
    // A stored null wins over the default, so the result is null and not "default".
    EXPECT_EQ(store.GetString("null", std::string("default")), std::nullopt);
    EXPECT_EQ(store.GetDateTime("epoch").Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(store.GetDateTime("fraction"), KVSTest::UnixUtc(1700000000, 123456700));
    // 365 days before the epoch, which makes the stored seconds negative.
    EXPECT_EQ(store.GetDateTime("old"), KVSTest::UnixUtc(-86400 * 365));
    EXPECT_EQ(store.GetDictionary("dict")->GetDictionary("deeper")->GetString("s"), std::string("x"));
    EXPECT_NE(store.GetList("list"), nullptr);
    // The last argument picks the chunk: this value lives in chunk 5, while the calls without it
    // read the default one.
    EXPECT_EQ(store.GetInt("level19", 0, 5), 57);
    EXPECT_EQ(store.GetCustomChunk<ProgressChunk>(2).Data().GetLong("custom"), 99);

    // A value in the otherwise unused chunk 9 gives Save something to write while leaving the
    // loaded chunks unmodified, so their records can be compared afterwards.
    store.SetInt("touched", 1, 9);
    store.Save();
    const auto written = KVSTest::ReadFile(folder / "AllKinds.sav");
    ASSERT_GT(written.size(), original.size());
    // The records of chunks 0 and 5 come first, before the new chunk 9 and
    // the custom chunk, and are unchanged.
    size_t unchangedStandard = 0;
    // Walks the original record by record. The id is little-endian, so its third byte is zero for
    // ids below 65536; the first record with another value there belongs to the custom chunk and
    // ends the walk.
    while (original[unchangedStandard + 2] == 0) {  // record ids below 65536
        const size_t at = unchangedStandard + 37;
        // A record is a 41-byte header and its payload, with the payload length at offset 37. The
        // low three length bytes are enough for the fixture: 0c 00 00 means 12, so the walk moves
        // on by 53.
        unchangedStandard += 41 + (original[at] | original[at + 1] << 8 | original[at + 2] << 16);
    }
    // Stopping short of the end confirms that a custom record follows the compared part.
    ASSERT_LT(unchangedStandard, original.size());
    EXPECT_EQ(KVSTest::Hex(KVSTest::Bytes(written.begin(), written.begin() + static_cast<long>(unchangedStandard))),
              KVSTest::Hex(KVSTest::Bytes(original.begin(), original.begin() + static_cast<long>(unchangedStandard))));
}

}  // namespace
