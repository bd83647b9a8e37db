/*
 * Lays out a rich-text string with a generator, turns the result into one quad mesh plus inline
 * images, and answers size queries for layout. Setters store a value and mark what has to be
 * redone; UpdateGeometry and OnPopulateMesh later build the mesh, scaling layout pixels back to
 * canvas units. Drawing and measuring use separate generators, but both run inside a
 * GeneratorScope, so atlas repacks raised meanwhile wait until the outermost scope closes. The
 * vertex and index scratch buffers are static and shared between texts, so their content holds
 * only for the OnPopulateMesh call that filled them. Font changes untrack, resolve and track the
 * text again, so that repack notices follow the font in use.
 */
#include "ui/framework/text/SmartText.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/Unicode.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/runtime/RuntimeInitialize.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "localisation/LocalisationManager.h"
#include "ui/framework/text/FontUpdateTracker.h"
#include "ui/framework/text/GlobalFontList.h"
#include "ui/framework/text/InlineImageSet.h"
#include "ui/framework/text/MasterColourList.h"

namespace Corvane::UI {

// Stays Off until UpdateGlobalBidiMode or one of the static setters writes it.
// GetGenerationSettings reads it only for texts set to UseGlobalFlag.
Localisation::BidiMode SmartText::s_bidiMode = Localisation::BidiMode::Off;
SmartText::QuadIndexBuffer SmartText::s_quadIndexBuffer(128);
// Scratch vertices for OnPopulateMesh. The capacity is kept between calls, so a text allocates
// here only when it is larger than those before it.
std::vector<Engine::UIVertex> SmartText::s_tempVerts = [] {
    std::vector<Engine::UIVertex> verts;
    verts.reserve(128);
    return verts;
}();

namespace {

// Generators share their walk state, so a text must not lay out while
// another is in the middle of it. An atlas repack raised from inside a
// generator call (the font grew for that text's glyphs) therefore queues the
// other texts of the font, and the outermost call brings them up to date
// once it is done.
int s_generatorDepth = 0;
// Refs are held because a text may be destroyed while it waits; the flush tests each one before
// using it.
std::vector<Engine::Ref<SmartText>> s_pendingRebuilds;

void FlushPendingRebuilds();

// Counts nested generator calls. UpdateGeometry opens one scope and OnPopulateMesh a second, so
// the depth runs 1, 2, 1, 0 and only the last step flushes. Copying is deleted because a copy
// would lower the count without having raised it.
class GeneratorScope {
public:
    GeneratorScope() { ++s_generatorDepth; }
    ~GeneratorScope() {
        // The depth is already zero when the flush starts, so FontTextureChanged acts on the text
        // instead of queueing it again.
        if (--s_generatorDepth == 0) FlushPendingRebuilds();
    }
    GeneratorScope(const GeneratorScope&) = delete;
    GeneratorScope& operator=(const GeneratorScope&) = delete;
};

void FlushPendingRebuilds() {
    while (!s_pendingRebuilds.empty()) {
        // The entry leaves the queue before it is handled. FontTextureChanged can open a new
        // GeneratorScope, whose end enters this function again, and an entry still in the list
        // would then be handled twice. Texts queued during the flush are picked up by the same
        // loop.
        Engine::Ref<SmartText> next = s_pendingRebuilds.front();
        s_pendingRebuilds.erase(s_pendingRebuilds.begin());
        if (SmartText* text = next.get()) text->FontTextureChanged();
    }
}

// Texts follow the language's direction from the start.
const Engine::RuntimeInitializeOnLoad s_languageHook(Engine::RuntimeInitializeLoadType::BeforeSceneLoad,
                                                     &SmartText::RegisterForLanguageChange);

// Both the Remove and the Add in RegisterForLanguageChange use this one delegate. Being a local
// static, it is built at the first call and so is ready whenever the load hook runs.
const Base::Delegate<void()>& LanguageHandler() {
    static const Base::Delegate<void()> s_handler(&SmartText::UpdateGlobalBidiMode);
    return s_handler;
}

}  // namespace

// ---------------------------------------------------------------- index buffer

SmartText::QuadIndexBuffer::QuadIndexBuffer(int quads) { m_indexes.reserve(static_cast<size_t>(quads) * 6); }

// Keeps exactly six indexes per quad and treats a negative count as zero. From an empty buffer,
// Resize(2) gives 0,1,2,2,3,0 and 4,5,6,6,7,4 and leaves m_currVertIndex at 8; Resize(1) then
// keeps the first six and sets it back to 4.
void SmartText::QuadIndexBuffer::Resize(int quads) {
    const size_t wanted = static_cast<size_t>(std::max(quads, 0)) * 6;
    if (wanted <= m_indexes.size()) {
        m_indexes.resize(wanted);
        // The next quad appended must start at the first vertex after those kept, or later indexes
        // would skip vertices.
        m_currVertIndex = std::max(quads, 0) * 4;
        return;
    }
    while (m_indexes.size() < wanted) {
        const int v = m_currVertIndex;
        m_indexes.insert(m_indexes.end(), {v, v + 1, v + 2, v + 2, v + 3, v});
        m_currVertIndex += 4;
    }
}

// ---------------------------------------------------------------- life

SmartText::SmartText() = default;

// A copy takes the settings; it tracks, subscribes and builds its own
// generators and image child once it is enabled.
SmartText::SmartText(const SmartText& other)
    : Engine::MaskableGraphic(other),
      m_fontData(other.m_fontData),
      m_text(other.m_text),
      m_bidiSetting(other.m_bidiSetting),
      m_imageSet(other.m_imageSet),
      m_disableCulling(other.m_disableCulling),
      m_cacheForInputField(other.m_cacheForInputField),
      m_activeFont(other.m_activeFont) {}

// Repeats the clean-up of OnDisable and OnDestroy, so that neither the tracker nor an event keeps
// a pointer to this object once it is gone.
SmartText::~SmartText() {
    FontUpdateTracker::UntrackText(this);
    Unsubscribe();
}

// Replaces only '<', so u"a<b" becomes u"a<lt/>b", four units longer. Escape a string once: a
// second pass would escape the '<' of the inserted tag, and the tag itself would show as text.
std::u16string SmartText::EscapeMarkup(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c == u'<')
            out += u"<lt/>";
        else
            out.push_back(c);
    }
    return out;
}

