/*
 * Scales keyed sprites to the height of the surrounding glyphs and finds them by key or position.
 * Key lookups go through a dictionary of positions, which is built on the first request and
 * afterwards changes only when RebuildDictionary runs. GetByKey ends in Item, whose range check
 * also covers a position left over from a longer list.
 */
#include "ui/framework/text/InlineImageSet.h"

namespace Corvane::UI {

void AInlineImageSet::InlineImageInfo::CopyFrom(const InlineImageInfo& other) {
    Key = other.Key;
    Image = other.Image;
    MatchingGlyphHeight = other.MatchingGlyphHeight;
    Pivot = other.Pivot;
    AdvanceOffset = other.AdvanceOffset;
    InheritColour = other.InheritColour;
}

// With a rectangle 18 wide, AdvanceOffset 2 and MatchingGlyphHeight 10, a glyph height of 30 gives
// (18 + 2) * 30 / 10 = 60. The zero check keeps the division defined.
float AInlineImageSet::InlineImageInfo::GetSpriteWidth(float glyphHeight) const {
    if (!Image || MatchingGlyphHeight == 0) return 0.0f;
    return (Image->rect().width + static_cast<float>(AdvanceOffset)) * glyphHeight /
           static_cast<float>(MatchingGlyphHeight);
}

Engine::Vector2 AInlineImageSet::InlineImageInfo::GetSpriteMeshInfo(float glyphHeight, SpriteMeshInfo& info) const {
    info = {};
    info.InheritColour = InheritColour;
    if (!Image || MatchingGlyphHeight == 0) return {};
    const float s = glyphHeight / static_cast<float>(MatchingGlyphHeight);
    const Engine::Vector2 offset = Image->textureRectOffset();
    const Engine::Rect stored = Image->textureRect();
    const Engine::Rect uv = Image->uvRect();
    info.Offset = {offset.x * s, offset.y * s};
    info.Size = {stored.width * s, stored.height * s};
    info.UV = {uv.x, uv.y, uv.x + uv.width, uv.y + uv.height};
    return {Image->rect().width * s, Image->rect().height * s};
}

const AInlineImageSet::InlineImageInfo* InlineImageSet::Item(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return &m_InlineImageList[static_cast<size_t>(index)];
}

const AInlineImageSet::InlineImageInfo* InlineImageSet::GetByKey(const std::string& key) {
    const auto& dict = InlineImageDict();
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : Item(static_cast<int>(it->second));
}

const std::unordered_map<std::string, size_t>& InlineImageSet::InlineImageDict() {
    if (!m_dictBuilt) RebuildDictionary();
    return m_inlineImageDict;
}

void InlineImageSet::RebuildDictionary() {
    m_inlineImageDict.clear();
    for (size_t i = 0; i < m_InlineImageList.size(); ++i) {
        InlineImageInfo& entry = m_InlineImageList[i];
        entry.Index = static_cast<int>(i);
        // emplace ignores a key already present, so the earliest entry keeps it. Entries without a
        // key get an Index but no place in the dictionary.
        if (!entry.Key.empty()) m_inlineImageDict.emplace(entry.Key, i);
    }
    m_dictBuilt = true;
}

}  // namespace Corvane::UI
