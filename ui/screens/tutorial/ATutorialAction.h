#pragma once
// Tutorial steps: shared authored assets that do something and then report
// that they have ended through OnComplete. An instant step ends inside its
// Perform; a routine step runs a per-frame routine on the tutorial runner
// and ends when that routine ends. Whatever a step keeps while it runs
// lives on the asset, not on one run of it.
#include "base/Event.h"
#include "base/Routine.h"
#include "engine/content/Asset.h"

namespace Corvane::Tutorial {

class ATutorialAction : public Engine::DataAsset {
public:
    // Raised once the step has ended.
    Base::Event<> OnComplete;

    virtual void Perform() = 0;
    // Releases whatever the step holds.
    virtual void TidyUp() = 0;
    // Told whether the owning tutorial is saved as completed, when the
    // runner updates the steps from the save.
    virtual void OnLoaded(bool isComplete) { (void)isComplete; }

    // TidyUp, then OnComplete.
    void Finished();

protected:
    ATutorialAction() = default;
};

class AInstantAction : public ATutorialAction {
public:
    // PerformInstant, then Finished: the step has ended when this returns.
    void Perform() override;
    void TidyUp() override {}

protected:
    virtual void PerformInstant() = 0;
};

class ACoroutineAction : public ATutorialAction {
public:
    // Starts, on the tutorial runner, a routine that runs PerformRoutine to
    // its end and then calls Finished. Tidying up does not stop it: a step
    // abandoned with its tutorial runs on, and its OnComplete then reaches
    // nobody.
    void Perform() override;
    void TidyUp() override {}

protected:
    virtual Base::Routine PerformRoutine() = 0;

private:
    Base::Routine Run();
};

}  // namespace Corvane::Tutorial