void SmartText::OnEnable() {
    Engine::MaskableGraphic::OnEnable();
    // Repacks and image set changes are not followed while disabled, so an earlier layout may hold
    // outdated atlas coordinates.
    if (m_textCache) m_textCache->Invalidate();
    RefreshActiveFont();
    FontUpdateTracker::TrackText(this);
    // If there is no list, the pointer stays null and Unsubscribe skips it.
    if ((m_subscribedPalette = MasterColourList::Instance()))
        m_subscribedPalette->OverrideSetChanged().Add(Base::Delegate<void()>(this, &SmartText::ColourSetChanged));
    if ((m_subscribedFontList = GlobalFontList::Instance()))
        m_subscribedFontList->OverrideSetChanged().Add(Base::Delegate<void()>(this, &SmartText::GlobalFontListChanged));
    // The flag keeps the handler from being added twice when SetImageSet has already subscribed.
    if (m_imageSet && !m_imageSetSubscribed) {
        m_imageSet->OnImageSetChanged().Add(Base::Delegate<void()>(this, &SmartText::FontTextureChanged));
        m_imageSetSubscribed = true;
    }
}

void SmartText::OnDisable() {
    FontUpdateTracker::UntrackText(this);
    Unsubscribe();
    // The images are drawn by their own renderer on a child object, so it is cleared separately
    // from this text's renderer.
    if (Engine::CanvasRenderer* images = m_inlineImageRenderer.get()) images->Clear();
    Engine::MaskableGraphic::OnDisable();
}

void SmartText::OnDestroy() {
    // Also a text tracked while disabled (a font set on it) leaves the
    // tracker, so a later repack never reaches a freed text.
    FontUpdateTracker::UntrackText(this);
    Unsubscribe();
    DestroyInlineImages();
    Engine::MaskableGraphic::OnDestroy();
}

