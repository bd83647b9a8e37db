#include "engine/runtime/RuntimeInitialize.h"

#include <algorithm>

namespace Engine {

namespace {
// Built on first use: registrations run during static initialisation, in
// any order across files.
std::vector<RuntimeInitialize::Routine>& Phase(RuntimeInitializeLoadType when) {
    static std::vector<RuntimeInitialize::Routine> s_before, s_after;
    return when == RuntimeInitializeLoadType::BeforeSceneLoad ? s_before : s_after;
}

void RunPhase(RuntimeInitializeLoadType when) {
    // A routine may register another; that one runs at the next load.
    const std::vector<RuntimeInitialize::Routine> routines = Phase(when);
    for (RuntimeInitialize::Routine routine : routines) routine();
}
}  // namespace

void RuntimeInitialize::Register(RuntimeInitializeLoadType when, Routine routine) {
    if (!routine) return;
    auto& routines = Phase(when);
    if (std::find(routines.begin(), routines.end(), routine) == routines.end()) routines.push_back(routine);
}

void RuntimeInitialize::RunBeforeSceneLoad() { RunPhase(RuntimeInitializeLoadType::BeforeSceneLoad); }
void RuntimeInitialize::RunAfterSceneLoad() { RunPhase(RuntimeInitializeLoadType::AfterSceneLoad); }

std::vector<RuntimeInitialize::Routine> RuntimeInitialize::Routines(RuntimeInitializeLoadType when) {
    return Phase(when);
}

}  // namespace Engine
