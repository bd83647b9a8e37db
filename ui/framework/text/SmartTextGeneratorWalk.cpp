// The generator's reading machine: the style stack, texture preparation,
// tag-aware reading with the skip list, and the measuring of one character.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "base/Unicode.h"
#include "engine/runtime/ColorUtility.h"
#include "ui/framework/text/CustomStylesList.h"
#include "ui/framework/text/MasterColourList.h"
#include "ui/framework/text/SmartTextGenerator.h"

namespace Corvane::UI {

int SmartTextGenerator::s_currChar = 0;
int SmartTextGenerator::s_nextTagIndex = 0;
int SmartTextGenerator::s_nextTagStart = 0;
int SmartTextGenerator::s_lastImageIndex = -1;
std::vector<int> SmartTextGenerator::s_skipList;
SimpleDynamicArray<CharData> SmartTextGenerator::s_lineCharInfoCache;
SimpleDynamicArray<CharData> SmartTextGenerator::s_wordCharInfoCache;
float SmartTextGenerator::s_invLineHeightRatio = 1.0f;
std::vector<std::pair<int, bool>> SmartTextGenerator::s_displayOrder;

namespace {

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f'; }

// A scale factor as written in markup: the same in every language, so
// "1.5" never reads as 15. White space around it, a leading sign, ','
// group separators before the point and an exponent are allowed.
bool ParseInvariantFloat(std::u16string_view text, double& out) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    std::string ascii;
    bool negative = false;
    bool inFraction = false;
    for (size_t i = begin; i < end; ++i) {
        const char16_t c = text[i];
        if (c > 0x7F) return false;
        if (i == begin && (c == u'+' || c == u'-')) {
            negative = c == u'-';
            continue;
        }
        if (c == u'.' || c == u'e' || c == u'E') inFraction = true;
        if (c == u',' && !inFraction) continue;
        ascii.push_back(static_cast<char>(c));
    }
    if (ascii.empty()) return false;
    double value = 0;
    const auto [rest, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || rest != ascii.data() + ascii.size()) return false;
    out = negative ? -value : value;
    return true;
}

// value × base, truncated, kept to sizes the font can sensibly draw.
int ScaledSize(double scale, int baseFontSize) {
    const double size = scale * baseFontSize;
    return static_cast<int>(std::clamp(size, 1.0, static_cast<double>(SmartTextGenerator::MaxFontSize)));
}

// Red, green and blue from a palette entry; its alpha only when it says so.
Engine::Color32 Recolour(Engine::Color32 current, Engine::Color colour, bool overrideAlpha) {
    const Engine::Color32 c(colour);
    return {c.r, c.g, c.b, overrideAlpha ? c.a : current.a};
}

char16_t Substitute(TagType type) {
    switch (type) {
        case TagType::LessThan: return u'<';
        case TagType::GreaterThan: return u'>';
        case TagType::ZeroWidthSpace: return u'\u200B';
        case TagType::NonBreakingSpace: return u'\u00A0';
        default: return 0;
    }
}

}  // namespace

void SmartTextGenerator::ResetStyle(int baseFontSize) {
    if (!m_styleStackCache) m_styleStackCache = Core::StackPool<Style>::Get();
    while (!m_styleStackCache->empty()) m_styleStackCache->pop();
    Style base;
    base.FontStyle = static_cast<Engine::FontStyle>(m_settings.fontStyle & 3);
    base.FontSize = baseFontSize;
    base.Color = m_settings.color;
    base.UpdateGlyphHeightAndCharacterSpacing(m_settings.characterSpacing);
    m_styleStackCache->push(base);
}

void SmartTextGenerator::ReleaseStyleStack() {
    if (m_styleStackCache) Core::StackPool<Style>::Release(std::move(m_styleStackCache));
    m_styleStackCache.reset();
}

