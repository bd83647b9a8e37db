/*
 * Runs the splash as two coroutines. Start launches Show, which walks _infos, skips cards that are
 * null or must not show, and holds each remaining one for its visible time. Hide launches
 * HideRoutine, which clears what Show left on screen. The two share m_activeBackground: Show moves
 * it from card to card, and HideRoutine reads it to know which background is still up. Fades are
 * tweens on an image's alpha; those that go through FadeLinear suspend the calling routine until
 * they end.
 */
#include "shell/startup/SplashShower.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vitrel {
namespace {
void SetAlpha(Engine::UI::Image* image, float alpha) {
    if (!image) return;
    Engine::Color colour = image->color();
    colour.a = alpha;
    image->SetColor(colour);
}

// Starts the tween and returns without waiting. Both lambdas use the image unchecked, so callers
// test for null first.
std::shared_ptr<Engine::Tween> Fade(Engine::UI::Image* image, float alpha, float duration) {
    std::shared_ptr<Engine::Tween> tween =
        Engine::Tweens::ToAlpha([image] { return image->color(); }, [image](Engine::Color c) { image->SetColor(c); },
                                alpha, duration);
    tween->SetTarget(image);  // dies with the image
    return tween;
}

// Fades load with the background-loading priority lowered.
struct LowLoadingPriority {
    LowLoadingPriority() { Engine::Application::SetBackgroundLoadingPriority(Engine::ThreadPriority::Low); }
    // Sets Normal outright rather than an earlier value, so a nested instance would end the outer
    // one's low priority early.
    ~LowLoadingPriority() { Engine::Application::SetBackgroundLoadingPriority(Engine::ThreadPriority::Normal); }
};
}  // namespace

void SplashShower::Start() {
    // Show fades the image up to 1 from whatever alpha it has, so it has to start at 0.
    SetAlpha(_image, 0.0f);
    StartCoroutine(Show());
}

void SplashShower::Hide() { StartCoroutine(HideRoutine()); }

// Covers the parent by matching one side and letting the other overflow. A 200x100 sprite in a
// 100x100 parent has aspect 2; 100 / 2 = 50 is less than 100, so the height is matched and the
// result is 200x100. A 100x200 sprite gives 100 / 0.5 = 200, so the width is matched and the
// result is 100x200.
Engine::Vector2 SplashShower::BestFitSize(Engine::Vector2 spriteSize, Engine::Vector2 parentSize) {
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) return parentSize;  // no aspect to keep
    const float aspect = spriteSize.x / spriteSize.y;
    if (parentSize.x / aspect < parentSize.y) return {aspect * parentSize.y, parentSize.y};
    return {parentSize.x, parentSize.x / aspect};
}

void SplashShower::SizeBackground(Engine::UI::Image& target, const SplashItemInfo& info) {
    Engine::RectTransform* rect = target.rectTransform();
    if (!rect) return;
    if (info.BackgroundSizeMode() == SplashItemInfo::SizeMode::Stretch) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        return;
    }
    // With both anchors on the centre, the size delta set below is the full size and no longer an
    // offset from the parent's.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    auto* parent = dynamic_cast<Engine::RectTransform*>(rect->parent());
    const std::shared_ptr<Engine::Sprite>& sprite = info.BackgroundImage();
    if (!parent || !sprite) return;
    const Engine::Rect spriteRect = sprite->rect();
    const Engine::Rect parentRect = parent->rect();
    rect->SetSizeDelta(BestFitSize({spriteRect.width, spriteRect.height}, {parentRect.width, parentRect.height}));
}

Base::Routine SplashShower::FadeLinear(Engine::UI::Image* image, float alpha, float duration) {
    std::shared_ptr<Engine::Tween> tween = Fade(image, alpha, duration);
    tween->SetEase(Engine::Ease::Linear);
    Base::WaitUntil ended = tween->WaitForCompletion();
    co_yield ended;
}

