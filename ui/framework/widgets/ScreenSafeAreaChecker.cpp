/*
 * Keeps the safe area as fractions of the screen in one shared state object that all the static
 * methods work on. The first load hook subscribes to resolution changes and measures; the second
 * starts a coroutine that compares the current safe area with the stored rectangle once a frame. A
 * difference is either swallowed, when a resolution change has set the ignore flag, or turned into
 * new ratios and announced. Listeners get no arguments and read the result through SafeAreaRatio.
 */
#include "ui/framework/widgets/ScreenSafeAreaChecker.h"

#include <memory>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "core/ScreenUtils.h"
#include "engine/render/Screen.h"
#include "engine/runtime/RuntimeInitialize.h"

namespace Corvane::UI {
namespace {

struct CheckerState {
    TitleSafeArea::Edges safeAreaRatio;
    Base::Event<> onSafeAreaChanged;
    Engine::Rect lastSafeAreaRect;
    std::unique_ptr<Base::CancellationTokenSource> cancellationTokenSource;
    Base::Task<void> check;
    bool ignoreSafeAreaChange = false;
};

// Built on first use, so a call made during static initialisation still finds a constructed state.
CheckerState& State() {
    static CheckerState s_state;
    return s_state;
}

// Add and Remove share this one delegate, so the handler taken off is the one that was put on.
const Base::Delegate<void()>& ResolutionHandler() {
    static const Base::Delegate<void()> s_handler(&ScreenSafeAreaChecker::OnScreenResolutionChanged);
    return s_handler;
}

bool SameRect(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

Base::Task<void> CheckSafeArea(Base::CancellationToken token) {
    while (true) {
        // Waiting comes first, so comparing begins the frame after the start. The token is the
        // loop's way out, as the body has no exit of its own.
        co_await Base::Task<>::NextFrame(token);
        CheckerState& s = State();
        const Engine::Rect safeArea = Engine::Screen::safeArea();
        if (SameRect(safeArea, s.lastSafeAreaRect)) continue;
        // Stored before the flag is looked at; otherwise a swallowed change would differ again
        // next frame and be announced after all.
        s.lastSafeAreaRect = safeArea;
        if (s.ignoreSafeAreaChange) {
            s.ignoreSafeAreaChange = false;
            continue;
        }
        ScreenSafeAreaChecker::UpdateSafeAreaRatio(safeArea);
        s.onSafeAreaChanged.Invoke();
    }
}

const Engine::RuntimeInitializeOnLoad s_initHook(Engine::RuntimeInitializeLoadType::BeforeSceneLoad,
                                                 &ScreenSafeAreaChecker::InitSafeAreaChecker);
const Engine::RuntimeInitializeOnLoad s_startHook(Engine::RuntimeInitializeLoadType::AfterSceneLoad,
                                                  &ScreenSafeAreaChecker::StartSafeAreaChecker);

}  // namespace

const TitleSafeArea::Edges& ScreenSafeAreaChecker::SafeAreaRatio() { return State().safeAreaRatio; }
void ScreenSafeAreaChecker::SetSafeAreaRatio(const TitleSafeArea::Edges& ratio) { State().safeAreaRatio = ratio; }

void ScreenSafeAreaChecker::AddListener(const Base::Delegate<void()>& callback) { State().onSafeAreaChanged.Add(callback); }
void ScreenSafeAreaChecker::RemoveListener(const Base::Delegate<void()>& callback) {
    State().onSafeAreaChanged.Remove(callback);
}

void ScreenSafeAreaChecker::InitSafeAreaChecker() {
    auto& changed = Core::ScreenUtils::OnScreenResolutionChanged();
    // Removing first leaves a single subscription when this runs more than once.
    changed.Remove(ResolutionHandler());
    changed.Add(ResolutionHandler());
    CheckerState& s = State();
    // Seeds the comparison, so the loop's first pass does not take the starting area for a change.
    s.lastSafeAreaRect = Engine::Screen::safeArea();
    UpdateSafeAreaRatio(s.lastSafeAreaRect);
}

void ScreenSafeAreaChecker::StartSafeAreaChecker() {
    // Two loops would share the same state, so the earlier one has to go first.
    StopSafeAreaChecker();
    CheckerState& s = State();
    s.cancellationTokenSource = std::make_unique<Base::CancellationTokenSource>();
    s.check = CheckSafeArea(s.cancellationTokenSource->Token());
}

void ScreenSafeAreaChecker::StopSafeAreaChecker() {
    CheckerState& s = State();
    if (s.cancellationTokenSource) s.cancellationTokenSource->Cancel();
    s.cancellationTokenSource.reset();
    // The cancelled loop ends with its next wait; its outcome is not wanted.
    if (s.check.IsCompleted()) (void)s.check.Exception();
    s.check = {};
}

bool ScreenSafeAreaChecker::IsChecking() {
    const CheckerState& s = State();
    // A loop that ended by itself, say through an exception from a listener, leaves its source
    // behind, so completion is tested too.
    return s.cancellationTokenSource && !s.check.IsCompleted();
}

void ScreenSafeAreaChecker::UpdateSafeAreaRatio(Engine::Rect r) {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // A screen that reports no size yet has no margins.
    if (w <= 0.0f || h <= 0.0f) {
        State().safeAreaRatio = TitleSafeArea::Edges();
        return;
    }
    // The values are the left, right, top and bottom margins. On a 1000 by 2000 screen, a rect at
    // x 0, y 100 of size 1000 by 1700 gives 0, 0, 1 - 1800/2000 = 0.1 and 100/2000 = 0.05.
    State().safeAreaRatio = TitleSafeArea::Edges(r.x * (1.0f / w), 1.0f - (r.x + r.width) * (1.0f / w),
                                                 1.0f - (r.y + r.height) * (1.0f / h), r.y * (1.0f / h));
}

void ScreenSafeAreaChecker::OnScreenResolutionChanged() { State().ignoreSafeAreaChange = true; }

// Listeners stay registered, but the resolution handler is taken off, so InitSafeAreaChecker must
// run again to restore it.
void ScreenSafeAreaChecker::Reset() {
    StopSafeAreaChecker();
    Core::ScreenUtils::OnScreenResolutionChanged().Remove(ResolutionHandler());
    CheckerState& s = State();
    s.safeAreaRatio = TitleSafeArea::Edges();
    s.lastSafeAreaRect = Engine::Rect();
    s.ignoreSafeAreaChange = false;
}

}  // namespace Corvane::UI
