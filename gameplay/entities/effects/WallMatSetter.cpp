/*
 * Writes wall, border and spark colours into per-renderer property blocks and drives the wall's
 * fade and quality keyword. SetWallColour only stores colours; they show once Initialise or FadeIn
 * builds blocks from them. The quality subscription lasts from enable to disable.
 */
#include "gameplay/entities/effects/WallMatSetter.h"

#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Vitrel::Gameplay {

// m_qualityHandler is left out on purpose: its default initialiser binds it to the new object,
// while a copied one would still call the source.
WallMatSetter::WallMatSetter(const WallMatSetter& other)
    : Engine::Cloneable<WallMatSetter>(other),
      m_fadeInDuration(other.m_fadeInDuration),
      m_easeMode(other.m_easeMode),
      m_useWorldVisualWallColour(other.m_useWorldVisualWallColour),
      m_meshRenderer(other.m_meshRenderer),
      m_borderRenderer(other.m_borderRenderer),
      m_sparkRenderers(other.m_sparkRenderers),
      m_wallColour(other.m_wallColour),
      m_wallRimColour(other.m_wallRimColour),
      m_borderColour(other.m_borderColour) {}

void WallMatSetter::SetWallColour(Engine::Color wall, Engine::Color rim, Engine::Color border) {
    m_wallColour = wall;
    m_wallRimColour = rim;
    m_borderColour = border;
}

// With the flag off the block carries no colours, so the wall material's own remain in effect.
Engine::MaterialPropertyBlock WallMatSetter::WallBlock() const {
    Engine::MaterialPropertyBlock block;
    if (m_useWorldVisualWallColour) {
        block.SetColor(ColourProperty, m_wallColour);
        block.SetColor(RimLightColourProperty, m_wallRimColour);
    }
    return block;
}

void WallMatSetter::Initialise() {
    Engine::MaterialPropertyBlock wall = WallBlock();
    if (m_borderRenderer) {
        Engine::MaterialPropertyBlock border;
        border.SetColor(ColourProperty, m_borderColour);
        m_borderRenderer->SetPropertyBlock(border);
    }
    for (const auto& spark : m_sparkRenderers) {
        if (!spark) continue;
        Engine::MaterialPropertyBlock tint;
        tint.SetColor(SparkTintProperty, m_borderColour);
        spark->SetPropertyBlock(tint);
    }
    wall.SetFloat(FadeProperty, 0.0f);
    if (m_meshRenderer) m_meshRenderer->SetPropertyBlock(wall);
}

std::shared_ptr<Engine::Tween> WallMatSetter::FadeIn() {
    // The colours are captured now, so a later SetWallColour does not reach a fade already
    // running. Shared pointers keep the block and the value alive after this method returns.
    auto block = std::make_shared<Engine::MaterialPropertyBlock>(WallBlock());
    auto fade = std::make_shared<float>(0.0f);
    Engine::Ref<Engine::Renderer> wall = m_meshRenderer;
    auto tween = Engine::Tweens::To<float>(
        [fade] { return *fade; },
        [fade, block, wall](float v) {
            *fade = v;
            block->SetFloat(FadeProperty, v);
            // Checked at every step, since the renderer may be gone before the tween ends.
            if (wall) wall->SetPropertyBlock(*block);
        },
        1.0f, m_fadeInDuration);
    tween->SetEase(m_easeMode)->SetTarget(gameObject());
    return tween;
}

void WallMatSetter::OnEnable() {
    if (!QualitySettingsManager::Exists()) return;
    QualitySettingsManager* manager = QualitySettingsManager::Instance();
    const Entry* current = manager->CurrentPlatformQualitySetting();
    if (!current) return;
    manager->OnQualitySettingChanged.Add(m_qualityHandler);
    // The event reports only later changes, so the current tier is applied by hand.
    ApplyQuality(current);
}

void WallMatSetter::OnDisable() {
    if (QualitySettingsManager::Exists()) QualitySettingsManager::Instance()->OnQualitySettingChanged.Remove(m_qualityHandler);
}

void WallMatSetter::ApplyQuality(const Entry* entry) {
    if (!entry || !m_meshRenderer) return;
    // Uses the shared material, so the keyword switches for every renderer that shares it, and no
    // private copy is made.
    const std::shared_ptr<Engine::Material> material = m_meshRenderer->sharedMaterial();
    if (!material) return;
    if (entry->DisablePostProcess) material->EnableKeyword(LowQualityKeyword);
    else material->DisableKeyword(LowQualityKeyword);
}

}  // namespace Vitrel::Gameplay
