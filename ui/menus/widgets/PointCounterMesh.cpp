/*
 * Turns a number into material offsets, one per digit element, and rolls them over time. SetValue
 * splits the value into digits and stores a target in each element's record; Update then steps the
 * records until they finish. Set and SetValueQuick skip the records and write the offsets at once.
 * Awake must run first, since it builds the records and gives the elements their own materials.
 */
#include "ui/menus/widgets/PointCounterMesh.h"

#include <algorithm>
#include <sstream>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace Vitrel::UI {

void PointCounterMesh::Awake() {
    // Every element gets its own copy of the letter material, so one digit's
    // offset moves no other digit.
    auto ownCopy = [this](Engine::Renderer& renderer) {
        if (m_letterMaterial) renderer.SetSharedMaterial(m_letterMaterial);
        return renderer.material();
    };
    m_lettersInfo.clear();
    for (const auto& image : m_letterImages) {
        LetterAnimationInfoMesh record;
        // An empty slot still gets a record, so that record i stays the digit at position i.
        record.Img = image;
        if (image) ownCopy(*image);
        m_lettersInfo.push_back(record);
    }
    for (const auto& comma : m_letterCommas) {
        if (!comma) continue;
        if (auto* renderer = comma->GetComponent<Engine::Renderer>()) {
            if (auto material = ownCopy(*renderer))
                material->SetFloat(m_shaderLetterOffsetName, m_shaderLetterDistanceVal * kSeparatorGlyph);
        }
        comma->gameObject()->SetActive(false);
    }
    // No shown value yet; with 0 here the unforced SetValue below would return without doing
    // anything.
    m_currentValue = -1;
    SetValue(0, false);
}

// The returned list is the shared cache, which the next call overwrites. 1205 gives 5, 0, 2, 1.
const std::vector<int>& PointCounterMesh::GetDigits(int64_t value) {
    m_digitsCache.clear();
    // Callers pass values of zero or more; a negative one shows as its size.
    uint64_t rest = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        m_digitsCache.push_back(static_cast<int>(rest % 10));
        rest /= 10;
    } while (rest != 0);
    // The filled zeros count as digits for the caller too, so they also bring up separators.
    if (m_showAllDigits)
        while (m_digitsCache.size() < m_letterImages.size()) m_digitsCache.push_back(0);
    return m_digitsCache;
}

void PointCounterMesh::ShowDigitsAndSeparators(int digitCount) {
    m_amountOfDigitsActive = 0;
    for (size_t i = 0; i < m_letterImages.size(); ++i) {
        if (!m_letterImages[i]) continue;
        const bool shown = static_cast<int>(i) < digitCount;
        m_letterImages[i]->gameObject()->SetActive(shown);
        if (shown) ++m_amountOfDigitsActive;
    }
    for (size_t k = 0; k < m_letterCommas.size(); ++k) {
        // Separator k needs a digit to its left: 999 shows none, 1000 has four digits and shows
        // the first, and seven digits show two.
        if (m_letterCommas[k]) m_letterCommas[k]->gameObject()->SetActive(digitCount > 3 * static_cast<int>(k + 1));
    }
}

void PointCounterMesh::WriteOffset(Engine::Renderer& element, float offset) {
    if (auto material = element.material()) material->SetFloat(m_shaderLetterOffsetName, offset);
}

float PointCounterMesh::OffsetOf(const Engine::Renderer& element) const {
    auto material = element.sharedMaterial();
    return material ? material->GetFloat(m_shaderLetterOffsetName) : 0.0f;
}

void PointCounterMesh::Set(int64_t value) {
    const std::vector<int>& digits = GetDigits(value);
    const int n = static_cast<int>(digits.size());
    ShowDigitsAndSeparators(n);
    // Digits beyond the last element are dropped, and these are the most significant ones.
    for (int i = 0; i < n && i < static_cast<int>(m_letterImages.size()); ++i) {
        if (m_letterImages[i]) WriteOffset(*m_letterImages[i], GetOffsetValue(StripPosition(digits[i])));
    }
    m_currentValue = value;
}

void PointCounterMesh::SetValueQuick(int64_t value, bool toForceSet) {
    if (value == m_currentValue && !toForceSet) return;
    StopAllCoroutines();  // the pending hide
    Set(value);
}

