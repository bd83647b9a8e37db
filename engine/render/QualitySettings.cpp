/*
 * Holds the process-wide quality level, its names and the sync count in one State that the static
 * methods share. A level change is checked against the names, stored and then announced; a sync
 * count is clamped, stored and passed to the current device if there is one.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/render/RenderDevice.h"
#include "engine/runtime/Debug.h"

namespace Engine {
namespace {
struct State {
    std::vector<std::string> names{"Low", "Medium", "High"};
    int level = 2;
    int vSync = 1;
    Base::Event<int> changed;
};
// A function-local static is built on first use, so static initialisers elsewhere can call in at
// any time.
State& S() {
    static State s_state;
    return s_state;
}
}  // namespace

const std::vector<std::string>& QualitySettings::names() { return S().names; }

void QualitySettings::SetNames(std::vector<std::string> names) {
    State& s = S();
    s.names = std::move(names);
    // Keeps the level inside the new list: level 2 becomes 0 when one name is left, and also 0 for
    // an empty list. No event is raised here.
    s.level = std::clamp(s.level, 0, std::max(0, static_cast<int>(s.names.size()) - 1));
}

int QualitySettings::GetQualityLevel() { return S().level; }

void QualitySettings::SetQualityLevel(int index, bool) {
    State& s = S();
    if (index < 0 || index >= static_cast<int>(s.names.size())) {
        Debug::LogError("Quality level " + std::to_string(index) + " does not exist");
        return;
    }
    if (index == s.level) return;
    // Stored before the event, so a listener that asks for the level gets the new one.
    s.level = index;
    s.changed.Invoke(index);
}

Base::Event<int>& QualitySettings::levelChanged() { return S().changed; }

int QualitySettings::vSyncCount() { return S().vSync; }

void QualitySettings::SetVSyncCount(int count) {
    S().vSync = std::clamp(count, 0, 4);
    if (IRenderDevice* d = IRenderDevice::Current()) d->SetSwapInterval(S().vSync);
}

// Subscribers to the level event stay attached.
void QualitySettings::Reset() {
    State& s = S();
    s.names = {"Low", "Medium", "High"};
    s.level = 2;
    s.vSync = 1;
}

}  // namespace Engine
