#pragma once
// Images that rich text shows inside a line, named by key. A plain set is
// authored once; a group (InlineImageSetGroup) merges several sets,
// including sets added at run time. Owners that edit a set call
// RebuildDictionary(true) so that texts listening to OnImageSetChanged redraw.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Event.h"
#include "engine/content/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Vector2.h"
#include "engine/runtime/Vector4.h"

namespace Corvane::UI {

class AInlineImageSet : public Engine::DataAsset {
public:
    // One image as drawn: the quad's corner relative to the image's box, its
    // size, and the texture coordinates (left, bottom, right, top).
    struct SpriteMeshInfo {
        Engine::Vector2 Offset;
        Engine::Vector2 Size;
        Engine::Vector4 UV;
        bool InheritColour = false;
    };

    class InlineImageInfo {
    public:
        InlineImageInfo() = default;
        InlineImageInfo(const InlineImageInfo& other) = default;
        InlineImageInfo& operator=(const InlineImageInfo& other) = default;
        // Copies everything but Index.
        void CopyFrom(const InlineImageInfo& other);

        // Pen advance at `glyphHeight`: the full rectangle's width plus
        // AdvanceOffset, scaled from MatchingGlyphHeight.
        float GetSpriteWidth(float glyphHeight) const;
        // The quad for the stored part of the sprite, scaled to
        // `glyphHeight`; returns the scaled size of the full rectangle.
        Engine::Vector2 GetSpriteMeshInfo(float glyphHeight, SpriteMeshInfo& info) const;
        const std::string& ToString() const { return Key; }

        std::string Key;
        std::shared_ptr<Engine::Sprite> Image;
        int MatchingGlyphHeight = 10;
        Engine::Vector2 Pivot{0.0f, 0.0f};
        int AdvanceOffset = 2;
        bool InheritColour = false;
        int Index = 0;
    };

    virtual int Count() const = 0;
    virtual const InlineImageInfo* Item(int index) const = 0;
    virtual const InlineImageInfo* GetByKey(const std::string& key) = 0;
    virtual void RebuildDictionary() = 0;

    void RebuildDictionary(bool triggerEvent) {
        RebuildDictionary();
        if (triggerEvent) m_onImageSetChanged.Invoke();
    }

    Base::Event<>& OnImageSetChanged() { return m_onImageSetChanged; }

protected:
    Base::Event<> m_onImageSetChanged;
};

// A set that can be a member of a group.
class ASubsetInlineImageSet : public AInlineImageSet {};

class InlineImageSet : public ASubsetInlineImageSet {
public:
    int Count() const override { return static_cast<int>(m_InlineImageList.size()); }
    const InlineImageInfo* Item(int index) const override;
    // Builds the lookup on first use; the first entry with a key wins.
    const InlineImageInfo* GetByKey(const std::string& key) override;
    void RebuildDictionary() override;
    using AInlineImageSet::RebuildDictionary;

    // Key to position in the list. Positions, not pointers: an edit of the
    // list before the owner's rebuild cannot leave the lookup dangling.
    const std::unordered_map<std::string, size_t>& InlineImageDict();

    std::vector<InlineImageInfo> m_InlineImageList;

private:
    std::unordered_map<std::string, size_t> m_inlineImageDict;
    bool m_dictBuilt = false;
};

}  // namespace Corvane::UI
