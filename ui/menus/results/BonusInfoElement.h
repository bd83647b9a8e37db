#pragma once
// One line of the bonus-information popup: a bonus's name and its points.
#include <cstdint>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/menus/widgets/VitrelLocaliseTextBase.h"

namespace Corvane::UI {
class SmartText;
}

namespace Vitrel::UI {

class BonusInfoElement final : public Engine::Cloneable<BonusInfoElement> {
public:
    void Populate(const std::string& key, int64_t value);

    // Authored.
    Engine::Ref<VitrelLocaliseTextBase> m_name;
    Engine::Ref<Corvane::UI::SmartText> m_value;
};

}  // namespace Vitrel::UI
