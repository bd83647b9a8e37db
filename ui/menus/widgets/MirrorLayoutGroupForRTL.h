#pragma once
// Puts a layout group's children on the side the language reads from,
// keeping their row: a group left-aligned in English is right-aligned in
// Arabic and Hebrew, and the reverse. A centred group becomes left or right
// aligned.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/localisation/JustifyByLanguageDirection.h"

namespace Vitrel::UI {

// What rebuilds a layout of its own after the group's alignment changed
// (one rebuild at a time).
class ILayoutRebuilder {
public:
    virtual ~ILayoutRebuilder() = default;
    virtual void RebuildLayout() = 0;
};

class MirrorLayoutGroupForRTL : public Engine::Cloneable<MirrorLayoutGroupForRTL> {
public:
    using JustifyModes = Corvane::UI::Localisation::JustifyModes;

    // The anchor of `current`'s row on the left (getLeft) or the right.
    static Engine::TextAnchor SwitchSide(Engine::TextAnchor current, bool getLeft) {
        return Corvane::UI::Localisation::JustifyByLanguageDirection::SwitchSide(current, getLeft);
    }

    MirrorLayoutGroupForRTL() = default;
    // The rebuilder is set from code for this object alone.
    MirrorLayoutGroupForRTL(const MirrorLayoutGroupForRTL& other)
        : Cloneable(other), m_justifyMode(other.m_justifyMode), m_layoutGroup(other.m_layoutGroup) {}

    void OnEnable() override;
    void OnDisable() override;
    void LanguageChanged();

    // Authored: the side the children take in a left-to-right language, and
    // the group (the object's own when none is set).
    JustifyModes m_justifyMode = JustifyModes::LeftAlignedInEnglish;
    Engine::Ref<Engine::LayoutGroup> m_layoutGroup;
    // Set from code; none by default.
    Engine::Ref<ILayoutRebuilder> m_layoutRebuilder;
};

}  // namespace Vitrel::UI
