#pragma once
// What a button visual is made of: content handlers, which say whether the
// button's contents have what they show and show it, and visual handlers,
// which follow the button's selection state.
#include <memory>

#include "engine/runtime/Component.h"
#include "ui/framework/widgets/SuperButtonContent.h"
#include "ui/framework/widgets/SuperButtonSelectionState.h"

namespace Corvane::UI {

class ISuperButtonContentHandler {
public:
    virtual ~ISuperButtonContentHandler() = default;
    virtual bool HaveExpectedContent(const SuperButtonContents& contents) const = 0;
    virtual void ApplyContent(const SuperButtonContents& contents) = 0;
};

// A content handler for one record type T: present when the contents hold a
// T, and shown from the first T in them.
template <typename T>
class SuperButtonContentHandler : public Engine::Behaviour, public ISuperButtonContentHandler {
public:
    bool HaveExpectedContent(const SuperButtonContents& contents) const override { return First(contents) != nullptr; }
    void ApplyContent(const SuperButtonContents& contents) override {
        if (const T* content = First(contents)) ApplyContent(*content);
    }
    virtual void ApplyContent(const T& content) = 0;

protected:
    SuperButtonContentHandler() = default;
    SuperButtonContentHandler(const SuperButtonContentHandler& other)
        : Engine::Behaviour(other), ISuperButtonContentHandler(other) {}

private:
    static const T* First(const SuperButtonContents& contents) {
        for (const auto& c : contents)
            if (auto* t = dynamic_cast<const T*>(c.get())) return t;
        return nullptr;
    }
};

class SuperButtonVisualHandler : public Engine::Behaviour {
public:
    // `immediate`: the first state after the button was enabled; show it
    // without animation.
    virtual void OnSelectionStateChanged(SuperButtonSelectionState state, int buttonType, bool immediate) = 0;

protected:
    SuperButtonVisualHandler() = default;
    SuperButtonVisualHandler(const SuperButtonVisualHandler&) = default;
};

}  // namespace Corvane::UI
