#pragma once
// Scatters fragments where bricks die, with random speeds and directions,
// within limits: none while more than 100 are alive or outside the pit's
// spawn zone, at most 20 per request.
#include <memory>

#include "engine/runtime/Rect.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/entities/Fragment.h"
#include "gameplay/entities/GameEntityController.h"
#include "gameplay/entities/IAchievementsController.h"

namespace Vitrel::Gameplay {

class BatsController;

class FragmentsController final : public GameEntityController {
public:
    static constexpr int _maxFragments = 100;
    static constexpr int _maxInstantiatingFragments = 20;
    static constexpr int _endlessMaxInstantiatingFragments = 2;

    FragmentsController(Gameplay::GameMode gameMode, PitType pitType, Mirel::Common::IUpdateProvider* updateProvider,
                        std::shared_ptr<GameEntitiesResources> resources, Engine::Transform* gameEntitiesObject,
                        BatsController* batsController, IAchievementsController* achievementsController);

    void SpawnFragments(Engine::Vector3 position, int number);
    std::shared_ptr<Fragment> SpawnFragment(Engine::Vector3 position);
    // Outside the spawn zone (its edges are inside).
    bool IsBeyond(float x, float y) const;

    void IncreaseMultiplier();
    void DecreaseMultiplier();
    float FragmentPowerupFactor() const { return m_fragmentPowerupFactor; }
    void SetFragmentPowerupFactor(float value) { m_fragmentPowerupFactor = value; }

    void Destroy() override;

    // The multiplier changed (spelled so).
    Base::Event<float> FragmensChanged;

private:
    std::shared_ptr<GameEntitiesResources> _resources;
    IAchievementsController* _achievementsController;
    bool _isDestroying = false;
    Engine::Rect _spawnZone{-1000.0f, -1000.0f, 2000.0f, 2000.0f};
    bool _isEndlessMode;
    float m_fragmentPowerupFactor = 1.0f;
};

}  // namespace Vitrel::Gameplay
