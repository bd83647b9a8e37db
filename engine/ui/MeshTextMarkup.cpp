/*
 * Turns label text into a flat list of characters, each already carrying the bold, colour and
 * advance in force where it stands. Parse walks the text once and offers bracketed runs to Apply,
 * which updates a bold counter and two stacks, or refuses and leaves them untouched so that the
 * run stays as text. The helpers decide what counts as a name, a number or a colour.
 */
#include "engine/ui/MeshTextMarkup.h"

#include <optional>

namespace Engine {
namespace {

// Longer insides are text that happens to hold a '<'; no tag is this long.
constexpr size_t kLongestTag = 32;
// A larger advance is a typo, not a layout.
constexpr float kLargestAdvance = 10000.0f;

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// Only the tag's side is lowered, so the name passed in must already be lower case.
bool StartsWithName(std::u16string_view tag, std::u16string_view name) {
    if (tag.size() < name.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (Lower(tag[i]) != name[i]) return false;
    return true;
}

bool IsName(std::u16string_view tag, std::u16string_view name) {
    return tag.size() == name.size() && StartsWithName(tag, name);
}

// Digits with at most one point: "30", "12.5".
std::optional<float> Number(std::u16string_view s) {
    if (s.empty()) return std::nullopt;
    double value = 0.0, scale = 0.0;
    bool digits = false;
    for (char16_t c : s) {
        if (c == u'.' && scale == 0.0) {
            scale = 1.0;
        } else if (c >= u'0' && c <= u'9') {
            digits = true;
            if (scale == 0.0) {
                value = value * 10.0 + (c - u'0');
            } else {
                // A nonzero scale means the point has been seen, so a second point is refused.
                // Each digit after it weighs a tenth of the one before: 12.5 reaches 12, then adds
                // 5 * 0.1.
                scale *= 0.1;
                value += (c - u'0') * scale;
            }
        } else {
            return std::nullopt;
        }
    }
    // A lone point has no digits. Zero is refused too, since an advance of 0 means the font's own.
    if (!digits || value <= 0.0 || value > kLargestAdvance) return std::nullopt;
    return static_cast<float>(value);
}

int Hex(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    c = Lower(c);
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA", or the short "#RGB" and "#RGBA" whose digits
// each stand for a doubled pair ("#05F" is "#0055FF").
std::optional<Color32> HexColor(std::u16string_view s) {
    if (s.empty() || s[0] != u'#') return std::nullopt;
    const size_t digits = s.size() - 1;
    if (digits != 3 && digits != 4 && digits != 6 && digits != 8) return std::nullopt;
    const size_t width = digits <= 4 ? 1 : 2;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 1, k = 0; i < s.size(); i += width, ++k) {
        // With one digit per channel, hi and lo read the same one: 5 gives 5 * 16 + 5 = 85, which
        // is 0x55.
        const int hi = Hex(s[i]), lo = Hex(s[i + width - 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[k] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

bool MeshTextMarkup::Apply(std::u16string_view tag) {
    if (IsName(tag, u"b")) {
        ++m_bold;
        return true;
    }
    if (IsName(tag, u"/b")) {
        // A count, not a flag: closing an inner bold leaves the outer one on.
        if (m_bold > 0) --m_bold;
        return true;
    }
    if (IsName(tag, u"/mspace")) {
        if (!m_mono.empty()) m_mono.pop_back();
        return true;
    }
    if (IsName(tag, u"/color")) {
        if (!m_colors.empty()) m_colors.pop_back();
        return true;
    }
    if (StartsWithName(tag, u"mspace=")) {
        const auto advance = Number(tag.substr(7));
        if (!advance) return false;
        m_mono.push_back(*advance);
        return true;
    }
    if (StartsWithName(tag, u"color=")) {
        const auto color = HexColor(tag.substr(6));
        if (!color) return false;
        m_colors.push_back(*color);
        return true;
    }
    return false;
}

void MeshTextMarkup::Parse(std::u16string_view text, bool richText, std::vector<MeshTextChar>& out) {
    out.clear();
    m_bold = 0;
    m_mono.clear();
    m_colors.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (richText && text[i] == u'<') {
            // Stopping at either bracket lets a later '<' start afresh: in "<<b>" the first is
            // drawn and the second opens the tag.
            const size_t end = text.find_first_of(u"<>", i + 1);
            if (end != std::u16string_view::npos && text[end] == u'>' && end - i - 1 <= kLongestTag &&
                Apply(text.substr(i + 1, end - i - 1))) {
                // Lands on the '>', which the loop's own step then passes.
                i = end;
                continue;
            }
        }
        MeshTextChar c;
        c.code = text[i];
        c.bold = m_bold > 0;
        if (!m_colors.empty()) {
            c.hasColor = true;
            c.color = m_colors.back();
        }
        if (!m_mono.empty()) c.monoAdvance = m_mono.back();
        out.push_back(c);
    }
}

}  // namespace Engine
