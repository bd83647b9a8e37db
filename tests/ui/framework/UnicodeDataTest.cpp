/*
 * Checks the Unicode tables as text layout consumes them: bidi classes, bracket pairs, Arabic
 * letter forms and punctuation read from the committed asset, then the static line-break classes.
 * Tests on the fixture load their own copy of the asset and leave the shared instance alone. The
 * last two tests cover failure: malformed or absent content must throw the matching exception,
 * while a null shared instance must still answer lookups. That last test replaces process-wide
 * state, so it puts back the console sink and the tables before it ends.
 */
#include "ui/framework/UnicodeData.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/Exceptions.h"
#include "core/Console.h"
#include "ui/framework/UnicodeDataFixture.h"

using Corvane::UI::ArabicLetterVariant;
using Corvane::UI::BidiType;
using Corvane::UI::BracketData;
using Corvane::UI::UnicodeData;

namespace {

class UnicodeDataAsset : public ::testing::Test {
protected:
    void SetUp() override { data = UnicodeData::LoadFromFile(Vitrel::Tests::UnicodeDataPath()); }
    std::shared_ptr<UnicodeData> data;
};

TEST_F(UnicodeDataAsset, BidiClasses) {
    // The closing rows repeat classes on purpose: a CJK ideograph is L, the lam-alef ligature
    // 0xFEFB is AL like the plain letters, and the noncharacter 0xFFFF, the last 16-bit unit, is
    // BN.
    const std::pair<char16_t, BidiType> cases[] = {
        {u'a', BidiType::L},       {0x05D0, BidiType::R},    {0x0627, BidiType::AL},  {u'1', BidiType::EN},
        {0x0661, BidiType::AN},    {u'+', BidiType::ES},     {u'$', BidiType::ET},    {u',', BidiType::CS},
        {0x064E, BidiType::NSM},   {0x200D, BidiType::BN},   {u'\n', BidiType::B},    {u'\t', BidiType::S},
        {u' ', BidiType::WS},      {u'(', BidiType::ON},     {0x202A, BidiType::LRE}, {0x202D, BidiType::LRO},
        {0x202B, BidiType::RLE},   {0x202E, BidiType::RLO},  {0x202C, BidiType::PDF}, {0x2066, BidiType::LRI},
        {0x2067, BidiType::RLI},   {0x2068, BidiType::FSI},  {0x2069, BidiType::PDI}, {0x4E2D, BidiType::L},
        {0xFEFB, BidiType::AL},    {0xFFFF, BidiType::BN},
    };
    for (const auto& [unit, type] : cases) {
        EXPECT_EQ(data->GetBidiType(unit), type) << std::hex << int{unit};
    }
}

TEST_F(UnicodeDataAsset, BracketsAndLetters) {
    BracketData bracket;
    ASSERT_TRUE(data->TryGetBracketData(u'(', bracket));
    EXPECT_EQ(bracket.MatchingBracket, u')');
    EXPECT_TRUE(bracket.Opening);
    ASSERT_TRUE(data->TryGetBracketData(u']', bracket));
    EXPECT_EQ(bracket.MatchingBracket, u'[');
    EXPECT_FALSE(bracket.Opening);
    EXPECT_FALSE(data->TryGetBracketData(u'a', bracket));
    // The code unit is printed in hex without leading zeros.
    EXPECT_EQ(BracketData({u')', true}).ToString(), "')' 0x29; opening");

    // The Unicode block orders these forms isolated, final, initial, medial, so the final form
    // 0xFE90 comes before the initial 0xFE91. Checking all four catches fields read in the wrong
    // order.
    ArabicLetterVariant beh;
    ASSERT_TRUE(data->GetVariants(0x0628, beh));
    EXPECT_EQ(beh.Isolated, 0xFE8F);
    EXPECT_EQ(beh.Initial, 0xFE91);
    EXPECT_EQ(beh.Medial, 0xFE92);
    EXPECT_EQ(beh.Final, 0xFE90);
    EXPECT_TRUE(beh.JoinsForward());

    // Right-joining letters and the ligature never join to the next letter.
    for (char16_t letter : {char16_t{0x0627}, char16_t{0x062F}, char16_t{0xFEFB}}) {
        ArabicLetterVariant variant;
        ASSERT_TRUE(data->GetVariants(letter, variant)) << std::hex << int{letter};
        EXPECT_FALSE(variant.JoinsForward()) << std::hex << int{letter};
    }
    // The key is itself the isolated form; its final form is the next code unit.
    ArabicLetterVariant ligature;
    ASSERT_TRUE(data->GetVariants(0xFEFB, ligature));
    EXPECT_EQ(ligature.Final, 0xFEFC);
    EXPECT_FALSE(data->GetVariants(u'a', ligature));

    EXPECT_TRUE(data->IsOtherPunctuation(0x06D4));
    EXPECT_TRUE(data->IsOtherPunctuation(u'!'));
    EXPECT_FALSE(data->IsOtherPunctuation(0x0628));
}

TEST(UnicodeData, LineBreakClasses) {
    // Both sides of each range edge are listed, as an off-by-one would show only there: 0x2E7F is
    // spaced and 0x2E80 is not, 0xABFF is not and 0xAC00, the first Hangul syllable, is.
    const std::pair<char16_t, bool> spacing[] = {{u'a', true},    {0x2E7F, true},  {0x2E80, false}, {0x3042, false},
                                                 {0x4E2D, false}, {0xABFF, false}, {0xAC00, true},  {0xF8FF, true},
                                                 {0xF900, false}, {0xFAFF, false}, {0xFB00, true}};
    for (const auto& [unit, expected] : spacing) EXPECT_EQ(UnicodeData::IsWordSpacingCharacter(unit), expected) << std::hex << int{unit};
    // The ideographic space sits just below the first punctuation mark and must not count as one.
    EXPECT_FALSE(UnicodeData::IsCJKPunctuation(0x3000));
    EXPECT_TRUE(UnicodeData::IsCJKPunctuation(0x3001));
    EXPECT_TRUE(UnicodeData::IsCJKPunctuation(0x303F));
}

TEST(UnicodeData, RejectsMalformedContent) {
    // Only the first case is a JSON syntax error. The others parse, so the loader itself has to
    // reject them: a wrong type name, a missing table, or bad values such as 70000, which does not
    // fit a 16-bit unit.
    const char* cases[] = {
        "not json",
        R"({"$type": "Other", "m_unicodeData": [], "m_letterLookup": [], "m_bracketLookup": []})",
        R"({"$type": "UnicodeData", "m_letterLookup": [], "m_bracketLookup": []})",
        R"({"$type": "UnicodeData", "m_unicodeData": [[65530, 10, 2]], "m_letterLookup": [], "m_bracketLookup": []})",
        R"({"$type": "UnicodeData", "m_unicodeData": [[0, 1, 99]], "m_letterLookup": [], "m_bracketLookup": []})",
        R"({"$type": "UnicodeData", "m_unicodeData": [], "m_letterLookup": [[1576, 70000, 0, 0, 0]], "m_bracketLookup": []})",
        R"({"$type": "UnicodeData", "m_unicodeData": [["a", 1, 2]], "m_letterLookup": [], "m_bracketLookup": []})",
    };
    for (const char* json : cases) EXPECT_THROW(UnicodeData::LoadFromJson(json), Base::FormatException) << json;
    EXPECT_THROW(UnicodeData::LoadFromFile(std::filesystem::temp_directory_path() / "vitrel-no-such-file.json"),
                 Base::IOException);
}

TEST(UnicodeData, MissingAssetGivesLeftToRightTablesAndOneError) {
    int errors = 0;
    auto previous = Corvane::Core::Console::SetSink([&](Corvane::Core::ConsoleSeverity severity, const std::string& line) {
        // Counts only errors that name UnicodeData, so unrelated console output cannot change the
        // result.
        if (severity == Corvane::Core::ConsoleSeverity::Error && line.find("UnicodeData") != std::string::npos) ++errors;
    });
    UnicodeData::SetInstance(nullptr);
    EXPECT_EQ(UnicodeData::Instance().GetBidiType(0x05D0), BidiType::L);
    EXPECT_EQ(UnicodeData::Instance().GetBidiType(0x0627), BidiType::L);
    // The sink refers to a local counter, so it must be gone before the test returns.
    Corvane::Core::Console::SetSink(previous);
    // Two lookups were made above, yet the error is reported once.
    EXPECT_EQ(errors, 1);
    Vitrel::Tests::InstallUnicodeData();
    EXPECT_EQ(UnicodeData::Instance().GetBidiType(0x05D0), BidiType::R);
}

}  // namespace
