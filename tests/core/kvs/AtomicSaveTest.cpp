/*
 * Checks that a save replaces its destination only on Commit, by way of a .tmp file next to it,
 * and keeps the previous content as .bak. Each test works in its own temporary folder and judges a
 * save by the files left there afterwards. The order is construct, Write one or more times, then
 * Commit; destroying a save without Commit drops the .tmp file.
 */
#include "core/kvs/AtomicSave.h"

#include <gtest/gtest.h>

#include "core/kvs/FailingFileOperations.h"
#include "core/kvs/KVSTestSupport.h"

namespace {

using Corvane::Core::AtomicSaveBinary;
using Corvane::Core::AtomicSaveText;
using KVSTest::Bytes;

void SaveBytes(const std::filesystem::path& path, const Bytes& bytes) {
    AtomicSaveBinary save(path);
    save.Write(bytes);
    save.Commit();
}

TEST(AtomicSave, FirstSaveMakesNoBackup) {
    KVSTest::TempFolder folder;
    SaveBytes(folder / "f", {1, 2, 3});
    EXPECT_EQ(KVSTest::ReadFile(folder / "f"), (Bytes{1, 2, 3}));
    EXPECT_FALSE(std::filesystem::exists(folder / "f.bak"));
    EXPECT_FALSE(std::filesystem::exists(folder / "f.tmp"));
}

TEST(AtomicSave, SecondSaveKeepsTheFirstAsBackup) {
    KVSTest::TempFolder folder;
    SaveBytes(folder / "f", {1});
    SaveBytes(folder / "f", {2});
    EXPECT_EQ(KVSTest::ReadFile(folder / "f"), Bytes{2});
    EXPECT_EQ(KVSTest::ReadFile(folder / "f.bak"), Bytes{1});
}

TEST(AtomicSave, OnlyABackupLeftIsNotTouched) {
    KVSTest::TempFolder folder;
    KVSTest::WriteFile(folder / "f.bak", {9});
    KVSTest::WriteFile(folder / "f.tmp", {7, 7, 7, 7});  // left by an interrupted save
    // With no "f" there is nothing to turn into a backup, so the old .bak must survive. The
    // leftover .tmp is longer than the new content, so bytes kept from it would show in "f".
    SaveBytes(folder / "f", {3});
    EXPECT_EQ(KVSTest::ReadFile(folder / "f"), Bytes{3});
    EXPECT_EQ(KVSTest::ReadFile(folder / "f.bak"), Bytes{9});
}

TEST(AtomicSave, WithoutCommitNothingChanges) {
    KVSTest::TempFolder folder;
    SaveBytes(folder / "f", {1});
    SaveBytes(folder / "f", {2});
    {
        // The inner scope ends the save's life before the checks, because the destructor is what
        // removes f.tmp.
        AtomicSaveText save(folder / "f");
        save.Write("half-written");
        EXPECT_TRUE(std::filesystem::exists(folder / "f.tmp"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "f.tmp"));
    EXPECT_EQ(KVSTest::ReadFile(folder / "f"), Bytes{2});
    EXPECT_EQ(KVSTest::ReadFile(folder / "f.bak"), Bytes{1});
}

TEST(AtomicSave, LargeContentIsWrittenWhole) {
    KVSTest::TempFolder folder;
    Bytes big(300'000);
    // The cast keeps the low eight bits, giving a pattern that repeats every 256 bytes, so a part
    // lost or written twice is noticed.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 31);
    AtomicSaveBinary save(folder / "f");
    save.Write(std::span(big).first(1000));
    save.Write(std::span(big).subspan(1000));
    save.Commit();
    // The save object is still alive here, so Commit alone must have put the whole file in place.
    EXPECT_EQ(KVSTest::ReadFile(folder / "f"), big);
}

TEST(AtomicSave, AFailedRenameLeavesTheDestination) {
    KVSTest::TempFolder folder;
    SaveBytes(folder / "f", {1});
    // Steps: open, write, sync, close, rename f -> f.bak, rename f.tmp -> f.
    auto ops = std::make_shared<KVSTest::FailingFileOperations>(5, KVSTest::FailingFileOperations::Mode::Once);
    {
        AtomicSaveBinary save(folder / "f", ops);
        save.Write(Bytes{2});
        EXPECT_THROW(save.Commit(), Base::IOException);
    }
    EXPECT_EQ(KVSTest::ReadFile(folder / "f"), Bytes{1});
    EXPECT_FALSE(std::filesystem::exists(folder / "f.tmp"));
}

}  // namespace
