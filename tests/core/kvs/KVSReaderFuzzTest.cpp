// A deterministic mutation loop over the fixture files, feeding the reader
// damaged payloads and files. It runs as a normal test under the sanitizers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "core/kvs/KVSReaderFuzz.h"

namespace {

using KVSTest::Bytes;

std::filesystem::path Fixtures() { return KVSTest::FixturesPath(); }

// The payloads of a save file's records.
std::vector<Bytes> RecordPayloads(const Bytes& file) {
    std::vector<Bytes> payloads;
    size_t pos = 0;
    // A record needs its full 41-byte header; fewer bytes left at the end stop the walk.
    while (pos + 41 <= file.size()) {
        // The length is little-endian in the last four header bytes, so 0d 01 00 00 stands for
        // 269.
        const size_t length = file[pos + 37] | file[pos + 38] << 8 | file[pos + 39] << 16 | file[pos + 40] << 24;
        pos += 41;
        // A payload that runs past the end stops the walk, and those already collected are still
        // returned.
        if (pos + length > file.size()) break;
        payloads.emplace_back(file.begin() + static_cast<long>(pos), file.begin() + static_cast<long>(pos + length));
        pos += length;
    }
    return payloads;
}

// Takes its input by value, so the seed stays intact for later rounds. The edits build on one
// another, and a truncation may leave nothing for the next one, which is why several cases test
// for empty first.
Bytes Mutate(Bytes bytes, std::mt19937& random) {
    // Gives an index from 0 to n - 1. Zero is handled apart, because n - 1 would wrap round to the
    // largest size_t.
    const auto pick = [&](size_t n) { return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    static constexpr uint8_t Interesting[] = {0x00, 0x01, 0x7f, 0x80, 0xff, 0xc0, 0xc6, 0xd2, 0xdd, 0xdf, 0xc9};
    // One to four edits for each input.
    const int count = 1 + static_cast<int>(pick(4));
    for (int i = 0; i < count; ++i) {
        switch (pick(7)) {
            case 0: if (!bytes.empty()) bytes[pick(bytes.size())] ^= static_cast<uint8_t>(1u << pick(8)); break;
            case 1: if (!bytes.empty()) bytes[pick(bytes.size())] = static_cast<uint8_t>(random()); break;
            case 2: if (!bytes.empty()) bytes[pick(bytes.size())] = Interesting[pick(sizeof Interesting)]; break;
            // The new length runs from 0 to the current size, so this may empty the input or leave
            // it unchanged.
            case 3: bytes.resize(pick(bytes.size() + 1)); break;
            case 4: bytes.insert(bytes.begin() + static_cast<long>(pick(bytes.size() + 1)), static_cast<uint8_t>(random())); break;
            case 5: if (!bytes.empty()) bytes.erase(bytes.begin() + static_cast<long>(pick(bytes.size()))); break;
            case 6: {  // a run of 0xff: huge lengths and counts
                const size_t at = pick(bytes.size() + 1);
                // Inserts one to four bytes, possibly at the very end.
                bytes.insert(bytes.begin() + static_cast<long>(at), 1 + pick(4), 0xff);
                break;
            }
        }
    }
    return bytes;
}

TEST(KVSReaderFuzz, MutatedPayloadsDecodeOrAreRefused) {
    std::vector<Bytes> seeds = RecordPayloads(KVSTest::ReadFile(Fixtures() / "AllKinds.sav"));
    for (const char* name : {"WorkedExample.payload", "SingleBlock.payload", "PlainBody.payload"}) {
        seeds.push_back(KVSTest::ReadFile(Fixtures() / name));
    }
    // Three named payloads and at least three records from the save file; fewer means that the
    // walk over the records went wrong.
    ASSERT_GE(seeds.size(), 6u);
    for (const auto& seed : seeds) ASSERT_FALSE(seed.empty());
    // A fixed seed makes a failure repeatable, though only with the same standard library, since
    // the standard does not fix how uniform_int_distribution maps its draws.
    std::mt19937 random(20240611);
    for (int i = 0; i < 40'000; ++i) {
        // Takes the seeds in turn, so each one gets an equal share of the rounds.
        const Bytes input = Mutate(seeds[static_cast<size_t>(i) % seeds.size()], random);
        KVSTest::FuzzPayload(input);
    }
}

TEST(KVSReaderFuzz, MutatedFilesNeverStopLoading) {
    const Bytes seed = KVSTest::ReadFile(Fixtures() / "AllKinds.sav");
    ASSERT_FALSE(seed.empty());
    KVSTest::TempFolder folder;
    KVSTest::LogCapture quiet;
    std::mt19937 random(7);
    for (int i = 0; i < 1'500; ++i) {
        // Even rounds write the same damaged bytes as the backup too, so both the file and its
        // fallback are bad. An input depends on the draws before it, so repeating round i means
        // running from the start.
        ASSERT_NO_THROW(KVSTest::FuzzFile(folder.Path(), Mutate(seed, random), i % 2 == 0)) << i;
    }
}

}  // namespace
