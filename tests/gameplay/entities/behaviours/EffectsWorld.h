#pragma once
// The play world with the real effects controller: impacts, particles and
// the other pooled effects spawn under the world root, as in a level.
#include <memory>

#include "engine/content/Resources.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/effects/EffectsContentTypes.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "shell/visuals/TimingContentTypes.h"

namespace BrickTest {

class EffectsWorld : public PlayWorld {
public:
    EffectsWorld() {
        Vitrel::RegisterTimingContentTypes();
        RegisterEffectsContentTypes();
        worldRoot = Engine::GameObject::Create("World")->transform();
        camera = Engine::GameObject::Create("Camera")->transform();
        effectsResources = Engine::Resources::Load<EffectsResources>("Gameplay/Resources/Effects");
        if (!effectsResources) ADD_FAILURE() << "the effects table did not load:\n" << log.Text();
        effectsController = std::make_unique<EffectsController>(worldRoot, hub, effectsResources, camera, camera);
    }

    Engine::Transform* worldRoot = nullptr;
    Engine::Transform* camera = nullptr;
    std::shared_ptr<EffectsResources> effectsResources;
    std::unique_ptr<EffectsController> effectsController;
};

}  // namespace BrickTest
