#pragma once
// Shows the app's version string ("v1.2.0 (1234)", or "(local-build)"
// without a build number) before its first frame.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/text/SmartText.h"

namespace Vitrel::UI::Components {

class VersionLabel : public Engine::Cloneable<VersionLabel, Engine::Behaviour> {
public:
    Engine::Ref<Corvane::UI::SmartText> m_text;

    void Start() override;
};

}  // namespace Vitrel::UI::Components
