#pragma once
// Dispatches the animation events of an object by id: every record whose id
// matches raises its event, in order (several records may answer one id).
// Clips call it as "OnAnimationEvent" with the id as the int argument.
#include <vector>

#include "base/Event.h"
#include "engine/animation/AnimationTarget.h"
#include "engine/runtime/Component.h"

namespace Vitrel::Gameplay {

class AnimationEventListener final : public Engine::Cloneable<AnimationEventListener>,
                                     public Engine::AnimationTarget {
public:
    struct AnimationEventListenerData {
        Base::Event<> m_event;
        int m_id = 0;
    };

    AnimationEventListener() = default;
    // A copy keeps the ids; subscriptions are made in code, per object.
    AnimationEventListener(const AnimationEventListener& other);

    void Awake() override;
    void OnAnimationEvent(int id);

    std::vector<AnimationEventListenerData> m_events;
};

}  // namespace Vitrel::Gameplay