void SmartTextGenerator::UpdateStyle(const Tag& tag, int baseFontSize) {
    if (tag.Mode == TagMode::SelfClosing) return;
    if (tag.Mode == TagMode::Closing) {
        // The base style stays whatever the tags do, so a walk that passed
        // over an opening tag can never empty the stack.
        if (m_styleStackCache->size() > 1) m_styleStackCache->pop();
        return;
    }
    Style style = TopStyle();
    switch (tag.Type) {
        case TagType::Bold:
            style.FontStyle = static_cast<Engine::FontStyle>(static_cast<int>(style.FontStyle) | 1);
            break;
        case TagType::Italic:
            style.FontStyle = static_cast<Engine::FontStyle>(static_cast<int>(style.FontStyle) | 2);
            break;
        case TagType::Scale: {
            double scale = 0;
            if (ParseInvariantFloat(SmartTextParser::GetAttributeValue(m_text, tag), scale) && !std::isnan(scale)) {
                style.FontSize = ScaledSize(scale, baseFontSize);
                style.UpdateGlyphHeightAndCharacterSpacing(m_settings.characterSpacing);
            }
            break;
        }
        case TagType::Color: {
            const std::string value = Base::Utf16ToUtf8(SmartTextParser::GetAttributeValue(m_text, tag));
            Engine::Color parsed;
            if (Engine::ColorUtility::TryParseHtmlString(value, parsed)) {
                style.Color = Engine::Color32(parsed);
            } else if (auto palette = MasterColourList::Instance()) {
                const auto entry = palette->GetColour(value);
                style.Color = Recolour(style.Color, entry.Colour(), entry.OverrideAlpha());
            }
            break;
        }
        case TagType::CustomStyle:
            if (auto styles = CustomStylesList::Instance()) {
                const auto custom =
                    styles->GetStyle(Base::Utf16ToUtf8(SmartTextParser::GetAttributeValue(m_text, tag)));
                style.FontStyle = custom.fontStyle;
                style.FontSize = ScaledSize(custom.fontScale, baseFontSize);
                style.Color = Recolour(style.Color, custom.colour, custom.overrideAlpha);
            }
            break;
        default:
            break;
    }
    m_styleStackCache->push(style);
}

std::u16string_view SmartTextGenerator::WalkText() const {
    if (!m_bidiContext) return {};
    return {m_bidiContext->Text.data(), static_cast<size_t>(m_bidiContext->Length)};
}

char16_t SmartTextGenerator::TextAt(int index) const {
    const std::u16string_view text = WalkText();
    return index >= 0 && index < static_cast<int>(text.size()) ? text[static_cast<size_t>(index)] : u'\n';
}

void SmartTextGenerator::PrepareAllCharactersInTexture(int baseFontSize) {
    Engine::Font& font = *m_settings.font;
    const std::u16string_view text = WalkText();
    const int length = static_cast<int>(text.size());
    ResetStyle(baseFontSize);
    const int firstTag = m_tagList.empty() ? length : m_tagList.front().TagStart;
    font.RequestCharactersInTexture(text.substr(0, static_cast<size_t>(firstTag)), TopStyle().FontSize,
                                    TopStyle().FontStyle);
    for (size_t k = 0; k < m_tagList.size(); ++k) {
        const Tag& tag = m_tagList[k];
        UpdateStyle(tag, baseFontSize);
        const int runEnd = k + 1 < m_tagList.size() ? m_tagList[k + 1].TagStart : length;
        const Style& style = TopStyle();
        if (runEnd > tag.ContentStart) {
            font.RequestCharactersInTexture(
                text.substr(static_cast<size_t>(tag.ContentStart), static_cast<size_t>(runEnd - tag.ContentStart)),
                style.FontSize, style.FontStyle);
        }
        if (const char16_t substitute = Substitute(tag.Type)) {
            font.RequestCharactersInTexture(std::u16string_view(&substitute, 1), style.FontSize, style.FontStyle);
        }
    }
    ReleaseStyleStack();
}

void SmartTextGenerator::StepToNextTag() {
    ++s_nextTagIndex;
    s_nextTagStart = s_nextTagIndex < static_cast<int>(m_tagList.size())
                         ? m_tagList[static_cast<size_t>(s_nextTagIndex)].TagStart
                         : static_cast<int>(WalkText().size());
}

void SmartTextGenerator::ResetCharTraversal(int baseFontSize) {
    s_currChar = 0;
    s_nextTagIndex = -1;
    StepToNextTag();
    s_lastImageIndex = -1;
    ResetStyle(baseFontSize);
}

char16_t SmartTextGenerator::GetNextChar(int baseFontSize) {
    if (s_currChar != s_nextTagStart) {
        // Code 0 stands for an image tag, so a NUL in the text itself is
        // hidden rather than shown as the last image again.
        const char16_t c = WalkText()[static_cast<size_t>(s_currChar++)];
        return c != 0 ? c : u'\r';
    }

    // A tag starts here: its text is hidden, all but the closing '>', which
    // stands for whatever the tag shows.
    const Tag& tag = m_tagList[static_cast<size_t>(s_nextTagIndex)];
    for (int i = s_currChar; i <= tag.ContentStart - 2; ++i) s_skipList.push_back(i);
    s_currChar = tag.ContentStart;
    StepToNextTag();
    UpdateStyle(tag, baseFontSize);
    if (tag.Type == TagType::Image) {
        s_lastImageIndex = -1;
        if (m_imageSet) {
            const auto* entry =
                m_imageSet->GetByKey(Base::Utf16ToUtf8(SmartTextParser::GetAttributeValue(m_text, tag)));
            if (entry) s_lastImageIndex = entry->Index;
        }
        return 0;
    }
    const char16_t substitute = Substitute(tag.Type);
    return substitute != 0 ? substitute : u'\r';
}

