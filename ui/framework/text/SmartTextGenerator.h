#pragma once
// Lays out the text of a rich-text graphic: reads the text with its markup
// hidden, nests the styles the tags name, measures glyphs and inline images,
// breaks lines, aligns them, orders mixed-direction lines and writes one quad
// per visible glyph, one rectangle per inline image and, for editable
// fields, the place of every character and line. A layout is redone only
// when the text, the settings or the image set changed.
//
// The walk state (the current line, word, skip list and display order) is
// static and shared by every generator: main thread only, never re-entrant.
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/collections/StackPool.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/UIVertex.h"
#include "ui/framework/BidiContext.h"
#include "ui/framework/SmartTextParser.h"
#include "ui/framework/text/CharData.h"
#include "ui/framework/text/GeneratorRecords.h"
#include "ui/framework/text/InlineImageSet.h"
#include "ui/framework/text/SimpleDynamicArray.h"
#include "ui/framework/text/SmartTextGenerationSettings.h"
#include "ui/framework/text/TextStyle.h"

namespace Corvane::UI {

// The line callback of a walk: gets each completed line's width and height
// and returns false to stop the walk. Refers to the callable it was made
// from, which must outlive the walk (a lambda passed straight in does).
class ProcessLineDelegate {
public:
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, ProcessLineDelegate> &&
                 std::is_invocable_r_v<bool, F&, float, float>)
    ProcessLineDelegate(F&& callable)  // NOLINT: converts from any callable
        : m_target(const_cast<void*>(static_cast<const void*>(&callable))),
          m_call([](void* target, float w, float h) -> bool {
              return (*static_cast<std::remove_reference_t<F>*>(target))(w, h);
          }) {}

    bool operator()(float lineWidth, float lineHeight) const { return m_call(m_target, lineWidth, lineHeight); }

private:
    void* m_target;
    bool (*m_call)(void*, float, float);
};

class SmartTextGenerator {
public:
    static constexpr int BIDI_CONTEXT_DEFAULT_CAPACITY = 128;
    static constexpr int DEFAULT_UIVERTEX_CAPACITY = 64;
    // The largest size a scale tag or custom style may ask of the font, so
    // that outside text cannot make the atlas rasterise huge glyphs.
    static constexpr int MaxFontSize = 300;

    SmartTextGenerator() : SmartTextGenerator(DEFAULT_UIVERTEX_CAPACITY) {}
    explicit SmartTextGenerator(int capacity);
    ~SmartTextGenerator();
    SmartTextGenerator(const SmartTextGenerator&) = delete;
    SmartTextGenerator& operator=(const SmartTextGenerator&) = delete;

    // Lays out and writes vertices, images and records, unless nothing
    // changed since the last population.
    void Populate(std::u16string_view text, const SmartTextGenerationSettings& settings,
                  std::shared_ptr<AInlineImageSet> imageSet);
    // The widest line without wrapping; the height of the wrapped text in
    // Wrap mode, else of the unwrapped text.
    float GetPreferredWidth(std::u16string_view text, const SmartTextGenerationSettings& settings,
                            std::shared_ptr<AInlineImageSet> imageSet);
    float GetPreferredHeight(std::u16string_view text, const SmartTextGenerationSettings& settings,
                             std::shared_ptr<AInlineImageSet> imageSet);
    // Forces the next population and measurement.
    void Invalidate() {
        m_sizeIsCached = false;
        m_geometryIsCached = false;
    }

    const SimpleDynamicArray<Engine::UIVertex>& Verts() const { return m_verts; }
    const std::vector<ImageRect>& Images() const { return m_images; }
    int CharacterCount() const { return m_charCount; }
    Engine::Vector2 ComputedDimension() const {
        return m_sizeIsCached ? Engine::Vector2{m_cachedWidth, m_cachedHeight} : Engine::Vector2{};
    }
    // The editable-field records; null unless the settings ask for them.
    const SimpleDynamicArray<InputFieldLineData>* InputFieldLines() const { return m_cachedInputFieldLineData.get(); }
    const SimpleDynamicArray<InputFieldCharData>* InputFieldVisibleTextOrderedChars() const {
        return m_cachedInputFieldVisibleTextCharData.get();
    }
    const SimpleDynamicArray<int>* InputFieldRenderToVisibleTextCharIndices() const {
        return m_cachedInputFieldRenderToVisibleTextCharIndex.get();
    }
    const SimpleDynamicArray<int>* InputFieldRawToVisibleTextCharIndices() const {
        return m_cachedInputFieldRawTextToVisibleTextCharIndex.get();
    }
    bool IsBaseDirectionRTL(int charIndex) const;

    const SmartTextGenerationSettings& Settings() const { return m_settings; }

