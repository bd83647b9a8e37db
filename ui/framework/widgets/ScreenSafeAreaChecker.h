#pragma once
// Measures the screen's safe area once at start and then every frame, keeps
// it as four ratios of the screen size and tells its listeners when it
// changes. The program's own resolution changes are not safe-area changes:
// the first change seen after one is taken in silently.
//
// The run-on-load routines start it: InitSafeAreaChecker before the first
// scene loads, StartSafeAreaChecker once it has.
#include "base/Delegate.h"
#include "engine/runtime/Rect.h"
#include "ui/framework/widgets/TitleSafeArea.h"

namespace Corvane::UI {

class ScreenSafeAreaChecker {
public:
    static const TitleSafeArea::Edges& SafeAreaRatio();
    static void SetSafeAreaRatio(const TitleSafeArea::Edges& ratio);

    static void AddListener(const Base::Delegate<void()>& callback);
    static void RemoveListener(const Base::Delegate<void()>& callback);

    // Subscribes to the program's resolution changes and takes the first measurement.
    static void InitSafeAreaChecker();
    // Starts the per-frame check, cancelling an earlier one.
    static void StartSafeAreaChecker();
    // Stops the per-frame check (none runs afterwards until the next start).
    static void StopSafeAreaChecker();
    // Ratios from a safe area in screen pixels (origin at the bottom left).
    static void UpdateSafeAreaRatio(Engine::Rect safeArea);
    static void OnScreenResolutionChanged();

    static bool IsChecking();
    // Back to the state before the first measurement, the check stopped (tests).
    static void Reset();
};

}  // namespace Corvane::UI