Base::Routine SplashShower::Show() {
    SetAlpha(m_spinner, 0.0f);
    const int count = static_cast<int>(_infos.size());
    for (int index = 0;;) {
        while (index < count && (!_infos[index] || !_infos[index]->ShouldShow())) ++index;
        // An empty list, or one with no card left to show, ends here, and Completed is still
        // raised.
        if (index >= count) break;
        const SplashItemInfo& info = *_infos[index];

        if (_image) {
            _image->SetSprite(info.Image());
            _image->SetEnabled(info.Image() != nullptr);
        }
        // Null when fewer backgrounds are authored than the index needs; the card then plays
        // without one.
        Engine::UI::Image* target =
            m_activeBackground < static_cast<int>(m_background.size()) ? m_background[m_activeBackground] : nullptr;
        if (target) {
            target->SetSprite(info.BackgroundImage());
            SizeBackground(*target, info);
        }
        const float fade = info.FadeDuration();
        Engine::Color colour = info.BackgroundColour();

        if (index == 0) {
            // The first card appears at once, background only.
            if (target) target->SetColor(colour);
        } else {
            // Lives in the routine's frame, so the priority stays low across the yields until this
            // block ends.
            LowLoadingPriority low;
            // The top background fades in over the lower one. When the lower one is next, it is
            // painted at once beneath the top one, which then fades out to reveal it.
            if (m_activeBackground == 1) {
                if (target) {
                    target->SetColor({colour.r, colour.g, colour.b, 0.0f});
                    co_yield FadeLinear(target, 1.0f, fade);
                }
            } else {
                if (target) target->SetColor(colour);
                if (m_background.size() > 1 && m_background[1]) co_yield FadeLinear(m_background[1], 0.0f, fade);
            }
            if (_image) co_yield FadeLinear(_image, 1.0f, fade);
        }

        // Fixed before the listeners run. A card shown at time 3.0 for 2.0 seconds is released on
        // the first frame at or after 5.0.
        const float end = Engine::Time::time() + info.VisibleDuration();
        SplashShown.Invoke(info.name());
        auto held = [end] { return Engine::Time::time() >= end; };
        co_yield Base::WaitUntil{held};

        // Leaving before the switch below keeps m_activeBackground on this card's background,
        // which HideRoutine needs.
        if (index == count - 1) break;  // the last card stays up
        if (_image && _image->enabled()) {
            LowLoadingPriority low;
            co_yield FadeLinear(_image, 0.0f, fade);
        }
        if (m_hiddenDuration > 0.0f) co_yield Base::WaitForSeconds{m_hiddenDuration};
        // Goes 0, 1, 0 and so on, so the next card is drawn on the background that the current one
        // does not use.
        m_activeBackground = (m_activeBackground + 1) % 2;
        ++index;
    }
    Completed.Invoke();
    // Not waited for: the routine ends while the spinner is still fading in.
    if (m_spinner) Fade(m_spinner, 1.0f, m_fadeDuration);
}

Base::Routine SplashShower::HideRoutine() {
    // If Hide is called from a Completed listener, this wait lets Show start its spinner fade
    // before the one below.
    co_yield Base::NextFrame{};
    if (_image && _image->enabled()) co_yield FadeLinear(_image, 0.0f, m_fadeDuration);
    if (m_spinner) Fade(m_spinner, 0.0f, m_fadeDuration);
    // The lower background still holds an earlier card and would show through while the top one
    // fades out.
    if (m_activeBackground == 1 && !m_background.empty() && m_background[0]) m_background[0]->SetEnabled(false);
    if (m_activeBackground < static_cast<int>(m_background.size()) && m_background[m_activeBackground]) {
        std::shared_ptr<Engine::Tween> tween = Fade(m_background[m_activeBackground], 0.0f, m_fadeDuration);
        Base::WaitUntil ended = tween->WaitForCompletion();
        co_yield ended;
    }
    // Raised even when there was no background to fade, so listeners can rely on it to end the
    // splash.
    Hidden.Invoke();
}

}  // namespace Vitrel