    // Stores the text, settings and image set when any of them differs from
    // the stored ones, and then resolves directions and parses the markup;
    // returns whether anything changed. The walks below lay out what it
    // stored.
    bool HandleTextAndSettingsChanged(std::u16string_view text, const SmartTextGenerationSettings& settings,
                                      std::shared_ptr<AInlineImageSet> imageSet);
    // Walks with word wrapping at the settings' width.
    void TextWalkerWordWrap(int baseFontSize, LayoutMode layoutMode, ProcessLineDelegate processLineCallback);
    // Walks without wrapping; when drawing, clip and ellipsis cut long lines.
    void TextWalker(int baseFontSize, LayoutMode layoutMode, ProcessLineDelegate processLineCallback);
    // The smallest positive advance of any shown character; INT_MAX when
    // there is none.
    int GetSmallestCharWidth(int baseFontSize);

    // The walk state a line callback may read: the completed line's
    // characters (markers included), the indexes its walk hides, and its
    // visual order as (position in the line, in a right-to-left run).
    static const SimpleDynamicArray<CharData>& LineCharInfo() { return s_lineCharInfoCache; }
    static const std::vector<int>& SkipList() { return s_skipList; }
    static const std::vector<std::pair<int, bool>>& DisplayOrder() { return s_displayOrder; }

    // Tab, line feed, space and zero-width space end a word.
    static bool IsBreakCharacter(char16_t c);
    // Never shown and without advance: carriage return, the zero-width
    // joiners and the unit that shaping removed.
    static bool IsSkippedCharacter(char16_t c);

private:
    // Style stack and reading.
    void ResetStyle(int baseFontSize);
    void ReleaseStyleStack();
    const Style& TopStyle() const { return m_styleStackCache->top(); }
    void UpdateStyle(const Tag& tag, int baseFontSize);
    void PrepareAllCharactersInTexture(int baseFontSize);
    void ResetCharTraversal(int baseFontSize);
    char16_t GetNextChar(int baseFontSize);
    bool FastForwardToNewLineChar(int baseFontSize);
    void StepToNextTag();
    // Fills `out` for the character read at `index`; false (with the index
    // in the skip list) when nothing can be shown for it.
    bool MeasureChar(char16_t ch, int index, LayoutMode layoutMode, CharData& out, float& lineHeight);
    const AInlineImageSet::InlineImageInfo* DrawableImage(int imageIndex) const;
    void BeginWalk(int baseFontSize);
    bool ProcessLineCallback(ProcessLineDelegate callback, float lineWidth, float lineHeight);
    std::u16string_view WalkText() const;
    char16_t TextAt(int index) const;
    static void DropSkipsBelow(int index);
    static void AddToDynamicArray(SimpleDynamicArray<CharData>& array, const CharData& charData) {
        array.Add(charData);
    }

    // Population.
    void CalculateDimension();
    int CalculateBestFitFontSize();
    void CalculateUnruntWidthRatio();
    void PrepareInputFieldCache(const SmartTextGenerationSettings& settings);
    void DrawLine(float x, float y, float lineHeight, float descentOffset);
    void GenerateDisplayOrder(int startIndex, int endIndex);
    void LogDisplayOrderMismatch() const;
    float GeometryLeft(const CharData& c) const;
    float GeometryRight(const CharData& c) const;

    std::shared_ptr<AInlineImageSet> m_imageSet;
    SmartTextGenerationSettings m_settings;
    std::u16string m_text;
    bool m_sizeIsCached = false;
    float m_cachedWidth = 0;
    float m_cachedHeight = 0;
    bool m_geometryIsCached = false;
    SimpleDynamicArray<Engine::UIVertex> m_verts;
    std::vector<ImageRect> m_images;
    int m_charCount = 0;
    std::unique_ptr<BidiContext> m_bidiContext;
    std::unique_ptr<SimpleDynamicArray<InputFieldLineData>> m_cachedInputFieldLineData;
    std::unique_ptr<SimpleDynamicArray<InputFieldCharData>> m_cachedInputFieldVisibleTextCharData;
    std::unique_ptr<SimpleDynamicArray<int>> m_cachedInputFieldRenderToVisibleTextCharIndex;
    std::unique_ptr<SimpleDynamicArray<int>> m_cachedInputFieldRawTextToVisibleTextCharIndex;
    std::vector<Tag> m_tagList;
    std::shared_ptr<Core::PooledStack<Style>> m_styleStackCache;

    static int s_currChar;
    static int s_nextTagIndex;
    static int s_nextTagStart;
    static int s_lastImageIndex;
    static std::vector<int> s_skipList;
    static SimpleDynamicArray<CharData> s_lineCharInfoCache;
    static SimpleDynamicArray<CharData> s_wordCharInfoCache;
    static float s_invLineHeightRatio;
    static std::vector<std::pair<int, bool>> s_displayOrder;
};

}  // namespace Corvane::UI
