#pragma once
// The palette's appliers, one per kind of coloured component. Each keeps
// its target's colour in step with its key (AMasterColourItem).
#include <memory>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "ui/framework/text/AMasterColourItem.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI {

template <typename Derived, typename T>
class MasterColourApplier : public AMasterColourItem<T> {
public:
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class MasterColourImage final : public MasterColourApplier<MasterColourImage, Engine::UI::Image> {
public:
    void UpdateColour(Engine::Color colour) override { m_target->SetColor(colour); }
    using MasterColourItemBase::UpdateColour;
};

class MasterColourUIGraphic final : public MasterColourApplier<MasterColourUIGraphic, Engine::Graphic> {
public:
    void UpdateColour(Engine::Color colour) override { m_target->SetColor(colour); }
    using MasterColourItemBase::UpdateColour;
};

class MasterColourText final : public MasterColourApplier<MasterColourText, Engine::Text> {
public:
    void UpdateColour(Engine::Color colour) override { m_target->SetColor(colour); }
    using MasterColourItemBase::UpdateColour;
};

class MasterColourSmartText final : public MasterColourApplier<MasterColourSmartText, SmartText> {
public:
    void UpdateColour(Engine::Color colour) override { m_target->SetColor(colour); }
    using MasterColourItemBase::UpdateColour;
};

// Sets the start colour of the system's main module (a constant colour).
class MasterColourParticleSystem final : public MasterColourApplier<MasterColourParticleSystem, Engine::ParticleSystem> {
public:
    void UpdateColour(Engine::Color colour) override;
    using MasterColourItemBase::UpdateColour;
};

// Sets one colour property of one material slot, leaving the shared
// material and the other slots as they are.
class MasterColourRenderer final : public MasterColourApplier<MasterColourRenderer, Engine::Renderer> {
public:
    void UpdateColour(Engine::Color colour) override;
    using MasterColourItemBase::UpdateColour;

    std::string m_propertyName = "_Color";
    int m_materialIndex = 0;
};

namespace Editor {

// Sets the effect colour of a shadow or outline (Outline derives from Shadow).
class MasterColourShadowOrOutline final : public MasterColourApplier<MasterColourShadowOrOutline, Engine::Shadow> {
public:
    void UpdateColour(Engine::Color colour) override { m_target->SetEffectColor(colour); }
    using MasterColourItemBase::UpdateColour;
};

}  // namespace Editor

}  // namespace Corvane::UI
