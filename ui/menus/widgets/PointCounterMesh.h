#pragma once
// A whole number shown as a row of digit meshes that roll to their new
// glyphs like a mechanical counter. Each digit element draws a vertical
// strip of digit glyphs; its own copy of the letter material carries the
// strip's vertical offset, which the counter moves. Separators (one per
// group of three digits) appear as the number grows, and an optional holder
// animation pulses on every change.
//
//   counter->SetValue(score, false);   // rolls; false when nothing changed
//   counter->SetValueQuick(ms, false); // timers: jumps, every frame
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "ui/menus/widgets/PointCounterAnimation.h"
#include "ui/menus/widgets/PointCounterRoll.h"

namespace Vitrel::UI {

class PointCounterMesh final : public Engine::Cloneable<PointCounterMesh> {
public:
    static constexpr int kSeparatorGlyph = 13;  // strip spacings to the separator glyph
    static constexpr int kStripPositions = 10;

    void Awake() override;
    void Update() override;

    // Animated set: digits roll to the new value and the holder pulses.
    // False, and nothing done, when the value is already shown and not forced.
    bool SetValue(int64_t value, bool toForceSet);
    // Immediate set, unless the value is already shown and not forced.
    void SetValueQuick(int64_t value, bool toForceSet);
    // Immediate set: every shown digit jumps to its glyph.
    void Set(int64_t value);
    void Init(int64_t value) { Set(value); }

    // Decimal digits, least significant first (0 gives one digit); zeros
    // fill up to the digit elements when every digit is to stay visible.
    const std::vector<int>& GetDigits(int64_t value);
    float GetOffsetValue(int stripPos) const { return m_shaderLetterDistanceVal * static_cast<float>(stripPos + 1); }
    float GetOffsetTopTilingValue(int stripPos) const {
        return m_shaderLetterDistanceVal * static_cast<float>(stripPos + 11);
    }
    float GetOffsetBottomTilingValue(int stripPos) const {
        return m_shaderLetterDistanceVal * static_cast<float>(stripPos - 9);
    }
    // Strip position of a digit: 0 for 0, 10 - d otherwise.
    static int StripPosition(int digit) { return digit == 0 ? 0 : kStripPositions - digit; }

    int AmountOfDigitsActive() const { return m_amountOfDigitsActive; }
    int64_t CurrentValue() const { return m_currentValue; }
    const std::vector<LetterAnimationInfoMesh>& lettersInfo() const { return m_lettersInfo; }
    // The strip offset a digit element shows now.
    float OffsetOf(const Engine::Renderer& element) const;

    // Authored.
    bool m_withDebugLog = false;
    std::shared_ptr<Engine::Material> m_letterMaterial;
    std::vector<Engine::Ref<Engine::Renderer>> m_letterImages;  // [0] = least significant
    std::vector<Engine::Ref<Engine::Transform>> m_letterCommas;
    float m_shaderLetterDistanceVal = 0.894f;
    std::string m_shaderLetterOffsetName = "ScrollingTexture_VertAlpha_1_offset_v";
    float m_letterSpeed = 0.1f;  // seconds of one digit roll, whatever its length
    Engine::Ref<PointCounterAnimation> m_holderAnimation;
    bool m_hideOnFinish = false;
    bool m_alwaysClosestWay = false;
    bool m_showAllDigits = false;

private:
    float Cycle() const { return m_shaderLetterDistanceVal * static_cast<float>(kStripPositions); }
    void ShowDigitsAndSeparators(int digitCount);
    void StepRoll(LetterAnimationInfoMesh& record, float now);
    void WriteOffset(Engine::Renderer& element, float offset);
    void HideAfterFinish();

    int m_amountOfDigitsActive = 0;
    int64_t m_currentValue = -1;
    std::vector<LetterAnimationInfoMesh> m_lettersInfo;
    std::vector<int> m_digitsCache;
};

}  // namespace Vitrel::UI
