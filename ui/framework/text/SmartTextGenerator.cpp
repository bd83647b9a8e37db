/*
 * Measures and lays out rich, bidirectional text with inline images, and caches the result. The
 * preferred size calls and Populate first pass through HandleTextAndSettingsChanged, which stores
 * the input, redoes bidi and tag parsing and drops both caches when something differs. Line
 * walkers then break the text at a given font size and report each line's width and height to a
 * callback, which either sums them for measuring or places the line. Populate may first search for
 * a font size or a narrower wrap width, so m_settings can briefly differ from the caller's
 * settings.
 */
#include "ui/framework/text/SmartTextGenerator.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>

#include "ui/framework/BidiEmbedding.h"

namespace Corvane::UI {

namespace {

// Heights of consecutive lines: the first line's spacing is not applied.
struct HeightSum {
    float lineSpacing;
    float total = 0;
    int lines = 0;
    // Lines of 20, 20 and 20 with spacing 1.5 total 20 + 30 + 30 = 80. An infinite height skips
    // the multiplication because a spacing of 0 would turn it into NaN, which the best-fit
    // comparison would take as fitting.
    void Add(float h) {
        // A size that failed (an endless line) stays failed whatever the spacing.
        total += lines++ == 0 || std::isinf(h) ? h : lineSpacing * h;
    }
};
}  // namespace

SmartTextGenerator::SmartTextGenerator(int capacity) : m_verts(capacity) {}

SmartTextGenerator::~SmartTextGenerator() { ReleaseStyleStack(); }

// Level 1 is a right-to-left paragraph in the Unicode bidi algorithm. Before any text has been
// processed there is no context, and the answer is false.
bool SmartTextGenerator::IsBaseDirectionRTL(int charIndex) const {
    return m_bidiContext && m_bidiContext->GetParagraphLevel(charIndex) == 1;
}

bool SmartTextGenerator::HandleTextAndSettingsChanged(std::u16string_view text,
                                                      const SmartTextGenerationSettings& settings,
                                                      std::shared_ptr<AInlineImageSet> imageSet) {
    // A missing bidi context marks the first call, so even an empty text with default settings is
    // processed once.
    if (m_bidiContext && text == m_text && settings.Equals(m_settings) && imageSet == m_imageSet) return false;
    const int length = static_cast<int>(text.size());
    // The context is replaced when too small and never shrunk. Capacities are powers of two above
    // the default minimum, so a length of 300 asks for at least 512 and a text that grows slowly
    // does not reallocate each time.
    if (!m_bidiContext || m_bidiContext->Capacity < length) {
        const int capacity =
            std::max(BIDI_CONTEXT_DEFAULT_CAPACITY, static_cast<int>(std::bit_ceil(static_cast<unsigned>(length))));
        m_bidiContext = std::make_unique<BidiContext>(capacity);
    }
    m_text.assign(text);
    m_settings = settings;
    m_imageSet = std::move(imageSet);
    BidiEmbedding::ProcessRTL(m_text, settings.bidiMode, settings.bidiMode != Localisation::BidiMode::Off,
                              *m_bidiContext);
    if (settings.richText) {
        SmartTextParser::Parse(m_text, m_tagList);
    } else {
        // Tags of an earlier rich text must not be applied to this one.
        m_tagList.clear();
    }
    // What was laid out or measured belongs to the old text: whichever call
    // comes next must redo it, not only the call that noticed the change.
    m_geometryIsCached = false;
    m_sizeIsCached = false;
    return true;
}

float SmartTextGenerator::GetPreferredWidth(std::u16string_view text, const SmartTextGenerationSettings& settings,
                                            std::shared_ptr<AInlineImageSet> imageSet) {
    // The change check has to come first: it stores the text to measure and clears the flag tested
    // after it. One measurement fills both width and height, so asking for the other one next
    // costs nothing.
    if (HandleTextAndSettingsChanged(text, settings, std::move(imageSet)) || !m_sizeIsCached) CalculateDimension();
    return m_cachedWidth;
}

float SmartTextGenerator::GetPreferredHeight(std::u16string_view text, const SmartTextGenerationSettings& settings,
                                             std::shared_ptr<AInlineImageSet> imageSet) {
    if (HandleTextAndSettingsChanged(text, settings, std::move(imageSet)) || !m_sizeIsCached) CalculateDimension();
    return m_cachedHeight;
}

void SmartTextGenerator::Populate(std::u16string_view text, const SmartTextGenerationSettings& settings,
                                  std::shared_ptr<AInlineImageSet> imageSet) {
    // The check runs before the flag is read because it may clear it. Unchanged input whose
    // geometry is still valid keeps its vertices and images.
    if (!HandleTextAndSettingsChanged(text, settings, std::move(imageSet)) && m_geometryIsCached) return;

    int baseSize = m_settings.fontSize;
    // Best fit takes precedence over the narrower wrap width; the two are not combined.
    if (m_settings.resizeTextForBestFit) {
        baseSize = CalculateBestFitFontSize();
    } else if (m_settings.unruntWordFit && m_settings.horizontalOverflow == SmartTextGenerationSettings::Wrap) {
        CalculateUnruntWidthRatio();
    }
    // Needs the bidi context's length for the current text, so it follows the change check.
    PrepareInputFieldCache(m_settings);
    m_verts.Clear();
    m_images.clear();
    m_charCount = 0;
    m_cachedWidth = 0;

    // Lines are placed in the full box, whatever width they were wrapped at.
    const float width = settings.generationExtents.x;
    const float height = settings.generationExtents.y;
    float totalHeight = 0;
    if (m_settings.font) {
        const Engine::Font& font = *m_settings.font;
        // Scales font metrics from the font's own size: a font of size 32 laid out at 16 gives
        // 0.5. A font that reports no size is used unscaled.
        const float k = font.fontSize() > 0 ? static_cast<float>(baseSize) / static_cast<float>(font.fontSize()) : 1.0f;
        const float ascent = k * font.ascent();
        const float descentOffset = k * font.lineHeight() - ascent;
        // The pivot is the origin and y points up. A height of 100, pivot 0.5 and ascent 12 put
        // the first baseline at 50 - 12 = 38.
        float baseline = height * (1.0f - settings.pivot.y) - ascent;
        const float xStart = -settings.pivot.x * width;
        // The column of the anchor gives 0, 0.5 or 1 for left, centre and right. Anchor 5 is
        // column 2, row 1: right aligned and vertically centred.
        const float xAlign = static_cast<float>(m_settings.textAnchor % 3) * 0.5f;
        int lineCount = 0;

        // Takes the width and height of the line now in s_lineCharInfoCache. Under Truncate a line
        // that would pass the box's bottom is refused with false: at spacing 1 and height 50, two
        // lines of 20 are placed and a third is not.
        const auto placeLine = [&](float w, float h) {
            if (m_settings.verticalOverflow == SmartTextGenerationSettings::Truncate &&
                height < totalHeight + m_settings.lineSpacing * h)
                return false;
            if (++lineCount == 1) {
                totalHeight = h;
            } else {
                totalHeight += m_settings.lineSpacing * h;
                baseline -= m_settings.lineSpacing * h;
            }
            const SimpleDynamicArray<CharData>& line = s_lineCharInfoCache;
            // An empty line has already taken its height; leaving here also keeps the index of the
            // last character below from going out of range.
            if (line.Length() == 0) return true;
            m_cachedWidth = std::max(m_cachedWidth, w);
            float penX = 0;
            if (!m_settings.alignByGeometry) {
                // Rounded down to a whole unit: width 100, pivot 0.5 and a centred line of 41 give
                // -50 + 29.5, so -21.
                penX = std::floor(xStart + (width - w) * xAlign);
            } else {
                const CharData& last = line[line.Length() - 1];
                const float left = GeometryLeft(line[0]);
                const float right = GeometryRight(last);
                // Aligns the visible edges instead of the advances. With w = 40, a left edge at 2,
                // and a last glyph with advance 10 and right edge 9, the visible width is 40 - 2 -
                // 1 = 37. Subtracting left outside the floor puts the visible edge itself on a
                // whole unit.
                penX = -left + std::floor(xStart + (width - (w - left - (last.Advance - right))) * xAlign);
            }
            DrawLine(penX, baseline, h, descentOffset);
            return true;
        };
        if (m_settings.horizontalOverflow != SmartTextGenerationSettings::Wrap) {
            TextWalker(baseSize, LayoutMode::Rendering, placeLine);
        } else {
            TextWalkerWordWrap(baseSize, LayoutMode::Rendering, placeLine);
        }
    }

    // Middle and lower anchors move the block down into the free height.
    const float v = static_cast<float>(m_settings.textAnchor / 3) * 0.5f;
    if (v > 0) {
        // A box of 100 with 40 of text and a middle anchor shifts by 30. Text taller than the box
        // gives a negative shift and moves up, so it stays centred. Images and input field lines
        // move by the same amount to stay with their glyphs.
        const float shift = std::floor(v * (height - totalHeight));
        for (int i = 0; i < m_verts.Length(); ++i) m_verts[i].position.y -= shift;
        for (ImageRect& image : m_images) image.MeshInfo.Offset.y -= shift;
        if (m_cachedInputFieldLineData) {
            for (int i = 0; i < m_cachedInputFieldLineData->Length(); ++i) {
                (*m_cachedInputFieldLineData)[i].Y1 -= shift;
                (*m_cachedInputFieldLineData)[i].Y2 -= shift;
            }
        }
    }

    m_geometryIsCached = true;
    // Undoes the narrowing by CalculateUnruntWidthRatio. Otherwise the next call with the same
    // settings would compare as changed and lay everything out again.
    m_settings.generationExtents.x = settings.generationExtents.x;
    m_sizeIsCached = true;
    m_cachedHeight = totalHeight;
}

float SmartTextGenerator::GeometryLeft(const CharData& c) const {
    // Images are stored with a negated index. One that cannot be drawn has its left edge at 0 here
    // and its right edge at its advance in GeometryRight, so its whole advance counts as visible.
    if (!c.IsImage()) return c.MinX;
    const auto* entry = DrawableImage(-c.Index);
    if (!entry) return 0;
    AInlineImageSet::SpriteMeshInfo info;
    const Engine::Vector2 size = entry->GetSpriteMeshInfo(static_cast<float>(c.Size), info);
    return info.Offset.x - size.x * entry->Pivot.x;
}

float SmartTextGenerator::GeometryRight(const CharData& c) const {
    if (!c.IsImage()) return c.MaxX;
    const auto* entry = DrawableImage(-c.Index);
    if (!entry) return c.Advance;
    AInlineImageSet::SpriteMeshInfo info;
    const Engine::Vector2 size = entry->GetSpriteMeshInfo(static_cast<float>(c.Size), info);
    // An image 20 wide with pivot 0.5 and offset 10 spans 0 to 20.
    return info.Offset.x + size.x * (1.0f - entry->Pivot.x);
}

// The width is that of the widest line without wrapping, even in Wrap mode, while the height then
// comes from a second, wrapped walk. The callbacks accept all lines, so nothing is truncated while
// measuring.
void SmartTextGenerator::CalculateDimension() {
    m_cachedWidth = 0;
    m_cachedHeight = 0;
    HeightSum unwrapped{m_settings.lineSpacing};
    TextWalker(m_settings.fontSize, LayoutMode::LayoutOnly, [&](float w, float h) {
        m_cachedWidth = std::max(m_cachedWidth, w);
        unwrapped.Add(h);
        return true;
    });
    m_cachedHeight = unwrapped.total;
    if (m_settings.horizontalOverflow == SmartTextGenerationSettings::Wrap) {
        HeightSum wrapped{m_settings.lineSpacing};
        TextWalkerWordWrap(m_settings.fontSize, LayoutMode::LayoutOnly, [&](float, float h) {
            wrapped.Add(h);
            return true;
        });
        m_cachedHeight = wrapped.total;
    }
    m_sizeIsCached = true;
}

int SmartTextGenerator::CalculateBestFitFontSize() {
    const int minSize = m_settings.resizeTextMinSize;
    const int maxSize = m_settings.resizeTextMaxSize;
    // Without wrapping, size is taken to grow in proportion to the font, so one measurement is
    // enough. Limits 10 and 40 measure at 25; a result of 100 by 30 in a box of 150 by 60 gives
    // min(1.5, 2) * 25 = 37.5, so 37.
    if (m_settings.horizontalOverflow == SmartTextGenerationSettings::Overflow) {
        const int mid = (minSize + maxSize + 1) / 2;
        const int saved = m_settings.fontSize;
        m_settings.fontSize = mid;
        CalculateDimension();
        // CalculateDimension reads the size from m_settings, which must be put back because later
        // calls compare against it. The cached size it leaves behind is overwritten by Populate.
        m_settings.fontSize = saved;
        // An empty measure leaves that axis free; nothing measured at all
        // allows the largest size.
        const auto ratio = [](float box, float measured) {
            return measured > 0 ? box / measured : std::numeric_limits<float>::infinity();
        };
        const float scale = std::min(ratio(m_settings.generationExtents.x, m_cachedWidth),
                                     ratio(m_settings.generationExtents.y, m_cachedHeight));
        const float size = scale * static_cast<float>(mid);
        // Written as a negation so that NaN, like infinity, gives the largest size and never
        // reaches the integer cast.
        if (!(size < static_cast<float>(maxSize))) return maxSize;
        return std::max(1, static_cast<int>(size));
    }
    int lo = minSize;
    int hi = maxSize;
    if (hi < lo) return lo;
    // Binary search for the largest size whose wrapped height fits. From 10 to 40 it tries 25,
    // then 17 if that was too tall or 33 if it fitted. The breaks keep lo from passing hi, and the
    // smallest size is returned when none fits.
    int best = lo;
    while (true) {
        const int mid = (lo + hi) / 2;
        HeightSum sum{m_settings.lineSpacing};
        TextWalkerWordWrap(mid, LayoutMode::BestFit, [&](float, float h) {
            sum.Add(h);
            return true;
        });
        if (sum.total > m_settings.generationExtents.y) {
            if (lo >= mid) break;
            hi = mid - 1;
        } else {
            best = std::max(best, mid);
            if (mid >= hi) break;
            lo = mid + 1;
        }
    }
    return best;
}

// Narrows the wrap width in steps of the smallest character until the shortest paragraph-ending
// line is longer than unruntRatio of the full width. With width 200 and ratio 0.25, widths above
// 150 are tried. If none succeeds, the narrowest one tried stays in m_settings; a ratio of 0
// changes nothing.
void SmartTextGenerator::CalculateUnruntWidthRatio() {
    const int step = GetSmallestCharWidth(m_settings.fontSize);
    if (step == INT_MAX) return;
    const float fullWidth = m_settings.generationExtents.x;
    const int limit = static_cast<int>(fullWidth * (1.0f - m_settings.unruntRatio));
    int w = static_cast<int>(fullWidth);
    while (limit < w) {
        m_settings.generationExtents.x = static_cast<float>(w);
        // Starting at the full width keeps an empty first line from counting as the end of a
        // paragraph.
        float last = fullWidth;
        float worst = fullWidth;
        // The line before an empty line ends a paragraph, as does the last.
        TextWalkerWordWrap(m_settings.fontSize, LayoutMode::LayoutOnly, [&](float lineWidth, float) {
            if (lineWidth == 0 && last > 0 && last < worst) worst = last;
            last = lineWidth;
            return true;
        });
        if (last > 0 && last < worst) worst = last;
        w -= step;
        // Lines of 190, 40, 0, 180 and 120 give a worst of 40, and 40 / 200 = 0.2 does not pass
        // 0.25, so a narrower width is tried.
        if (worst / fullWidth > m_settings.unruntRatio) break;
    }
}

void SmartTextGenerator::PrepareInputFieldCache(const SmartTextGenerationSettings& settings) {
    // Null arrays mean that no input field data is wanted; Populate tests for this before shifting
    // the lines.
    if (!settings.cacheForInputField) {
        m_cachedInputFieldLineData.reset();
        m_cachedInputFieldVisibleTextCharData.reset();
        m_cachedInputFieldRenderToVisibleTextCharIndex.reset();
        m_cachedInputFieldRawTextToVisibleTextCharIndex.reset();
        return;
    }
    constexpr int capacity = 128;
    // The four arrays are created and dropped together, so testing one is enough.
    if (!m_cachedInputFieldLineData) {
        m_cachedInputFieldLineData = std::make_unique<SimpleDynamicArray<InputFieldLineData>>(capacity);
        m_cachedInputFieldVisibleTextCharData = std::make_unique<SimpleDynamicArray<InputFieldCharData>>(capacity);
        m_cachedInputFieldRenderToVisibleTextCharIndex = std::make_unique<SimpleDynamicArray<int>>(capacity);
        m_cachedInputFieldRawTextToVisibleTextCharIndex = std::make_unique<SimpleDynamicArray<int>>(capacity);
    }
    m_cachedInputFieldLineData->Clear();
    m_cachedInputFieldVisibleTextCharData->Clear();
    m_cachedInputFieldRenderToVisibleTextCharIndex->Clear();
    // One slot per text index and one for the end of the text; indexes a
    // cut line hides keep 0 rather than an earlier text's value.
    SimpleDynamicArray<int>& rawToVisible = *m_cachedInputFieldRawTextToVisibleTextCharIndex;
    // A text of length 5 gets 6 slots, the last for the position after its final character.
    rawToVisible.Resize(m_bidiContext->Length + 1);
    std::fill(rawToVisible.Items(), rawToVisible.Items() + rawToVisible.Length(), 0);
}

}  // namespace Corvane::UI
