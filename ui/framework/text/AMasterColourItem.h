#pragma once
// Keeps the colour of one component (the target) in step with a palette
// key: applied when enabled and again whenever the palette's active override
// set changes. An entry whose OverrideAlpha is false keeps DefaultAlpha.
#include <string>

#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/text/MasterColourList.h"

namespace Corvane::UI {

// The part that does not depend on the target's type.
class MasterColourItemBase : public Engine::Behaviour {
public:
    const std::string& MasterColourKey() const { return m_masterColour; }
    void SetMasterColourKey(std::string key) { m_masterColour = std::move(key); }
    float DefaultAlpha() const { return m_defaultAlpha; }
    void SetDefaultAlpha(float alpha) { m_defaultAlpha = alpha; }
    // Stores both; applies nothing.
    void SetColour(std::string masterColourKey, float defaultAlpha) {
        m_masterColour = std::move(masterColourKey);
        m_defaultAlpha = defaultAlpha;
    }

    // Applies the key's colour now (nothing without a target or palette).
    void UpdateColour();
    virtual void UpdateColour(Engine::Color colour) = 0;

    void OnEnable() override;
    void OnDisable() override;

    std::string m_masterColour;
    float m_defaultAlpha = 1.0f;

protected:
    MasterColourItemBase() = default;
    MasterColourItemBase(const MasterColourItemBase& other)
        : Engine::Behaviour(other), m_masterColour(other.m_masterColour), m_defaultAlpha(other.m_defaultAlpha) {}
    virtual bool HasTarget() const = 0;

private:
    void OnOverrideSetChanged() { UpdateColour(); }
    std::shared_ptr<MasterColourList> m_subscribed;
};

template <typename T>
class AMasterColourItem : public MasterColourItemBase {
public:
    T* target() const { return m_target.get(); }
    void SetTarget(T* target) { m_target = target; }

    Engine::Ref<T> m_target;

protected:
    AMasterColourItem() = default;
    AMasterColourItem(const AMasterColourItem&) = default;
    bool HasTarget() const override { return static_cast<bool>(m_target); }
};

}  // namespace Corvane::UI
