/*
 * Counts the open holds and touches the screen's timeout only when the count leaves 0 or comes
 * back to it, so nested scopes share one saved timeout.
 */
#include "core/SleepSupressionScope.h"

#include "core/Log.h"
#include "engine/render/Screen.h"

namespace Corvane::Core {
namespace {
int s_supressionCount = 0;
int s_prevTimeout = 0;
constexpr int kNeverSleep = -1;
}  // namespace

void SleepSupressionScope::Dispose() {
    // Keeps an explicit Dispose followed by the destructor from popping twice, which would end
    // another scope's hold.
    if (m_disposed) return;
    m_disposed = true;
    Pop();
}

void SleepSupressionScope::Push() {
    if (s_supressionCount == 0) {
        Log::Info(LogID::PLATFORM(), "Suppressing sleep timeout");
        // Saved by the first Push only; a nested one would read back -1 and lose the real timeout.
        s_prevTimeout = Engine::Screen::sleepTimeout();
        Engine::Screen::SetSleepTimeout(kNeverSleep);
    }
    ++s_supressionCount;
    Log::Verbose(LogID::PLATFORM(), "SleepSupressionScope.Push = {0}", s_supressionCount);
}

void SleepSupressionScope::Pop() {
    // Tests the old count: 1 drops to 0 and restores, while 0 drops to -1, restores nothing and is
    // put back to 0 below.
    if (s_supressionCount-- == 1) {
        Log::Info(LogID::PLATFORM(), "Restoring sleep timeout {0}", s_prevTimeout);
        Engine::Screen::SetSleepTimeout(s_prevTimeout);
    }
    Log::Verbose(LogID::PLATFORM(), "SleepSupressionScope.Pop = {0}", s_supressionCount);
    if (s_supressionCount < 0) {
        Log::Error(LogID::PLATFORM(), "Sleep Suppression is < 0! {0}", s_supressionCount);
        s_supressionCount = 0;
    }
}

int SleepSupressionScope::Count() { return s_supressionCount; }

}  // namespace Corvane::Core
