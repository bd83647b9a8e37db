/*
 * Builds the bonus list by filling the template line with the first score and copies of it with
 * the rest. The filled flag is set last, so an empty score list or a missing template leaves the
 * popup ready for another try.
 */
#include "ui/menus/results/BonusInfoPopup.h"

#include "base/Format.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "gameplay/levels/BonusScoresController.h"
#include "ui/menus/results/BonusInfoElement.h"

namespace Vitrel::UI {

void BonusInfoPopup::Populate(Gameplay::GameMode gameMode) {
    if (m_populated) return;
    m_bonusScores = Gameplay::BonusScoresController::GetPossibleScores(gameMode);
    if (m_bonusScores.empty()) return;
    BonusInfoElement* first = m_elementTemplate.get();
    if (!first) return;
    m_lines.clear();
    for (size_t i = 0; i < m_bonusScores.size(); ++i) {
        // With three bonuses, index 0 fills the template itself, while 1 and 2 each get a copy
        // under the container.
        BonusInfoElement* line = first;
        if (i > 0) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*first->gameObject(), m_contentContainer.get());
            line = copy ? copy->GetComponent<BonusInfoElement>() : nullptr;
        }
        if (!line) continue;
        line->Populate(Base::Format("BONUSLIST_{0}", m_bonusScores[i].first), m_bonusScores[i].second);
        m_lines.emplace_back(line);
    }
    m_populated = true;
}

std::vector<BonusInfoElement*> BonusInfoPopup::Lines() const {
    std::vector<BonusInfoElement*> lines;
    // References that no longer resolve are dropped, so the result can be shorter than m_lines.
    for (const auto& line : m_lines)
        if (BonusInfoElement* l = line.get()) lines.push_back(l);
    return lines;
}

}  // namespace Vitrel::UI
