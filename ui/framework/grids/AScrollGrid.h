#pragma once
// The generic face of a concrete grid: its provider type and the event
// raised, once for the grid's life, when it is first populated.
#include "base/Event.h"
#include "ui/framework/grids/AScrollGridBase.h"

namespace Corvane::UI {

template <typename TSelf, typename TProvider>
class AScrollGrid : public AScrollGridBase {
public:
    using ScrollGridInitialisedDelegate = Base::Event<TSelf*>;
    ScrollGridInitialisedDelegate ScrollGridInitialised;

    TProvider* Provider() const { return m_provider; }
    // A provider other than the current one rebuilds everything and
    // resets the scroll position.
    void SetProvider(TProvider* provider) {
        if (provider == m_provider) return;
        m_provider = provider;
        ResetAll(true);
    }
    bool IsProviderSet() const override { return m_provider != nullptr; }

protected:
    AScrollGrid() = default;
    AScrollGrid(const AScrollGrid& other) : AScrollGridBase(other) {}

    void RaiseInitialised() override { ScrollGridInitialised.Invoke(static_cast<TSelf*>(this)); }

    TProvider* m_provider = nullptr;
};

}  // namespace Corvane::UI