bool SmartTextGenerator::FastForwardToNewLineChar(int baseFontSize) {
    const std::u16string_view text = WalkText();
    const int length = static_cast<int>(text.size());
    while (s_currChar < length) {
        if (s_currChar == s_nextTagStart) {
            // Tags passed over still open and close their styles, so the
            // stack matches the text that follows.
            const Tag& tag = m_tagList[static_cast<size_t>(s_nextTagIndex)];
            s_currChar = tag.ContentStart;
            StepToNextTag();
            UpdateStyle(tag, baseFontSize);
            continue;
        }
        if (text[static_cast<size_t>(s_currChar++)] == u'\n') return true;
    }
    return false;
}

const AInlineImageSet::InlineImageInfo* SmartTextGenerator::DrawableImage(int imageIndex) const {
    if (!m_imageSet || imageIndex < 0) return nullptr;
    const auto* entry = m_imageSet->Item(imageIndex);
    // A tightly packed sprite has no rectangle to draw; an entry without a
    // sprite has nothing at all.
    if (!entry || !entry->Image) return nullptr;
    if (entry->Image->packed() && entry->Image->packingMode() == Engine::SpritePackingMode::Tight) return nullptr;
    return entry;
}

bool SmartTextGenerator::MeasureChar(char16_t ch, int index, LayoutMode layoutMode, CharData& out, float& lineHeight) {
    const Style& style = TopStyle();
    if (ch != 0) {
        Engine::CharacterInfo glyph;
        if (!m_settings.font->GetCharacterInfo(ch, glyph, style.FontSize, style.FontStyle)) {
            if (!IsBreakCharacter(ch)) {
                s_skipList.push_back(index);
                return false;
            }
            // A break character stays in the line even without a glyph (fonts
            // rarely draw a tab): its place may become a line-end marker.
            glyph = {};
            glyph.index = ch;
            glyph.size = style.FontSize;
        }
        if (layoutMode == LayoutMode::Rendering) {
            out.Set(index, glyph, style.Color);
        } else {
            out.SetForLayoutOnly(glyph);
            out.CharIndex = index;
        }
        out.Advance += static_cast<float>(style.CharacterSpacing);
    } else {
        const auto* entry = DrawableImage(s_lastImageIndex);
        if (!entry) {
            s_skipList.push_back(index);
            return false;
        }
        const int width = static_cast<int>(entry->GetSpriteWidth(static_cast<float>(style.GlyphHeight)));
        out = CharData{};
        out.Set(index, s_lastImageIndex, style.GlyphHeight, static_cast<float>(style.CharacterSpacing + width),
                style.Color);
    }
    lineHeight = s_invLineHeightRatio * static_cast<float>(style.FontSize);
    return true;
}

void SmartTextGenerator::BeginWalk(int baseFontSize) {
    const Engine::Font& font = *m_settings.font;
    PrepareAllCharactersInTexture(baseFontSize);
    ResetCharTraversal(baseFontSize);
    s_invLineHeightRatio = font.fontSize() > 0 ? font.lineHeight() / static_cast<float>(font.fontSize()) : 1.0f;
    s_skipList.clear();
    s_lineCharInfoCache.Clear();
    s_wordCharInfoCache.Clear();
    s_displayOrder.clear();
}

bool SmartTextGenerator::ProcessLineCallback(ProcessLineDelegate callback, float lineWidth, float lineHeight) {
    // An empty line is as high as the style it is in.
    if (lineHeight == 0) lineHeight = s_invLineHeightRatio * static_cast<float>(TopStyle().FontSize);
    const bool goOn = callback(lineWidth, lineHeight);
    // A line's order serves that line only; a line emitted without one is
    // drawn in logical order.
    s_displayOrder.clear();
    return goOn;
}

void SmartTextGenerator::DropSkipsBelow(int index) {
    const auto keep = std::lower_bound(s_skipList.begin(), s_skipList.end(), index);
    s_skipList.erase(s_skipList.begin(), keep);
}

}  // namespace Corvane::UI
