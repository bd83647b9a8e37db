#pragma once
// The world template's HUD until the play overlay exists: it accepts every
// call of the HUD contract and shows nothing. The level label that would
// start play is not there either, so whoever drives the world calls
// WorldProgressController::StartGameplay itself.
#include "engine/runtime/Component.h"
#include "gameplay/levels/AHUDMain.h"

namespace Vitrel::UI {

class InertHUDMain final : public Engine::Cloneable<InertHUDMain, AHUDMain> {
public:
    static void RegisterContentType();

    Actions::LevelLabelDisplayAction* LevelLabelDisplay() const override { return nullptr; }
    Gameplay::PowerUpMessageDisplayAction* PowerUpMessageDisplay() const override { return nullptr; }
    void Init(Gameplay::WorldController*, Gameplay::WorldProgressController*, IInputManager*,
              Gameplay::IScoreController*, Gameplay::LivesController*, Gameplay::PowerController*, ITimeController*,
              Gameplay::TargetController*, int) override {}
    void LevelStart(Gameplay::FragmentsController*) override {}
    void LevelEnd() override {}
};

}  // namespace Vitrel::UI
