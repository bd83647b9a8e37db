#pragma once
// A countdown text: the remaining time of its model in the language's
// duration words, refreshed once per real-time second by the timer service.
// In `Localised` mode the key's translation holds "{0}" for the time; in
// `GlyphPrefix` mode the time follows the "Timer" inline image; in `Simple`
// mode the text is the time alone. When the model completes it raises
// OnTimerCompleted once and stops ticking.
//
//   auto* countdown = label->AddComponent<TimerLocaliseText>();
//   countdown->m_mode = TimerUIMode::GlyphPrefix;
//   countdown->m_useShort = true;
//   countdown->SetKey("EVENT_ENDS_IN");
//   countdown->SetTimer(std::make_shared<Core::OfflineTimeModel>(finish));
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ITimeModel.h"
#include "ui/localisation/LocaliseSmartText.h"

namespace Corvane::UI::Timers {

enum class TimerUIMode : int32_t { Simple = 0, GlyphPrefix = 1, Localised = 2 };

class TimerLocaliseText : public Localisation::LocaliseSmartText {
public:
    static constexpr const char* TIME_GLYPH = "<img=Timer/>";

    TimerLocaliseText() = default;
    // A copy keeps the authored settings, not the model or its registration.
    TimerLocaliseText(const TimerLocaliseText& other);
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::make_unique<TimerLocaliseText>(*this);
    }

    const std::shared_ptr<const Core::ITimeModel>& Model() const { return m_model; }
    // Registers with the timer service and shows the time at once.
    void SetTimer(std::shared_ptr<const Core::ITimeModel> model);

    // Keeps the translation as the format of the time and refreshes.
    void SetValue(const std::string& text) override;
    void OnDestroy() override;

    Base::Event<> OnTimerCompleted;

    // Authored.
    TimerUIMode m_mode = TimerUIMode::Simple;
    bool m_useShort = false;
    bool m_keepZeros = false;

private:
    // Whether the countdown wants more ticks.
    bool Refresh();

    std::shared_ptr<const Core::ITimeModel> m_model;
    std::optional<std::string> m_localisedFormatString;
    // A completed model is announced once, however often its text is redone.
    bool m_completionRaised = false;
    bool m_registered = false;
};

}  // namespace Corvane::UI::Timers
