/*
 * Builds the overlay text from frame times and timed extra lines. Update feeds Tick, which adds up
 * time until the interval is reached, then samples the rate, averages it with earlier samples,
 * drops expired lines and rebuilds the text. The extra lines share one map, filled by the Set and
 * Add methods and pruned only in Tick.
 */
#include "shell/visuals/FPSCounter.h"

#include <chrono>
#include <cstdio>
#include <numeric>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace Vitrel {

namespace {

std::string OneDecimal(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

}  // namespace

// The timer, the rate history and the built text are left out, so a copy starts measuring afresh.
FPSCounter::FPSCounter(const FPSCounter& other)
    : SceneSingleton<FPSCounter>(other),
      _textMesh(other._textMesh),
      _textUpdateInterval(other._textUpdateInterval),
      _smoothingAmount(other._smoothingAmount),
      AdditionalTexts(other.AdditionalTexts) {}

std::unique_ptr<Engine::Component> FPSCounter::CloneComponent() const { return std::make_unique<FPSCounter>(*this); }

void FPSCounter::Awake() { Engine::Object::Destroy(gameObject()); }

void FPSCounter::Update() {
    if (Tick(Engine::Time::unscaledDeltaTime(), LocalSeconds()) && _textMesh) _textMesh->SetText(m_text);
}

bool FPSCounter::Tick(float unscaledDeltaTime, int64_t now) {
    _textUpdateTimer += unscaledDeltaTime;
    if (_textUpdateTimer < _textUpdateInterval) return false;
    // The rate comes from this one frame, not from the whole interval; a zero delta gives 0
    // instead of a division by zero.
    const float fps = unscaledDeltaTime > 0 ? 1.0f / unscaledDeltaTime : 0.0f;
    _fpsHistory.push_back(fps);
    const size_t keep = _smoothingAmount > 0 ? static_cast<size_t>(_smoothingAmount) : 1;
    // One sample is stored per rebuild, so ten samples at a 0.5 second interval span about five
    // seconds.
    if (_fpsHistory.size() > keep) _fpsHistory.erase(_fpsHistory.begin(), _fpsHistory.end() - keep);
    const float mean = std::accumulate(_fpsHistory.begin(), _fpsHistory.end(), 0.0f) / _fpsHistory.size();
    std::string text = "FPS: " + OneDecimal(fps) + "\nAvgFPS: " + OneDecimal(mean);
    for (auto& [type, entries] : AdditionalTexts) {
        for (auto it = entries.begin(); it != entries.end();) {
            // A line started at 100 with a lifetime of 3 still shows at 103 and goes at 104. A
            // negative start marks a line that stays.
            if (it->startTime >= 0 && static_cast<float>(now - it->startTime) > it->lifeTime) {
                it = entries.erase(it);
                continue;
            }
            text += "\n" + it->text;
            ++it;
        }
    }
    m_text = std::move(text);
    _textUpdateTimer = 0;
    return true;
}

// Looking up a type with no lines yet inserts an empty list, so the method cannot be const.
const std::vector<FPSCounter::AdditionalText>& FPSCounter::GetAdditionalText(StringType type) {
    return AdditionalTexts[type];
}

void FPSCounter::SetAdditionalText(StringType type, std::string text, float lifeTime) {
    AdditionalTexts[type].clear();
    AddAdditionalText(type, std::move(text), lifeTime);
}

void FPSCounter::AddAdditionalText(StringType type, std::string text, float lifeTime) {
    const int64_t start = lifeTime < 0 ? -1 : LocalSeconds();
    AdditionalTexts[type].push_back({std::move(text), start, lifeTime});
}

int64_t FPSCounter::LocalSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Vitrel
