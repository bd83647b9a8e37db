#pragma once
// The player's ball in its normal, light, heavy and retrieval looks. It
// drives its prediction dot every physics step, remembers what it touched
// last, and on level complete turns into the retrieval look and flies to the
// retrieval point before it goes.
#include <memory>

#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/Ball.h"
#include "shell/frame/IUpdateProvider.h"

namespace Engine {
class Template;
}

namespace Vitrel::Gameplay {

class Bat;
class BatsController;
class PredictionDot;

class BallDefault final : public Ball, public IDamageDealer {
public:
    // The dot is taken from the generic pool scope under `parent`.
    BallDefault(std::shared_ptr<GameEntitiesBallsResources> ballsResources, BallType type, Engine::Vector3 position,
                Engine::Transform* parent, Mirel::Common::IUpdateProvider* updateProvider,
                Engine::Transform* ballRetrievalPoint, BatsController* batsController, int playerIndex,
                Gameplay::GameMode gameMode, std::shared_ptr<Engine::Template> predictionDot);

    float VortexModifier() const override { return 0.6f; }
    float GustModifier() const override { return 0.6f; }
    void Update() override;
    void ShowLevelComplete() override;
    void Destroy(bool isIngame) override;

    int DamageAmount() const override { return m_damageAmount; }
    void SetDamageAmount(int value) { m_damageAmount = value; }
    const std::shared_ptr<GameEntity>& PreviousCollisionEntity() const { return m_previousCollisionEntity; }
    void SetPreviousCollisionEntity(std::shared_ptr<GameEntity> entity) { m_previousCollisionEntity = std::move(entity); }
    PredictionDot* Dot() const { return m_predictionDot.get(); }

protected:
    void OnInitialised() override;

private:
    void OnCollided(const CollisionInfo& collision);
    Base::Routine Retrieval(float timer);
    Bat* PlayersBat() const;

    int m_damageAmount = 10;
    std::shared_ptr<GameEntity> m_previousCollisionEntity;
    std::shared_ptr<Engine::Template> m_predictionDotTemplate;
    Engine::Ref<PredictionDot> m_predictionDot;
    Engine::Ref<Engine::Transform> _ballRetrievalPoint;
    Mirel::Common::IUpdateProvider* _updateProvider;
    BatsController* _batsController;
    Engine::Coroutine m_retrieval;
    std::weak_ptr<Bat> _bat;
    int m_initialPlayerIndex;
};

}  // namespace Vitrel::Gameplay
