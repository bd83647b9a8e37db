/*
 * Fills the Unicode tables from JSON and answers lookups on them. LoadFromFile hands the file's
 * text to LoadFromJson, which writes the flat per-unit tables, collects the letter and bracket
 * lists, sorts them and then lets IndexLetters build the slot table. Lookups depend on that order,
 * since both the binary search and the slots assume sorted lists. The text code reaches the tables
 * through Instance, which puts an empty table in place when SetInstance has supplied none.
 */
#include "ui/framework/UnicodeData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Unicode.h"
#include "core/Log.h"
#include "ui/framework/LogID.h"

namespace Corvane::UI {

std::shared_ptr<const UnicodeData> UnicodeData::s_instance;

std::string ToString(BidiType type) {
    static const char* const names[] = {"Unknown", "L",  "R",  "AL", "EN",  "ES",  "ET",  "AN",
                                        "CS",      "NSM", "BN", "B",  "S",   "WS",  "ON",  "LRE",
                                        "LRO",     "RLE", "RLO", "PDF", "LRI", "RLI", "FSI", "PDI"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(names) ? names[index] : std::to_string(index);
}

namespace {

std::string Unit(char16_t c) { return Base::Utf16ToUtf8(std::u16string(1, c)); }

template <typename T>
const T* FindSorted(const std::vector<std::pair<char16_t, T>>& list, char16_t ch) {
    // lower_bound stops at the first entry not below `ch`, which may belong to a greater unit,
    // hence the equality check. The list must be sorted by unit.
    auto it = std::lower_bound(list.begin(), list.end(), ch, [](const auto& entry, char16_t c) { return entry.first < c; });
    return it != list.end() && it->first == ch ? &it->second : nullptr;
}

char16_t CodeUnit(const nlohmann::json& value) {
    // Read as 64 bits so that a negative or too large number is rejected instead of being cut down
    // to 16 bits.
    const auto v = value.get<int64_t>();
    if (v < 0 || v > 0xFFFF) throw Base::FormatException(Base::Format("code unit {0} is outside the BMP", v));
    return static_cast<char16_t>(v);
}

// Marks [start, start + count) of a 65536-entry table with `value`.
template <typename Apply>
void ForRange(const nlohmann::json& row, size_t countIndex, Apply apply) {
    const int64_t start = row.at(0).get<int64_t>();
    const int64_t count = row.at(countIndex).get<int64_t>();
    // The end is exclusive, so a row starting at 0xFFFF may have count 1 but not 2. The check
    // comes before the first write, as the callbacks index the tables without one.
    if (start < 0 || count < 0 || start + count > 0x10000) {
        throw Base::FormatException(Base::Format("range {0}+{1} is outside the BMP", start, count));
    }
    for (int64_t c = start; c < start + count; ++c) apply(static_cast<size_t>(c));
}

}  // namespace

std::string ArabicLetterVariant::ToString() const {
    return Base::Format("'{0}' 0x{1}; '{2}' 0x{3} '{4}' 0x{5}; '{6}' 0x{7}", Unit(Isolated), Base::Format("{0:X}", int{Isolated}),
                        Unit(Initial), Base::Format("{0:X}", int{Initial}), Unit(Medial),
                        Base::Format("{0:X}", int{Medial}), Unit(Final), Base::Format("{0:X}", int{Final}));
}

std::string BracketData::ToString() const {
    return Base::Format("'{0}' 0x{1}; {2}", Unit(MatchingBracket), Base::Format("{0:X}", int{MatchingBracket}),
                        Opening ? "opening" : "closing");
}

UnicodeData::UnicodeData()
    : m_bidiTypes(0x10000, static_cast<uint8_t>(BidiType::L)), m_flags(0x10000, 0) {}

std::shared_ptr<UnicodeData> UnicodeData::LoadFromJson(std::string_view json) {
    auto data = std::make_shared<UnicodeData>();
    try {
        const nlohmann::json root = nlohmann::json::parse(json);
        // A root that is not an object makes value() throw, which the handler below turns into a
        // FormatException too.
        if (root.value("$type", std::string()) != "UnicodeData") {
            throw Base::FormatException("not a UnicodeData content file");
        }
        for (const auto& row : root.at("m_unicodeData")) {
            const int64_t type = row.at(2).get<int64_t>();
            if (type < 0 || type > static_cast<int64_t>(BidiType::PDI)) {
                throw Base::FormatException(Base::Format("unknown bidi type {0}", type));
            }
            // Where ranges overlap, the later row wins; the flag tables below combine their marks
            // instead.
            ForRange(row, 1, [&](size_t c) { data->m_bidiTypes[c] = static_cast<uint8_t>(type); });
        }
        for (const auto& row : root.at("m_letterLookup")) {
            data->m_letterLookup.emplace_back(
                CodeUnit(row.at(0)), ArabicLetterVariant(CodeUnit(row.at(1)), CodeUnit(row.at(2)), CodeUnit(row.at(3)),
                                                         CodeUnit(row.at(4))));
        }
        for (const auto& row : root.at("m_bracketLookup")) {
            data->m_bracketLookup.emplace_back(CodeUnit(row.at(0)),
                                               BracketData{CodeUnit(row.at(1)), row.at(2).get<int>() != 0});
            // TryGetBracketData rejects units without this flag before searching, so an entry
            // added without it would never be found.
            data->m_flags[data->m_bracketLookup.back().first] |= BracketFlag;
        }
        if (root.contains("m_otherPunctuation")) {
            for (const auto& row : root.at("m_otherPunctuation")) {
                ForRange(row, 1, [&](size_t c) { data->m_flags[c] |= OtherPunctuationFlag; });
            }
        }
    } catch (const nlohmann::json::exception& e) {
        throw Base::FormatException(std::string("UnicodeData: ") + e.what());
    }
    auto byUnit = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::sort(data->m_letterLookup.begin(), data->m_letterLookup.end(), byUnit);
    std::sort(data->m_bracketLookup.begin(), data->m_bracketLookup.end(), byUnit);
    // Must follow the sort: the slots store positions in the sorted list, and its front and back
    // give the covered range.
    data->IndexLetters();
    return data;
}

void UnicodeData::IndexLetters() {
    // An empty slot table is what sends GetVariants to SearchVariants.
    m_letterSlots.clear();
    // More entries than a slot can number keep to the sorted search.
    if (m_letterLookup.empty() || m_letterLookup.size() >= 0xFFFF) return;
    m_letterFirst = m_letterLookup.front().first;
    // One slot for each unit from the first letter to the last. With letters at 0x0621 and 0x0628
    // there are 8 slots: slot 0 holds 1, slot 7 holds 2 and the others stay 0.
    m_letterSlots.assign(static_cast<size_t>(m_letterLookup.back().first - m_letterFirst) + 1, 0);
    // From the back, so of two entries for one unit the first one found by
    // the sorted search wins here too.
    for (size_t i = m_letterLookup.size(); i-- > 0;)
        m_letterSlots[static_cast<size_t>(m_letterLookup[i].first - m_letterFirst)] = static_cast<uint16_t>(i + 1);
}

std::shared_ptr<UnicodeData> UnicodeData::LoadFromFile(const std::filesystem::path& path) {
    // Binary mode hands the bytes over without newline translation. An empty file fails later, in
    // the parser, as a FormatException.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Base::IOException("Could not open " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return LoadFromJson(text.str());
}

const UnicodeData& UnicodeData::Instance() {
    if (!s_instance) {
        Core::Log::Error(LogID::UI(), "Unicode data asset {0} is not loaded; text is treated as left-to-right",
                         AssetName);
        // Storing the empty table keeps the error from being logged again on the next call.
        s_instance = std::make_shared<const UnicodeData>();
    }
    return *s_instance;
}

// Drops the shared hold on the earlier tables, so a reference from Instance stays valid afterwards
// only if something else still owns them.
void UnicodeData::SetInstance(std::shared_ptr<const UnicodeData> data) { s_instance = std::move(data); }

bool UnicodeData::SearchVariants(char16_t ch, ArabicLetterVariant& variant) const {
    const ArabicLetterVariant* found = FindSorted(m_letterLookup, ch);
    if (!found) return false;
    variant = *found;
    return true;
}

// `data` is written only on success; on false the caller's value is unchanged.
bool UnicodeData::TryGetBracketData(char16_t ch, BracketData& data) const {
    if ((m_flags[ch] & BracketFlag) == 0) return false;
    const BracketData* found = FindSorted(m_bracketLookup, ch);
    if (!found) return false;
    data = *found;
    return true;
}

// False for 0x2E80 to 0xABFF and for 0xF900 to 0xFAFF, true elsewhere. So the ideograph 0x4E00
// gives false, while the Hangul syllable 0xAC00 gives true.
bool UnicodeData::IsWordSpacingCharacter(char16_t c) {
    if (c <= 0x2E7F) return true;
    if (c <= 0xABFF) return false;
    if (c <= 0xF8FF) return true;
    return c > 0xFAFF;
}

}  // namespace Corvane::UI