bool PointCounterMesh::SetValue(int64_t value, bool toForceSet) {
    // An unchanged value returns before the coroutines are stopped, so a pending hide still runs.
    if (value == m_currentValue && !toForceSet) return false;
    StopAllCoroutines();  // the pending hide
    const std::vector<int>& digits = GetDigits(value);
    const int n = static_cast<int>(digits.size());
    ShowDigitsAndSeparators(n);
    if (m_withDebugLog) {
        std::ostringstream line;
        for (int i = 0; i < n; ++i) line << (i ? "," : "") << digits[i];
        Engine::Debug::Log("digits: " + line.str());
    }
    for (int i = 0; i < n && i < static_cast<int>(m_lettersInfo.size()); ++i) {
        LetterAnimationInfoMesh& record = m_lettersInfo[i];
        const int p = StripPosition(digits[i]);
        // The low digits always roll forward through the strip's wrap; with
        // the flag off so does every digit below the most significant.
        const bool throughWrap = m_alwaysClosestWay ? i < 2 : (i < 2 || i < n - 1);
        // In 1234 with the flag off only the 1 goes straight to its glyph; with it on, the 2 does
        // as well.
        if (!throughWrap) {
            record.SetEndValue(GetOffsetValue(p), p, PointerTilingDirection::No);
        } else if (p >= 1 && p <= 4) {
            // Aims one cycle above the base copy. With the default spacing, digit 9 is position 1
            // and gets 0.894 × 12 = 10.728, past the cycle of 8.94.
            record.SetEndValue(GetOffsetTopTilingValue(p), p, PointerTilingDirection::Top);
        } else if (p >= 5) {
            // Aims one cycle below the base copy: digit 3 is position 7 and gets 0.894 × -2 =
            // -1.788.
            record.SetEndValue(GetOffsetBottomTilingValue(p), p, PointerTilingDirection::Bottom);
        } else if (record.LastDirection == PointerTilingDirection::Top) {
            // Position 0, the digit 0, has a copy either way and follows the record's last
            // direction, or the bottom when that was not Top.
            record.SetEndValue(GetOffsetTopTilingValue(p), p, PointerTilingDirection::Top);
        } else {
            record.SetEndValue(GetOffsetBottomTilingValue(p), p, PointerTilingDirection::Bottom);
        }
    }
    if (m_holderAnimation) m_holderAnimation->StartIncrease();
    m_currentValue = value;
    if (m_withDebugLog) Engine::Debug::Log("CurrentValue: " + std::to_string(value));
    return true;
}

void PointCounterMesh::StepRoll(LetterAnimationInfoMesh& record, float now) {
    if (record.IsFinished || !record.Img) return;
    Engine::Renderer& element = *record.Img;
    // Start offset and time are taken on the roll's first step, so it sets out from whatever the
    // material shows then.
    if (!record.IsInProgress) {
        record.SetStartValue(OffsetOf(element));
        record.SetSpeed(m_letterSpeed);
        record.SetTime(now);
        record.EnableAnimation();
    }
    record.SetCurrentValue(OffsetOf(element));
    float t = m_letterSpeed > 0.0f ? (now - record.StartTime) / m_letterSpeed : 1.0f;
    float value = record.StartOffsetValue +
                  (record.EndOffsetValue - record.StartOffsetValue) * std::clamp(t, 0.0f, 1.0f);
    // Past either end of the cycle the roll carries on from the base copy,
    // which sits exactly one cycle away, so the motion stays continuous.
    const float cycle = Cycle();
    if (value > cycle || value < 0.0f) {
        const float shift = value > cycle ? -cycle : cycle;
        // Start and end move by the same cycle, which keeps the speed. A roll from 0.894 to 10.728
        // becomes one from -8.046 to 1.788, the base copy of the same glyph.
        record.StartOffsetValue += shift;
        record.EndOffsetValue = GetOffsetValue(record.TargetDigitPos);
        value += shift;
        // Keeps the roll from finishing on the frame it wraps; a later step writes the final
        // offset from the shifted ends and then finishes it.
        t = 0.0f;
    }
    WriteOffset(element, value);
    if (t >= 1.0f) {
        record.DisableAnimation();
        // A new value within the second cancels this hide, because SetValue and SetValueQuick stop
        // all coroutines.
        if (m_hideOnFinish) HideAfterFinish();
    }
}

void PointCounterMesh::HideAfterFinish() {
    // The object comes in as a parameter, which the coroutine keeps in its own frame; a lambda
    // capture would be gone once this method returns, before the wait is over.
    auto hide = [](PointCounterMesh* self) -> Base::Routine {
        co_yield Base::WaitForSeconds{1.0f};
        self->gameObject()->SetActive(false);
    };
    StartCoroutine(hide(this));
}

void PointCounterMesh::Update() {
    const float now = Engine::Time::time();
    for (LetterAnimationInfoMesh& record : m_lettersInfo) StepRoll(record, now);
}

}  // namespace Vitrel::UI
