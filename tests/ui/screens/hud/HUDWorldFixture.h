#pragma once
// A world built as the session builds one, with the world template's own
// play HUD: the canvas is bound by the world, its level label shows the
// start label of each built level and starts play.
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/WorldData.h"
#include "tests/gameplay/levels/WorldFlowFixture.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/hud/HUDLevelLabelUI.h"
#include "ui/screens/hud/HUDMainCanvas.h"

namespace Vitrel::UI::Test {

class HUDWorld : public WorldFlowTest::WorldFlow {
public:
    HUDWorld() { keepTemplateHUD = true; }

    // The game's world of `index` played as `mode` (the label reads the
    // world data's mode).
    std::shared_ptr<Gameplay::WorldData> WorldAs(int index, Gameplay::GameMode mode) const {
        auto copy = std::make_shared<Gameplay::WorldData>();
        copy->Fill(*World(index));
        const auto& original = *World(index);
        copy->_gameMode = mode;
        copy->_worldIndex = original._worldIndex;
        copy->_worldName = original._worldName;
        // The game's worlds have no flavour text yet.
        copy->_flavourText = original._flavourText.empty() ? "WORLD_000_FLAVOUR" : original._flavourText;
        copy->_music = original._music;
        copy->_worldVisual = original._worldVisual;
        copy->m_scoresSection = original.m_scoresSection;
        return copy;
    }

    HUDMainCanvas* Canvas() const { return dynamic_cast<HUDMainCanvas*>(mono->HUDMain()); }
    HUDLevelLabelUI* Label() const { return Canvas() ? Canvas()->HUDLevelLabel() : nullptr; }
    bool ContainerShown() const { return Label()->m_container->activeSelf(); }
    // The key a line shows, or "off" when its text is switched off.
    static std::string Line(VitrelLocaliseSmartText* line) {
        Corvane::UI::SmartText* text = line->Target();
        return text && text->enabled() ? line->Key() : std::string("off");
    }
    bool SubLineShown() const { return Label()->m_subLabel->transform()->parent()->gameObject()->activeSelf(); }

    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& line : journal) n += line == entry;
        return n;
    }
};

}  // namespace Vitrel::UI::Test
