/*
 * Shows a countdown by joining two inputs: localisation delivers the format through SetValue, and
 * the timer service delivers ticks. Both lead to Refresh, which builds the text and writes it with
 * the base class's SetValue. Either may arrive first, as Refresh waits until it has both.
 */
#include "ui/localisation/TimerLocaliseText.h"

#include "base/Format.h"
#include "localisation/TimeSpanFormatter.h"
#include "ui/localisation/TimerManager.h"

namespace Corvane::UI::Timers {

TimerLocaliseText::TimerLocaliseText(const TimerLocaliseText& other)
    : Localisation::LocaliseSmartText(other),
      m_mode(other.m_mode),
      m_useShort(other.m_useShort),
      m_keepZeros(other.m_keepZeros) {}

void TimerLocaliseText::SetTimer(std::shared_ptr<const Core::ITimeModel> model) {
    m_model = std::move(model);
    m_completionRaised = false;
    TimerManager* timers = TimerManager::Instance();
    // A new model replaces the old one's registration rather than ticking twice.
    if (m_registered) timers->UnregisterTimer(this);
    m_registered = true;
    // Never calls into a destroyed countdown, whatever its registrations.
    timers->RegisterTimer(this, [this, alive = LifetimeToken()] { return !alive.expired() && Refresh(); });
    // Shows the time without waiting for the next tick. A model that is already complete raises
    // OnTimerCompleted from inside this call.
    Refresh();
}

void TimerLocaliseText::SetValue(const std::string& text) {
    m_localisedFormatString = text;
    Refresh();
}

bool TimerLocaliseText::Refresh() {
    // Nothing to show before a key is localised, nor without a model.
    if (!m_localisedFormatString || !m_model) return true;
    const std::string remaining = Corvane::Localisation::TimeSpanFormatter::UnixTimeSpanToFormattedString(
        m_model->RemainingSeconds(), m_useShort, m_keepZeros);
    std::string text;
    switch (m_mode) {
        // "Ends in {0}" with "5m" gives "Ends in 5m". Capitals were applied to the format earlier,
        // so the inserted time keeps its own case.
        case TimerUIMode::Localised: text = Base::Format(*m_localisedFormatString, remaining); break;
        case TimerUIMode::GlyphPrefix: text = std::string(TIME_GLYPH) + remaining; break;
        case TimerUIMode::Simple: text = remaining; break;
    }
    LocaliseSmartText::SetValue(text);
    if (!m_model->IsComplete()) return true;
    if (!m_completionRaised) {
        // Set before the event, so a listener that changes the key and so refreshes again does not
        // raise it twice.
        m_completionRaised = true;
        OnTimerCompleted.Invoke();
    }
    return false;
}

void TimerLocaliseText::OnDestroy() {
    if (TimerManager::Exists()) TimerManager::Instance()->UnregisterTimer(this);
    // The base class still has to drop the language subscription.
    LocaliseSmartText::OnDestroy();
}

}  // namespace Corvane::UI::Timers