// Can be called repeatedly, as OnDisable, OnDestroy and the destructor do: the flag and both
// pointers are reset, so a second call finds nothing to leave. Each Remove gets a freshly built
// delegate and relies on it comparing equal to the one added, so object and method must match
// those in OnEnable.
void SmartText::Unsubscribe() {
    if (m_imageSetSubscribed && m_imageSet)
        m_imageSet->OnImageSetChanged().Remove(Base::Delegate<void()>(this, &SmartText::FontTextureChanged));
    m_imageSetSubscribed = false;
    if (m_subscribedFontList)
        m_subscribedFontList->OverrideSetChanged().Remove(
            Base::Delegate<void()>(this, &SmartText::GlobalFontListChanged));
    m_subscribedFontList.reset();
    if (m_subscribedPalette)
        m_subscribedPalette->OverrideSetChanged().Remove(Base::Delegate<void()>(this, &SmartText::ColourSetChanged));
    m_subscribedPalette.reset();
}

// ---------------------------------------------------------------- properties

void SmartText::SetText(std::u16string value) {
    if (value.empty()) {
        if (m_text.empty()) return;
        m_text.clear();
        SetVerticesDirty();
        return;
    }
    // Setting the same text again costs only this comparison and causes no rebuild.
    if (m_text == value) return;
    m_text = std::move(value);
    MarkTextDirty();
}

void SmartText::SetTextUtf8(std::string_view value) { SetText(Base::Utf8ToUtf16(value)); }

// For changes that can alter the preferred size as well as the mesh. Changes that leave the size
// alone, such as new palette colours, mark only the vertices.
void SmartText::MarkTextDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

// Does not compare with the old data, so each call resolves the font again and marks everything
// dirty.
void SmartText::SetFontData(FontData value) {
    value.Clamp();
    m_fontData = std::move(value);
    FontChanged();
}

// While a global font is named and the font list exists, the new font is stored but not drawn
// with, because RefreshActiveFont prefers the list.
void SmartText::SetFont(std::shared_ptr<Engine::Font> value) {
    if (m_fontData.m_Font == value) return;
    FontUpdateTracker::UntrackText(this);
    m_fontData.m_Font = std::move(value);
    FontChanged();
}

void SmartText::SetGlobalFont(std::string value) {
    if (m_fontData.m_GlobalFont == value) return;
    FontUpdateTracker::UntrackText(this);
    m_fontData.m_GlobalFont = std::move(value);
    FontChanged();
}

// The text leaves the tracker first because RefreshActiveFont may release the last reference to
// the old font, which m_trackedFont holds only as a raw pointer.
void SmartText::FontChanged() {
    FontUpdateTracker::UntrackText(this);
    RefreshActiveFont();
    FontUpdateTracker::TrackText(this);
    SetAllDirty();
}

void SmartText::RefreshActiveFont() {
    std::shared_ptr<GlobalFontList> list;
    if (!m_fontData.m_GlobalFont.empty()) list = GlobalFontList::Instance();
    // When the list exists its answer is taken as it is; m_Font is used only if no global font is
    // named or there is no list.
    m_activeFont = list ? list->GetFont(m_fontData.m_GlobalFont).Font() : m_fontData.m_Font;
}

void SmartText::SetImageSet(std::shared_ptr<AInlineImageSet> value) {
    if (m_imageSet == value) return;
    // The old set must be left before m_imageSet is replaced, since the Remove goes through that
    // pointer.
    if (m_imageSetSubscribed && m_imageSet)
        m_imageSet->OnImageSetChanged().Remove(Base::Delegate<void()>(this, &SmartText::FontTextureChanged));
    m_imageSetSubscribed = false;
    m_imageSet = std::move(value);
    // Held while enabled only, like the other subscriptions.
    if (m_imageSet && isActiveAndEnabled()) {
        m_imageSet->OnImageSetChanged().Add(Base::Delegate<void()>(this, &SmartText::FontTextureChanged));
        m_imageSetSubscribed = true;
    }
    SetAllDirty();
}

