#pragma once
// The Unicode tables of the text code: the bidi class of every BMP code unit,
// the presentation forms of the Arabic letters and the paired brackets. They
// come from the "UnicodeData" content asset, which a generator writes from
// the Unicode Character Database.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::UI {

// Bidirectional character types.
enum class BidiType : uint8_t {
    Unknown = 0, L = 1, R = 2, AL = 3, EN = 4, ES = 5, ET = 6, AN = 7, CS = 8, NSM = 9, BN = 10, B = 11,
    S = 12, WS = 13, ON = 14, LRE = 15, LRO = 16, RLE = 17, RLO = 18, PDF = 19, LRI = 20, RLI = 21, FSI = 22, PDI = 23,
};

std::string ToString(BidiType type);

// Type groups as bounds exclusive at both ends.
struct BidiTypeConst {
    static constexpr int BIDI_STRONG_TYPE_RANGE_START = 0;
    static constexpr int BIDI_STRONG_TYPE_RANGE_END = 4;
    static constexpr int BIDI_NEUTRAL_TYPE_RANGE_START = 10;
    static constexpr int BIDI_NEUTRAL_TYPE_RANGE_END = 15;
    static constexpr int BIDI_EXPLICIT_FORMATTING_TYPE_RANGE_START = 14;
    static constexpr int BIDI_EXPLICIT_FORMATTING_TYPE_RANGE_END = 20;
    static constexpr int BIDI_ISOLATE_FORMATTING_TYPE_RANGE_START = 19;
    static constexpr int BIDI_ISOLATE_FORMATTING_TYPE_RANGE_END = 24;
};

struct UnicodeDataItem {
    UI::BidiType BidiType = UI::BidiType::L;
    std::string ToString() const { return UI::ToString(BidiType); }
};

struct ArabicLetterVariant {
    char16_t Isolated = 0;
    char16_t Initial = 0;
    char16_t Medial = 0;
    char16_t Final = 0;

    ArabicLetterVariant() = default;
    ArabicLetterVariant(char16_t isolated, char16_t initial, char16_t medial, char16_t final)
        : Isolated(isolated), Initial(initial), Medial(medial), Final(final) {}
    // A letter that never joins to the following one: medial equals final.
    ArabicLetterVariant(char16_t initial, char16_t final)
        : Isolated(initial), Initial(initial), Medial(final), Final(final) {}

    bool JoinsForward() const { return Medial != Final; }
    std::string ToString() const;
};

struct BracketData {
    char16_t MatchingBracket = 0;
    bool Opening = false;
    std::string ToString() const;
};

class UnicodeData {
public:
    static constexpr char16_t ALM = 0x061C;
    static constexpr char16_t ZWJ = 0x200D;
    static constexpr char16_t ZWNJ = 0x200C;
    static constexpr char16_t NonChar = 0xFFFF;  // a code unit removed by shaping
    static constexpr std::string_view AssetName = "UnicodeData";

    // An empty table: every code unit is L, no letters, no brackets.
    UnicodeData();

    // Reads the content file form ({"$type": "UnicodeData", ...}). Throws
    // Base::FormatException with the reason when the text is not such a file.
    static std::shared_ptr<UnicodeData> LoadFromJson(std::string_view json);
    // As LoadFromJson; throws Base::IOException when the file cannot be read.
    static std::shared_ptr<UnicodeData> LoadFromFile(const std::filesystem::path& path);

    // The shared tables. Until the content registry installs them, this is
    // the empty table, with one error logged.
    static const UnicodeData& Instance();
    static void SetInstance(std::shared_ptr<const UnicodeData> data);

    BidiType GetBidiType(char16_t ch) const { return static_cast<BidiType>(m_bidiTypes[ch]); }
    // Inline for the slot table: shaping asks once per Arabic letter.
    bool GetVariants(char16_t ch, ArabicLetterVariant& variant) const {
        if (m_letterSlots.empty()) return SearchVariants(ch, variant);
        const size_t at = static_cast<size_t>(ch) - m_letterFirst;
        if (ch < m_letterFirst || at >= m_letterSlots.size() || m_letterSlots[at] == 0) return false;
        variant = m_letterLookup[m_letterSlots[at] - 1u].second;
        return true;
    }
    bool TryGetBracketData(char16_t ch, BracketData& data) const;
    // General category Po ("other punctuation").
    bool IsOtherPunctuation(char16_t ch) const { return (m_flags[ch] & OtherPunctuationFlag) != 0; }

    static bool IsWordSpacingCharacter(char16_t c);
    static bool IsCJKPunctuation(char16_t c) { return c >= 0x3001 && c <= 0x303F; }

private:
    static constexpr uint8_t OtherPunctuationFlag = 1;
    // Has an entry in the bracket list: most units do not, and need no search.
    static constexpr uint8_t BracketFlag = 2;

    // Flat per-unit tables for constant-time lookups; the sparse lists are
    // sorted by code unit.
    std::vector<uint8_t> m_bidiTypes;
    std::vector<uint8_t> m_flags;
    std::vector<std::pair<char16_t, ArabicLetterVariant>> m_letterLookup;
    std::vector<std::pair<char16_t, BracketData>> m_bracketLookup;
    // The letters' entries by code unit from m_letterFirst on: position + 1
    // in m_letterLookup, 0 for none. Shaping asks for every Arabic letter,
    // so this saves a search each time.
    std::vector<uint16_t> m_letterSlots;
    char16_t m_letterFirst = 0;

    void IndexLetters();
    bool SearchVariants(char16_t ch, ArabicLetterVariant& variant) const;

    static std::shared_ptr<const UnicodeData> s_instance;
};

}  // namespace Corvane::UI
