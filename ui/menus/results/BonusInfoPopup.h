#pragma once
// The results screen's list of the end-of-world bonuses the game mode can
// award, with their points. The template line is the first line; further
// lines are copies of it, built once per screen and kept.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/GameMode.h"

namespace Engine {
class Transform;
}

namespace Vitrel::UI {

class BonusInfoElement;

class BonusInfoPopup final : public Engine::Cloneable<BonusInfoPopup> {
public:
    // Fills the lines once; a mode with no bonuses leaves the popup
    // unfilled, to be asked again at its next opening.
    void Populate(Gameplay::GameMode gameMode);
    bool Populated() const { return m_populated; }
    // Every line shown, the template first.
    std::vector<BonusInfoElement*> Lines() const;

    // Authored.
    Engine::Ref<BonusInfoElement> m_elementTemplate;
    Engine::Ref<Engine::Transform> m_contentContainer;
    std::vector<Engine::Ref<BonusInfoElement>> m_elements;

private:
    std::vector<std::pair<std::string, int64_t>> m_bonusScores;
    std::vector<Engine::Ref<BonusInfoElement>> m_lines;
    bool m_populated = false;
};

}  // namespace Vitrel::UI
