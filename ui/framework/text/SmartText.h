#pragma once
// The rich-text graphic every label, caption, score and HUD text is drawn
// with. It keeps its font settings (FontData), resolves its font through the
// global font list, lays its text out with a SmartTextGenerator, snaps the
// result to the pixel grid and hands it to the canvas as one indexed vertex
// stream. Inline images are drawn by a second canvas renderer on a hidden
// child object, one sub-mesh and one material per image texture. As a layout
// element it reports the size of its text. It follows atlas repacks of its
// font, palette and font-list override changes and changes of its image set.
//
//   auto* label = go->AddComponent<Corvane::UI::SmartText>();
//   label->SetGlobalFont("Default");
//   label->SetText(u"<b>Score</b> <c=Gold>1200</c>");
//   label->SetText(SmartText::EscapeMarkup(playerName));  // outside text
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/UIVertex.h"
#include "localisation/BidiMode.h"
#include "ui/framework/text/FontData.h"
#include "ui/framework/text/SmartTextGenerator.h"

namespace Engine {
class CanvasRenderer;
class Texture;
}  // namespace Engine

namespace Corvane::UI {

class AInlineImageSet;
class GlobalFontList;
class MasterColourList;

class SmartText : public Engine::MaskableGraphic, public Engine::ILayoutElement {
public:
    enum class BidiSetting : int32_t { Off = 0, UseGlobalFlag = 2, DetectFromText = 3, LeftToRight = 4, RightToLeft = 5 };
    // An older view of the same setting: Always (1) has no BidiSetting and
    // lays out with bidi off.
    enum class RightToLeftMode : int32_t { Never = 0, Always = 1, CheckGlobalFlag = 2, DetectFromText = 3 };

    static constexpr const char* INLINE_IMAGES_OBJECT_NAME = "inlineImages";

    // The triangle indexes of consecutive quads: v, v+1, v+2, v+2, v+3, v.
    class QuadIndexBuffer {
    public:
        explicit QuadIndexBuffer(int quads);
        void Resize(int quads);
        const std::vector<int>& Indexes() const { return m_indexes; }

    private:
        std::vector<int> m_indexes;
        int m_currVertIndex = 0;
    };

    SmartText();
    SmartText(const SmartText& other);
    ~SmartText() override;
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::unique_ptr<Engine::Component>(new SmartText(*this));
    }

    // '<' becomes "<lt/>", so outside text (player names) shows as typed.
    static std::u16string EscapeMarkup(std::u16string_view text);

    const std::u16string& text() const { return m_text; }
    // Empty text only dirties the vertices (and nothing when already empty).
    virtual void SetText(std::u16string value);
    void SetTextUtf8(std::string_view value);

    const FontData& fontData() const { return m_fontData; }
    // Replaces every setting at once (authored data); clamped like loaded data.
    void SetFontData(FontData value);
    const std::shared_ptr<Engine::Font>& font() const { return m_fontData.m_Font; }
    void SetFont(std::shared_ptr<Engine::Font> value);
    const std::string& globalFont() const { return m_fontData.m_GlobalFont; }
    void SetGlobalFont(std::string value);
    // The font drawn with: the global font's when one is named and the list
    // exists, else the font field.
    const std::shared_ptr<Engine::Font>& activeFont() const { return m_activeFont; }

    const std::shared_ptr<AInlineImageSet>& imageSet() const { return m_imageSet; }
    void SetImageSet(std::shared_ptr<AInlineImageSet> value);
    BidiSetting bidiSetting() const { return m_bidiSetting; }
    void SetBidiSetting(BidiSetting value);
    RightToLeftMode rtlMode() const { return static_cast<RightToLeftMode>(m_bidiSetting); }
    void SetRtlMode(RightToLeftMode value) { SetBidiSetting(static_cast<BidiSetting>(value)); }

    bool supportRichText() const { return m_fontData.m_RichText; }
    void SetSupportRichText(bool value);
    bool resizeTextForBestFit() const { return m_fontData.m_BestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return m_fontData.m_MinSize; }
    void SetResizeTextMinSize(int value);
    int resizeTextMaxSize() const { return m_fontData.m_MaxSize; }
    void SetResizeTextMaxSize(int value);
    Engine::TextAnchor alignment() const { return m_fontData.m_Alignment; }
    void SetAlignment(Engine::TextAnchor value);
    int fontSize() const { return m_fontData.m_FontSize; }
    void SetFontSize(int value);
    int horizontalOverflow() const { return m_fontData.m_HorizontalOverflow; }
    void SetHorizontalOverflow(int value);
    int verticalOverflow() const { return m_fontData.m_VerticalOverflow; }
    void SetVerticalOverflow(int value);
    float lineSpacing() const { return m_fontData.m_LineSpacing; }
    void SetLineSpacing(float value);
    Engine::FontStyle fontStyle() const { return m_fontData.m_FontStyle; }
    void SetFontStyle(Engine::FontStyle value);
    bool alignByGeometry() const { return m_fontData.m_AlignByGeometry; }
    void SetAlignByGeometry(bool value);
    bool disableCulling() const { return m_disableCulling; }
    void SetDisableCulling(bool value) { m_disableCulling = value; }
    bool cacheForInputField() const { return m_cacheForInputField; }
    void SetCacheForInputField(bool value);