namespace {
// Stores the value and returns true only if it differs, so the setters below rebuild for real
// changes only. Values are stored as given, without the clamping that SetFontData does.
template <typename T>
bool Change(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

void SmartText::SetBidiSetting(BidiSetting value) {
    if (Change(m_bidiSetting, value)) MarkTextDirty();
}
void SmartText::SetSupportRichText(bool value) {
    if (Change(m_fontData.m_RichText, value)) MarkTextDirty();
}
void SmartText::SetResizeTextForBestFit(bool value) {
    if (Change(m_fontData.m_BestFit, value)) MarkTextDirty();
}
void SmartText::SetResizeTextMinSize(int value) {
    if (Change(m_fontData.m_MinSize, value)) MarkTextDirty();
}
void SmartText::SetResizeTextMaxSize(int value) {
    if (Change(m_fontData.m_MaxSize, value)) MarkTextDirty();
}
void SmartText::SetAlignment(Engine::TextAnchor value) {
    if (Change(m_fontData.m_Alignment, value)) MarkTextDirty();
}
void SmartText::SetFontSize(int value) {
    if (Change(m_fontData.m_FontSize, value)) MarkTextDirty();
}
void SmartText::SetHorizontalOverflow(int value) {
    if (Change(m_fontData.m_HorizontalOverflow, value)) MarkTextDirty();
}
void SmartText::SetVerticalOverflow(int value) {
    if (Change(m_fontData.m_VerticalOverflow, value)) MarkTextDirty();
}
void SmartText::SetLineSpacing(float value) {
    if (Change(m_fontData.m_LineSpacing, value)) MarkTextDirty();
}
void SmartText::SetFontStyle(Engine::FontStyle value) {
    if (Change(m_fontData.m_FontStyle, value)) MarkTextDirty();
}
void SmartText::SetAlignByGeometry(bool value) {
    if (Change(m_fontData.m_AlignByGeometry, value)) SetVerticesDirty();
}
void SmartText::SetCacheForInputField(bool value) {
    if (!Change(m_cacheForInputField, value)) return;
    // Only the drawing generator is reset: size queries are always made with this option off, so
    // their results do not depend on it.
    if (m_textCache) m_textCache->Invalidate();
}

// Made on first use. The number passed comes from the text's length at that moment, or is 64 for
// an empty text, and is not updated when the text changes later.
SmartTextGenerator& SmartText::cachedSmartTextGenerator() {
    if (!m_textCache)
        m_textCache = std::make_unique<SmartTextGenerator>(m_text.empty() ? 64 : static_cast<int>(m_text.size()));
    return *m_textCache;
}

// Size queries use other extents than drawing, so a generator of their own keeps them from
// replacing the drawn layout.
SmartTextGenerator& SmartText::cachedSmartTextGeneratorForLayout() const {
    if (!m_textCacheForLayout) m_textCacheForLayout = std::make_unique<SmartTextGenerator>();
    return *m_textCacheForLayout;
}

// ---------------------------------------------------------------- settings

float SmartText::pixelsPerUnit() const {
    Engine::Canvas* c = canvas();
    if (!c) return 1.0f;
    if (!m_activeFont || m_activeFont->dynamic()) return c->scaleFactor();
    // Guards the division below and also keeps the result above zero, since callers divide by it.
    if (m_fontData.m_FontSize <= 0 || m_activeFont->fontSize() <= 0) return 1.0f;
    // A font that is not dynamic has its glyphs at one fixed size, so the ratio of sizes does the
    // scaling. A font made at 32 and shown at 16 gives 2 pixels per unit, and OnPopulateMesh then
    // halves the glyph positions.
    return static_cast<float>(m_activeFont->fontSize()) / static_cast<float>(m_fontData.m_FontSize);
}

SmartTextGenerationSettings SmartText::GetGenerationSettings(Engine::Vector2 extents) const {
    SmartTextGenerationSettings s;
    const float ppu = pixelsPerUnit();
    s.font = m_activeFont;
    Engine::RectTransform* rt = rectTransform();
    s.pivot = rt ? rt->pivot() : Engine::Vector2{0.5f, 0.5f};
    // The generator works in layout pixels, so canvas units are multiplied here and its results
    // are divided by the same factor later.
    s.generationExtents = {extents.x * ppu, extents.y * ppu};
    const bool dynamicFont = m_activeFont && m_activeFont->dynamic();
    // Sizes are cut to whole pixels: 15 at a scale of 1.5 is 22.5 and becomes 22. Fonts that are
    // not dynamic get 0, as their scaling comes from pixelsPerUnit alone.
    const auto scaled = [&](int size) { return dynamicFont ? static_cast<int>(static_cast<float>(size) * ppu) : 0; };
    s.fontSize = scaled(m_fontData.m_FontSize);
    s.resizeTextMinSize = scaled(m_fontData.m_MinSize);
    s.resizeTextMaxSize = scaled(m_fontData.m_MaxSize);
    s.textAnchor = static_cast<int>(m_fontData.m_Alignment);
    s.alignByGeometry = m_fontData.m_AlignByGeometry;
    s.richText = m_fontData.m_RichText;
    s.fontStyle = static_cast<int>(m_fontData.m_FontStyle);
    s.resizeTextForBestFit = m_fontData.m_BestFit;
    s.horizontalOverflow = m_fontData.m_HorizontalOverflow;
    s.verticalOverflow = m_fontData.m_VerticalOverflow;
    s.lineSpacing = m_fontData.m_LineSpacing;
    s.characterSpacing = m_fontData.m_CharacterSpacing;
    s.unruntWordFit = m_fontData.m_UnruntWordFit;
    s.unruntRatio = m_fontData.m_UnruntRatio;
    s.color = m_Color;
    using Localisation::BidiMode;
    switch (m_bidiSetting) {
        case BidiSetting::UseGlobalFlag: s.bidiMode = s_bidiMode; break;
        case BidiSetting::DetectFromText: s.bidiMode = BidiMode::DetectFromText; break;
        case BidiSetting::LeftToRight: s.bidiMode = BidiMode::LeftToRight; break;
        case BidiSetting::RightToLeft: s.bidiMode = BidiMode::RightToLeft; break;
        default: s.bidiMode = BidiMode::Off; break;
    }
    s.scaleFactor = 0.0f;
    s.updateBounds = false;
    // OnPopulateMesh sets this on its own copy of the settings; size queries leave it off.
    s.cacheForInputField = false;
    return s;
}

// Reads the anchor as a 3 by 3 grid, row by row from the top left. Anchor 5 is column 2, row 1 and
// gives (1, 0.5); anchor 7 is column 1, row 2 and gives (0.5, 0). Values outside 0 to 8 give (0,
// 0), the same as anchor 6.
Engine::Vector2 SmartText::GetTextAnchorPivot(Engine::TextAnchor anchor) {
    const int a = static_cast<int>(anchor);
    if (a < 0 || a > 8) return {0.0f, 0.0f};
    return {static_cast<float>(a % 3) * 0.5f, 1.0f - static_cast<float>(a / 3) * 0.5f};
}

// ---------------------------------------------------------------- direction

void SmartText::RegisterForLanguageChange() {
    // Removing first keeps repeated calls from running the handler more than once per language
    // change.
    Localisation::LocalisationManager::OnLanguageChangedEvent.Remove(LanguageHandler());
    Localisation::LocalisationManager::OnLanguageChangedEvent.Add(LanguageHandler());
}

void SmartText::UpdateGlobalBidiMode() {
    // Without a manager the mode last set stays in force.
    if (!Localisation::LocalisationManager::Exists()) return;
    s_bidiMode = Localisation::LocalisationManager::Instance()->GlobalBidiMode();
}

// ---------------------------------------------------------------- changes

void SmartText::ColourSetChanged() {
    // The generated vertices may carry old palette colours. The layout generator is left alone
    // because colours do not change sizes.
    if (m_textCache) m_textCache->Invalidate();
    SetVerticesDirty();
}

void SmartText::GlobalFontListChanged() { FontChanged(); }

void SmartText::FontTextureChanged() {
    if (IsDestroyed()) {
        FontUpdateTracker::UntrackText(this);
        return;
    }
    // Set while OnPopulateMesh runs, so a notice raised by this text's own layout is dropped
    // instead of invalidating the generator in the middle of its work.
    if (m_DisableFontTextureRebuiltCallback) return;
    if (s_generatorDepth > 0) {
        // One layout can raise several repacks, but a single later rebuild per text covers them
        // all.
        auto same = [this](const Engine::Ref<SmartText>& r) { return r.get() == this; };
        if (std::none_of(s_pendingRebuilds.begin(), s_pendingRebuilds.end(), same))
            s_pendingRebuilds.emplace_back(this);
        return;
    }
    // Done before the active test, so an inactive text also lays out afresh the next time it is
    // used.
    if (m_textCache) m_textCache->Invalidate();
    // An image set change can change sizes too.
    if (m_textCacheForLayout) m_textCacheForLayout->Invalidate();
    if (!IsActive()) return;
    // During a rebuild pass the mesh is redone on the spot, so this pass can already draw with the
    // new atlas; otherwise marking the text dirty is enough.
    if (Engine::CanvasUpdateRegistry::IsRebuildingGraphics() || Engine::CanvasUpdateRegistry::IsRebuildingLayout())
        UpdateGeometry();
    else
        SetAllDirty();
}

// ---------------------------------------------------------------- drawing

std::shared_ptr<Engine::Texture> SmartText::mainTexture() const {
    // Takes the first texture that exists: the font's atlas, then the text's own material, then
    // the base class's choice.
    if (m_activeFont)
        if (auto m = m_activeFont->material())
            if (auto t = m->mainTexture()) return t;
    if (m_Material)
        if (auto t = m_Material->mainTexture()) return t;
    return Engine::MaskableGraphic::mainTexture();
}

// The canvas's own material, drawing the font's atlas as the renderer's
// texture: the font's material has no clip-rect variant, so rect masks
// would not cut the text.
std::shared_ptr<Engine::Material> SmartText::defaultMaterial() const {
    return Engine::MaskableGraphic::defaultMaterial();
}

void SmartText::UpdateGeometry() {
    if (!m_activeFont) {
        // Nothing to draw with: show nothing rather than an older mesh.
        if (IsActive()) canvasRenderer()->Clear();
        return;
    }
    // Opened around the base call as well as inside OnPopulateMesh, so waiting texts are rebuilt
    // only after the base class has finished with this mesh.
    GeneratorScope scope;
    Engine::MaskableGraphic::UpdateGeometry();
}

void SmartText::OnPopulateMesh(Engine::VertexHelper& vh) {
    Engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    const Engine::Rect rect = rt->rect();
    SmartTextGenerationSettings settings = GetGenerationSettings(rect.size());
    if (!settings.font) return;
    settings.cacheForInputField = m_cacheForInputField;
    m_DisableFontTextureRebuiltCallback = true;
    GeneratorScope scope;
    SmartTextGenerator& generator = cachedSmartTextGenerator();
    generator.Populate(m_text, settings, m_imageSet);

    // Snap the corner the text hangs from, and move everything with it.
    const Engine::Vector2 anchorPivot = GetTextAnchorPivot(m_fontData.m_Alignment);
    // Only right anchors use xMax and only bottom anchors use yMin, so a centred text is snapped
    // by its top left corner. The exact comparisons hold because the pivots are multiples of 0.5.
    // If x moves from 10.3 to 10, the whole text shifts by -0.3.
    const Engine::Vector2 reference{anchorPivot.x == 1.0f ? rect.xMax() : rect.xMin(),
                                    anchorPivot.y == 0.0f ? rect.yMin() : rect.yMax()};
    const Engine::Vector2 snapped = PixelAdjustPoint(reference);
    Engine::Vector2 offset{snapped.x - reference.x, snapped.y - reference.y};
    // Compares squared lengths, so a shift shorter than 0.00001 units counts as rounding noise and
    // is dropped.
    const bool snaps = offset.x * offset.x + offset.y * offset.y >= 1e-10f;
    if (!snaps) offset = {0.0f, 0.0f};
    const float unitsPerPixel = 1.0f / pixelsPerUnit();

    vh.Clear();
    const auto& verts = generator.Verts();
    const int count = verts.Length();
    s_tempVerts.resize(static_cast<size_t>(count));
    // The indexes must match the vertices, four to a quad: 40 vertices make 10 quads and 60
    // indexes. Leftovers from a longer text would point past the end of the stream.
    s_quadIndexBuffer.Resize(count / 4);
    for (int i = 0; i < count; ++i) {
        Engine::UIVertex v = verts[i];
        // Scale first, then shift, because the offset is already in canvas units. At 2 pixels per
        // unit and an offset of -0.3, a vertex at 30 ends up at 14.7.
        v.position.x = v.position.x * unitsPerPixel + offset.x;
        v.position.y = v.position.y * unitsPerPixel + offset.y;
        s_tempVerts[static_cast<size_t>(i)] = v;
    }
    vh.AddUIVertexStream(std::span<const Engine::UIVertex>(s_tempVerts.data(), static_cast<size_t>(count)),
                         s_quadIndexBuffer.Indexes());

    InitializeInlineImageTextureList(generator.Images());
    // Images take the same scale and offset as the glyphs, so they keep their place in the line
    // after snapping.
    for (const ImageRect& image : generator.Images()) AddInlineImage(image, unitsPerPixel, offset);
    FinalizeInlineImages();
    // Reset before the scope above is destroyed, so a flush started by its end can already reach
    // this text.
    m_DisableFontTextureRebuiltCallback = false;
}

// With culling disabled and a valid rect, the base class is not asked: a text culled earlier is
// made visible again, and the callback runs only on that change.
void SmartText::Cull(Engine::Rect clipRect, bool validRect) {
    if (validRect && m_disableCulling) {
        Engine::CanvasRenderer* cr = canvasRenderer();
        if (cr && cr->cull()) {
            cr->SetCull(false);
            OnCullingChanged();
        }
        return;
    }
    Engine::MaskableGraphic::Cull(clipRect, validRect);
}

void SmartText::SetClipRect(Engine::Rect clipRect, bool validRect) {
    Engine::MaskableGraphic::SetClipRect(clipRect, validRect);
    // The images have a renderer of their own and would spill out of a rect mask unless the clip
    // is passed on. This call creates the child object if there is none yet.
    Engine::CanvasRenderer* images = InlineImageRenderer();
    if (!images) return;
    if (validRect)
        images->EnableRectClipping(clipRect);
    else
        images->DisableRectClipping();
}

// ---------------------------------------------------------------- layout

float SmartText::preferredWidth() const {
    if (!m_activeFont) return 0.0f;
    // Measuring can need new glyphs and so repack the atlas, which calls for the same scope as
    // drawing.
    GeneratorScope scope;
    const float width =
        cachedSmartTextGeneratorForLayout().GetPreferredWidth(m_text, GetGenerationSettings({0.0f, 0.0f}), m_imageSet);
    // Rounded up so that the text fits the width it asked for: 151 pixels at 1.5 per unit is about
    // 100.67 and is reported as 101.
    return std::ceil(width / pixelsPerUnit());
}

float SmartText::preferredHeight() const {
    if (!m_activeFont) return 0.0f;
    // The height depends on where lines wrap, so the rect's current width is used, and it must be
    // up to date before this is asked.
    Engine::RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.0f;
    GeneratorScope scope;
    const float height =
        cachedSmartTextGeneratorForLayout().GetPreferredHeight(m_text, GetGenerationSettings({width, 0.0f}), m_imageSet);
    // The tiny addition keeps float rounding in the division from reporting a height just below
    // what the text needs.
    return height / pixelsPerUnit() + 1e-5f;
}

}  // namespace Corvane::UI
