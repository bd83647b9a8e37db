/*
 * Pins the encoded form of a chunk byte by byte and checks how tolerant the reader is. A
 * dictionary becomes a MessagePack body, which Serialize wraps in LZ4 blocks; Deserialize takes
 * the wrapped and the plain form alike. Most tests compare hex text in both directions: known
 * bytes for what is written, and decode followed by encode for what is read. The rest cover the
 * lifetime of decoded values, loads in sequence, malformed input and the nesting limit.
 */
#include "core/kvs/KVSSerializer.h"

#include <gtest/gtest.h>
#include <lz4.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/kvs/KVSFormatException.h"
#include "core/kvs/KVSFormatter.h"
#include "core/kvs/KVSTestSupport.h"
#include "core/kvs/MessagePackWriter.h"

namespace {

using namespace Corvane::Core::KVS;
using namespace Corvane::Core::KVS::Data;
using KVSTest::Bytes;
using KVSTest::FromHex;
using KVSTest::Hex;

const KVSSerializer& Serializer() { return KVSSerializer::Instance(); }

// The plain body without the block wrapper, which keeps the expected bytes independent of
// compression.
Bytes Body(const KVSDictionary& dictionary) { return KVSSerializer::SerializeBody(dictionary); }

// The body of a chunk holding one key "k" whose encoded value is `value`.
Bytes OneKeyBody(const std::string& valueHex) { return FromHex("91 81 a1 6b " + valueHex); }

TEST(KVSSerializer, WorkedExample) {
    KVSDictionary dictionary;
    dictionary.SetInt("n", 5);
    // 91 opens the chunk and 81 a map of one entry, a1 6e is the key "n". The value is a pair (92)
    // of the kind 4 as a four-byte int and a one-element body (91) holding 05.
    EXPECT_EQ(Hex(Body(dictionary)), "91 81 a1 6e 92 d2 00 00 00 04 91 05");
    // The wrapper is an array of two. First comes ext type 98 (62) listing the uncompressed length
    // 12, then a bin of 13 bytes: the LZ4 token c0, meaning twelve literals and no match, and the
    // body itself.
    EXPECT_EQ(Hex(Serializer().Serialize(dictionary)),
              "92 d4 62 0c c6 00 00 00 0d c0 91 81 a1 6e 92 d2 00 00 00 04 91 05");
}

TEST(KVSSerializer, EmptyChunk) {
    KVSDictionary dictionary;
    EXPECT_EQ(Hex(Body(dictionary)), "91 80");
    const auto payload = Serializer().Serialize(dictionary);
    // Even two bytes are wrapped: token 20 announces two literals, so the block is three bytes
    // long.
    EXPECT_EQ(Hex(payload), "92 d4 62 02 c6 00 00 00 03 20 91 80");
    EXPECT_TRUE(Serializer().Deserialize(payload)->Keys().empty());
}

// One set on key "k" and the bytes of its value alone; OneKeyBody adds the part in front that the
// cases share.
struct ScalarCase {
    void (*set)(KVSDictionary&);
    const char* value;  // the encoded value of key "k"
};

TEST(KVSSerializer, ScalarsUseTheShortestForms) {
    // Numbers take the smallest MessagePack form that holds them: -1 is the single byte ff, while
    // -33 lies just below the one-byte range and needs d0 df. The kind in front keeps its
    // four-byte form however small it is. Decimals travel as text, so -1.50 keeps its last zero,
    // and a null entry is a bare c0 without a kind.
    const ScalarCase cases[] = {
        {[](KVSDictionary& d) { d.SetBool("k", true); }, "92 d2 00 00 00 00 91 c3"},
        {[](KVSDictionary& d) { d.SetByte("k", 200); }, "92 d2 00 00 00 01 91 cc c8"},
        {[](KVSDictionary& d) { d.SetShort("k", -32768); }, "92 d2 00 00 00 02 91 d1 80 00"},
        {[](KVSDictionary& d) { d.SetUShort("k", 65535); }, "92 d2 00 00 00 03 91 cd ff ff"},
        {[](KVSDictionary& d) { d.SetInt("k", -1); }, "92 d2 00 00 00 04 91 ff"},
        {[](KVSDictionary& d) { d.SetInt("k", -33); }, "92 d2 00 00 00 04 91 d0 df"},
        {[](KVSDictionary& d) { d.SetInt("k", 127); }, "92 d2 00 00 00 04 91 7f"},
        {[](KVSDictionary& d) { d.SetUInt("k", 65536); }, "92 d2 00 00 00 05 91 ce 00 01 00 00"},
        {[](KVSDictionary& d) { d.SetLong("k", -2147483649LL); }, "92 d2 00 00 00 06 91 d3 ff ff ff ff 7f ff ff ff"},
        {[](KVSDictionary& d) { d.SetULong("k", std::numeric_limits<uint64_t>::max()); },
         "92 d2 00 00 00 07 91 cf ff ff ff ff ff ff ff ff"},
        {[](KVSDictionary& d) { d.SetFloat("k", 1.5f); }, "92 d2 00 00 00 08 91 ca 3f c0 00 00"},
        {[](KVSDictionary& d) { d.SetDouble("k", -2.0); }, "92 d2 00 00 00 09 91 cb c0 00 00 00 00 00 00 00"},
        {[](KVSDictionary& d) { d.SetDecimal("k", *Decimal::Parse("-1.50")); }, "92 d2 00 00 00 0a 91 a5 2d 31 2e 35 30"},
        {[](KVSDictionary& d) { d.SetString("k", std::string("hi")); }, "92 d2 00 00 00 0b 91 a2 68 69"},
        {[](KVSDictionary& d) { d.SetString("k", std::nullopt); }, "92 d2 00 00 00 0b 91 c0"},
        {[](KVSDictionary& d) { d.GetDictionary("k", true); }, "92 d2 00 00 00 0d 91 80"},
        {[](KVSDictionary& d) { d.GetList("k", true); }, "92 d2 00 00 00 0e 91 90"},
        {[](KVSDictionary& d) { d.SetList("k", nullptr); }, "c0"},
    };
    for (const auto& c : cases) {
        KVSDictionary dictionary;
        c.set(dictionary);
        const Bytes body = Body(dictionary);
        EXPECT_EQ(Hex(body), Hex(OneKeyBody(c.value)));
        // Reading and writing again gives the same bytes.
        EXPECT_EQ(Hex(Body(*Serializer().Deserialize(body))), Hex(body));
    }
}

TEST(KVSSerializer, LongStringsTakeStr8AndStr16) {
    KVSDictionary dictionary;
    dictionary.SetString("k", std::string(40, 'x'));
    // 40 is past the 31 characters that a one-byte header can give, so d9 28 follows. Fifteen
    // bytes of hex with spaces between them make 44 characters.
    EXPECT_EQ(Hex(Body(dictionary)).substr(0, 44), "91 81 a1 6b 92 d2 00 00 00 0b 91 d9 28 78 78");
    dictionary.SetString("k", std::string(300, 'x'));
    // 300 does not fit one length byte, so the header becomes da 01 2c; sixteen bytes make 47
    // characters.
    EXPECT_EQ(Hex(Body(dictionary)).substr(0, 47), "91 81 a1 6b 92 d2 00 00 00 0b 91 da 01 2c 78 78");
}

struct DateCase {
    DateTime value;
    const char* encoded;
};

TEST(KVSSerializer, DateTimesUseTheTimestampForms) {
    // Whole seconds that fit 32 bits take four bytes. The eight-byte form puts the nanoseconds in
    // the upper 30 bits and the seconds in the lower 34: 500,000,000 times four is 77 35 94 00.
    // Times before the epoch need the twelve-byte form, where the nanoseconds still count forward,
    // so -1 s and 100 ns is stored as ff..ff with 64 in front.
    const DateCase cases[] = {
        {KVSTest::UnixUtc(0), "d6 ff 00 00 00 00"},
        {KVSTest::UnixUtc(1, 500'000'000), "d7 ff 77 35 94 00 00 00 00 01"},
        {KVSTest::UnixUtc((int64_t{1} << 32)), "d7 ff 00 00 00 01 00 00 00 00"},
        {KVSTest::UnixUtc(-1), "c7 0c ff 00 00 00 00 ff ff ff ff ff ff ff ff"},
        {KVSTest::UnixUtc(-1, 100), "c7 0c ff 00 00 00 64 ff ff ff ff ff ff ff ff"},
        {DateTime(), "c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 09 00"},
    };
    for (const auto& c : cases) {
        Bytes bytes;
        MessagePackWriter writer(bytes);
        KVSFormatter::WriteDateTime(writer, c.value);
        EXPECT_EQ(Hex(bytes), c.encoded);
        MessagePackReader reader(bytes);
        const DateTime read = KVSFormatter::ReadDateTime(reader);
        // Ticks and kind are compared apart, as reading yields UTC for each of the cases.
        EXPECT_EQ(read.Ticks(), c.value.Ticks()) << c.encoded;
        EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
    }
}

TEST(KVSSerializer, ReadsThePlainBodyAndTheSingleBlockForm) {
    const Bytes body = FromHex("91 81 a1 6e 92 d2 00 00 00 04 91 05");
    EXPECT_EQ(Serializer().Deserialize(body)->GetInt("n"), 5);

    // ext 99: uncompressed length 12, then the LZ4 block.
    const Bytes single = FromHex("c7 0e 63 0c c0 91 81 a1 6e 92 d2 00 00 00 04 91 05");
    // The ext length 0e covers the one-byte length 0c, the LZ4 token and the twelve literals: 1 +
    // 1 + 12 = 14.
    EXPECT_EQ(Serializer().Deserialize(single)->GetInt("n"), 5);
}

TEST(KVSSerializer, ReadsAnyNumberOfBlocks) {
    KVSDictionary dictionary;
    for (int i = 0; i < 40; ++i) dictionary.SetInt("key" + std::to_string(i), i * 1000);
    const Bytes body = Body(dictionary);
    // The cut may fall in the middle of a key or value, so the reader has to join the blocks
    // before it decodes them. The second block takes body.size() - half, which covers an odd size.
    const size_t half = body.size() / 2;
    Bytes payload;
    MessagePackWriter writer(payload);
    // One element for the list of lengths and one for each of the two blocks.
    writer.WriteArrayHeader(3);
    Bytes lengths;
    MessagePackWriter lengthWriter(lengths);
    // The lengths are MessagePack integers written one after another without an array header; the
    // ext header gives their total size in bytes.
    lengthWriter.WriteUInt(half);
    lengthWriter.WriteUInt(body.size() - half);
    writer.WriteExtHeader(98, static_cast<uint32_t>(lengths.size()));
    writer.WriteRaw(lengths);
    for (const auto& [offset, size] : {std::pair{size_t{0}, half}, std::pair{half, body.size() - half}}) {
        // LZ4_compressBound gives the worst-case size, so compression cannot run out of room.
        std::vector<char> block(static_cast<size_t>(LZ4_compressBound(static_cast<int>(size))));
        const int n = LZ4_compress_default(reinterpret_cast<const char*>(body.data() + offset), block.data(),
                                           static_cast<int>(size), static_cast<int>(block.size()));
        // The header carries the compressed size n; the buffer itself is larger.
        writer.WriteBin32Header(static_cast<uint32_t>(n));
        writer.WriteRaw(std::span(reinterpret_cast<const uint8_t*>(block.data()), static_cast<size_t>(n)));
    }
    EXPECT_EQ(Hex(Body(*Serializer().Deserialize(payload))), Hex(body));
}

TEST(KVSSerializer, ReadsLeniently) {
    // Int 5 written as int 64, then a second body element to skip.
    auto d = Serializer().Deserialize(OneKeyBody("92 d2 00 00 00 04 92 d3 00 00 00 00 00 00 00 05 a1 78"));
    EXPECT_EQ(d->GetInt("k"), 5);
    // An empty body reads as the kind's default.
    d = Serializer().Deserialize(OneKeyBody("92 d2 00 00 00 0b 90"));
    EXPECT_TRUE(d->ContainsKey("k"));
    // The entry exists with a null string, so the default "x" must not appear.
    EXPECT_EQ(d->GetString("k", std::string("x")), std::nullopt);
    // An unknown kind (kind as a fixint) keeps the key with a null value, written back as nil.
    d = Serializer().Deserialize(OneKeyBody("92 0f 91 a3 61 62 63"));
    EXPECT_TRUE(d->ContainsKey("k"));
    // The three-letter body of the unknown kind has to be skipped exactly, and it is lost on
    // writing.
    EXPECT_EQ(Hex(Body(*d)), Hex(OneKeyBody("c0")));
}

// Key "a", "aa", "b" or "" as a MessagePack str, and an Int value.
std::string Key(const std::string& key) {
    // Knows lengths up to two only; a longer key would get a wrong header.
    std::string hex = key.empty() ? "a0" : key.size() == 1 ? "a1" : "a2";
    for (const char c : key) hex += c == 'a' ? " 61" : " 62";
    return hex + " ";
}
// Works for n from 0 to 9, because the digit is put straight after "91 0": Int(3) ends in 91 03.
// The space at the end lets the pieces be joined.
std::string Int(int n) { return "92 d2 00 00 00 04 91 0" + std::to_string(n) + " "; }

// A map as found in the input, what its keys must read as, and the form it takes when written
// back.
struct KeyOrderCase {
    const char* name;
    std::string map;  // a map whose keys are as the case says
    std::vector<std::pair<std::string, int32_t>> reads;
    std::string written;  // the map written back: keys in order, each once
};

TEST(KVSSerializer, KeysOutOfOrderOrRepeatedReadAsTheLastValueAndWriteInOrder) {
    const KeyOrderCase cases[] = {
        {"reversed", "82 " + Key("b") + Int(1) + Key("a") + Int(2), {{"a", 2}, {"b", 1}},
         "82 " + Key("a") + Int(2) + Key("b") + Int(1)},
        {"repeated later", "83 " + Key("a") + Int(1) + Key("b") + Int(2) + Key("a") + Int(3), {{"a", 3}, {"b", 2}},
         "82 " + Key("a") + Int(3) + Key("b") + Int(2)},
        {"repeated next", "82 " + Key("b") + Int(1) + Key("b") + Int(2), {{"b", 2}}, "81 " + Key("b") + Int(2)},
        {"only empty keys", "82 " + Key("") + Int(1) + Key("") + Int(2), {{"", 2}}, "81 " + Key("") + Int(2)},
        {"empty key last", "82 " + Key("a") + Int(1) + Key("") + Int(2), {{"", 2}, {"a", 1}},
         "82 " + Key("") + Int(2) + Key("a") + Int(1)},
        {"prefixes in order", "83 " + Key("a") + Int(1) + Key("aa") + Int(2) + Key("b") + Int(3),
         {{"a", 1}, {"aa", 2}, {"b", 3}}, "83 " + Key("a") + Int(1) + Key("aa") + Int(2) + Key("b") + Int(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = Serializer().Deserialize(FromHex("91 " + c.map));
        // The number of keys shows whether a repeated key was kept twice, which the lookups alone
        // would not reveal.
        EXPECT_EQ(d->Keys().size(), c.reads.size());
        for (const auto& [key, value] : c.reads) EXPECT_EQ(d->GetInt(key, -1), value) << key;
        // The order is by bytes with a prefix first: "", "a", "aa", "b".
        EXPECT_EQ(Hex(Body(*d)), Hex(FromHex("91 " + c.written)));
        // The same one level down.
        const auto outer = Serializer().Deserialize(OneKeyBody("92 d2 00 00 00 0d 91 " + c.map));
        // Kind 0d is a nested dictionary, whose map must be put in order and freed of repeats just
        // like the outer one.
        EXPECT_EQ(Hex(Body(*outer)), Hex(OneKeyBody("92 d2 00 00 00 0d 91 " + c.written)));
    }
}

TEST(KVSSerializer, ListsRoundTrip) {
    // A list of three: Int 1, a nil and an empty dictionary. The nil has to keep its place between
    // the others.
    const Bytes body = OneKeyBody("92 d2 00 00 00 0e 91 93 92 d2 00 00 00 04 91 01 c0 92 d2 00 00 00 0d 91 80");
    const auto d = Serializer().Deserialize(body);
    EXPECT_NE(d->GetList("k"), nullptr);
    EXPECT_EQ(Hex(Body(*d)), Hex(body));
}

TEST(KVSSerializer, DecodedValuesLiveWhileAnyHolderDoes) {
    // Values decoded together share their storage; a nested dictionary kept
    // after its parent is gone still reads, changes and writes its own.
    KVSDictionary source;
    // A handle into the source, which stays alive and serves as the reference for the decoded
    // copy.
    auto nested = source.GetDictionary("inner", true);
    for (int i = 0; i < 50; ++i) {
        nested->SetString("s" + std::to_string(i), std::string(40, static_cast<char>('a' + i % 26)));
        nested->SetLong("n" + std::to_string(i), i);
    }
    source.SetString("outer", "gone soon");
    auto decoded = Serializer().Deserialize(Serializer().Serialize(source));
    const auto kept = decoded->GetDictionary("inner");
    ASSERT_NE(kept, nullptr);
    // Drops the parent, so from here on only the nested handle can keep the shared storage alive.
    decoded.reset();

    EXPECT_EQ(kept->GetString("s3"), std::string(40, 'd'));
    kept->SetString("s3", "changed");
    kept->RemoveKey("n7");
    kept->SetLong("added", 7);
    // The same three edits on the reference; equal bytes then prove that the orphaned dictionary
    // behaves like one that still has its parent.
    nested->SetString("s3", "changed");
    nested->RemoveKey("n7");
    nested->SetLong("added", 7);
    EXPECT_EQ(Hex(Body(*kept)), Hex(Body(*nested)));
}

TEST(KVSSerializer, LoadsOneAfterAnotherKeepEachTheirOwn) {
    // Loads on one thread decompress into the same memory in turn: nothing
    // of one may show in the next, nor change what an earlier one decoded,
    // and a load that fails leaves the next one as sound.
    struct Saved {
        Bytes body, payload;
    };
    // Builds a dictionary and keeps both its plain body, as the expected result, and its payload,
    // as the input to load.
    auto chunk = [](int keys, const std::string& tag) {
        KVSDictionary d;
        for (int i = 0; i < keys; ++i) {
            d.SetString(tag + std::to_string(i), tag + std::string(static_cast<size_t>(i % 50), 'x'));
            d.SetLong("n" + std::to_string(i), i);
        }
        return Saved{Body(d), Serializer().Serialize(d)};
    };
    // Loaded as large, small, medium, so that bytes left over from the first would lie behind the
    // shorter ones that follow.
    const Saved big = chunk(3000, "big"), small = chunk(3, "small"), other = chunk(200, "other");

    const auto first = Serializer().Deserialize(big.payload);
    const auto second = Serializer().Deserialize(small.payload);
    // Lists 13 uncompressed bytes while the block yields 12, so the load fails during
    // decompression, between two good ones.
    EXPECT_THROW(Serializer().Deserialize(FromHex("92 d4 62 0d c6 00 00 00 0d c0 91 81 a1 6e 92 d2 00 00 00 04 91 05")),
                 KVSFormatException);
    const auto third = Serializer().Deserialize(other.payload);

    // The checks wait until the loads are done, since only then could a later load have
    // overwritten what an earlier one decoded.
    EXPECT_EQ(Hex(Body(*second)), Hex(small.body));
    EXPECT_EQ(Hex(Body(*third)), Hex(other.body));
    EXPECT_EQ(Hex(Body(*first)), Hex(big.body));
    // 2999 % 50 is 49, hence that many x after the tag.
    EXPECT_EQ(first->GetString("big2999"), "big" + std::string(49, 'x'));
}

struct BadCase {
    const char* payload;
    const char* message;  // expected what(), or empty for any
};

TEST(KVSSerializer, RejectsMalformedPayloads) {
    // Sizes in the input are claims to be checked against the bytes at hand before they are used.
    // In the timestamp case the upper 30 bits are all ones, which is 1,073,741,823 and so above
    // the largest valid 999,999,999 nanoseconds.
    const BadCase cases[] = {
        {"91 81 a1 6b 93 d2 00 00 00 04 91 05 c0",
         "Invalid Union data was detected. Type:global::Corvane.Core.KVS.Data.IKVSValue"},
        {"91 81 a1 6b 92 d2 00 00 00 01 91 cd 01 00", ""},               // 256 does not fit a byte
        {"92 d4 62 0d c6 00 00 00 0d c0 91 81 a1 6e 92 d2 00 00 00 04 91 05", ""},  // listed 13, holds 12
        {"92 d6 62 ce ff ff ff ff c6 00 00 00 01 00", ""},               // 4 GB from one byte
        {"93 d4 62 0c c6 00 00 00 0d c0 91 81 a1 6e 92 d2 00 00 00 04 91 05", ""},  // block count mismatch
        {"92 d4 62 0c c6 00 00 ff ff c0", ""},                          // bin longer than the data
        {"91 df ff ff ff ff", ""},                                       // map count beyond the data
        {"91 81 a1 6b 92 d2 00 00 00 0c 91 d7 ff ff ff ff ff 00 00 00 00", ""},  // nanoseconds >= 1e9
        {"91 81 a1 6b 92 d2 00 00 00 0a 91 a3 31 2e 2e", ""},            // bad decimal text
        {"", ""},
    };
    // Only KVSFormatException counts as a refusal; another exception type escapes the catch and
    // fails the test.
    for (const auto& c : cases) {
        try {
            Serializer().Deserialize(FromHex(c.payload));
            ADD_FAILURE() << "accepted: " << c.payload;
        } catch (const KVSFormatException& e) {
            // An empty message in the table means that the wording is not checked.
            if (*c.message) {
                EXPECT_STREQ(e.what(), c.message);
            }
        }
    }
}

TEST(KVSSerializer, NestingIsLimited) {
    // Each nested dictionary value adds two formatter levels.
    const auto nested = [](int levels) {
        std::string hex = "91 ";
        // Each round opens a map whose only key "k" holds another dictionary; the final 80 closes
        // the chain with an empty map.
        for (int i = 0; i < levels; ++i) hex += "81 a1 6b 92 d2 00 00 00 0d 91 ";
        return FromHex(hex + "80");
    };
    // By the count above, 20 dictionaries are 40 levels and pass, while 40 are 80 levels and do
    // not, so the limit lies between the two. The 5000 below must end in the same exception.
    EXPECT_NO_THROW(Serializer().Deserialize(nested(20)));
    EXPECT_THROW(Serializer().Deserialize(nested(40)), KVSFormatException);
    EXPECT_THROW(Serializer().Deserialize(nested(5000)), KVSFormatException);
}

}  // namespace