    // The generator that draws and the one that answers size queries.
    SmartTextGenerator& cachedSmartTextGenerator();
    SmartTextGenerator& cachedSmartTextGeneratorForLayout() const;

    // Layout pixels per canvas unit.
    float pixelsPerUnit() const;
    SmartTextGenerationSettings GetGenerationSettings(Engine::Vector2 extents) const;
    static Engine::Vector2 GetTextAnchorPivot(Engine::TextAnchor anchor);

    // The program-wide direction of UseGlobalFlag texts. Changing it dirties
    // nothing: texts use it at their next layout.
    static ::Corvane::Localisation::BidiMode GetGlobalBidiMode() { return s_bidiMode; }
    static void SetGlobalBidiMode(::Corvane::Localisation::BidiMode mode) { s_bidiMode = mode; }
    static bool RTL() { return s_bidiMode == ::Corvane::Localisation::BidiMode::DetectFromText; }
    static void SetRTL(bool value) {
        s_bidiMode = value ? ::Corvane::Localisation::BidiMode::DetectFromText : ::Corvane::Localisation::BidiMode::Off;
    }
    // Follows the language's direction from now on (held once).
    static void RegisterForLanguageChange();
    static void UpdateGlobalBidiMode();

    // An atlas repack of the font or a change of the image set.
    void FontTextureChanged();

    // The hidden child's renderer, made on first use.
    Engine::CanvasRenderer* InlineImageRenderer();
    // The image textures in sub-mesh order.
    const std::vector<std::shared_ptr<Engine::Texture>>& inlineTextures() const { return m_inlineTextures; }
    int GetSubmeshIndex(const Engine::Texture* texture) const;

    std::shared_ptr<Engine::Texture> mainTexture() const override;
    std::shared_ptr<Engine::Material> defaultMaterial() const override;
    void SetMaterialDirty() override;
    void UpdateMaterial() override;
    void UpdateGeometry() override;
    void OnPopulateMesh(Engine::VertexHelper& vh) override;
    void Cull(Engine::Rect clipRect, bool validRect) override;
    void SetClipRect(Engine::Rect clipRect, bool validRect) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

private:
    friend class FontUpdateTracker;

    void RefreshActiveFont();
    // Untrack, resolve, track, all dirty: after the font could have changed.
    void FontChanged();
    void ColourSetChanged();
    void GlobalFontListChanged();
    void Unsubscribe();
    void MarkTextDirty();

    // Inline images.
    void InitializeInlineImageTextureList(const std::vector<ImageRect>& imageRects);
    void AddInlineImage(const ImageRect& imageRect, float scale, Engine::Vector2 roundingOffset);
    void FinalizeInlineImages();
    void UpdateInlineMaterials();
    std::shared_ptr<Engine::Material> getInlineImageMaterial(const std::shared_ptr<Engine::Texture>& texture,
                                                             const std::vector<Engine::IMaterialModifier*>& modifiers);
    void DestroyInlineImages();

    static ::Corvane::Localisation::BidiMode s_bidiMode;
    static QuadIndexBuffer s_quadIndexBuffer;
    static std::vector<Engine::UIVertex> s_tempVerts;

    FontData m_fontData;
    std::u16string m_text;
    BidiSetting m_bidiSetting = BidiSetting::Off;
    std::shared_ptr<AInlineImageSet> m_imageSet;
    bool m_disableCulling = false;
    std::unique_ptr<SmartTextGenerator> m_textCache;
    mutable std::unique_ptr<SmartTextGenerator> m_textCacheForLayout;
    bool m_cacheForInputField = false;
    bool m_DisableFontTextureRebuiltCallback = false;
    std::shared_ptr<Engine::Font> m_activeFont;
    // The font the tracker lists this text under (none when not listed).
    Engine::Font* m_trackedFont = nullptr;
    // The lists subscribed to while enabled, so the same ones are left.
    std::shared_ptr<MasterColourList> m_subscribedPalette;
    std::shared_ptr<GlobalFontList> m_subscribedFontList;
    bool m_imageSetSubscribed = false;

    Engine::Ref<Engine::CanvasRenderer> m_inlineImageRenderer;
    bool m_inlineImagesMaterialDirty = true;
    std::vector<std::shared_ptr<Engine::Texture>> m_inlineTextures;
    int m_inlineStencil = 0;
};

}  // namespace Corvane::UI
