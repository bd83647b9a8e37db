/*
 * Gives each engine phase its own CallbackChannel: the subscribe and one-shot methods only forward
 * to it, and the matching engine callback ticks it. Pause changes take a separate path through
 * OnPaused, and the routine methods hand coroutines to the component itself. The channels share no
 * state, so order holds only within one phase.
 */
#pragma once
// The one scene component that turns the engine's frame, late, fixed-step
// and GUI callbacks into channels for plain objects, and runs routines on
// their behalf. Update order is subscription order.
#include "base/Event.h"
#include "engine/runtime/Component.h"
#include "shell/frame/CallbackChannel.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel {

class FrameEventsProvider : public Engine::Behaviour, public Mirel::Common::IUpdateProvider, public Mirel::Common::IPauseProvider {
public:
    // AddOnPaused and RemoveOnPaused work on this same event, so handlers added directly and
    // through the interface are invoked together.
    Base::Event<bool> OnPaused;

    void SubscribeUpdate(Base::Action callback) override { m_updateEvent.Subscribe(std::move(callback)); }
    void UnsubscribeUpdate(const Base::Action& callback) override { m_updateEvent.Unsubscribe(callback); }
    // Runs after the subscribers of the next update tick. When queued by an update subscriber or
    // by another update one-shot, it runs in the tick already under way, since the drain goes on
    // until the queue is empty.
    void ExecuteOnNextUpdate(Base::Action action) override { m_updateEvent.Enqueue(std::move(action)); }
    void SubscribeLateUpdate(Base::Action callback) override { m_lateUpdateEvent.Subscribe(std::move(callback)); }
    void UnsubscribeLateUpdate(const Base::Action& callback) override { m_lateUpdateEvent.Unsubscribe(callback); }
    void ExecuteOnNextLateUpdate(Base::Action action) override { m_lateUpdateEvent.Enqueue(std::move(action)); }
    void SubscribeFixedUpdate(Base::Action callback) override { m_fixedUpdateEvent.Subscribe(std::move(callback)); }
    void UnsubscribeFixedUpdate(const Base::Action& callback) override { m_fixedUpdateEvent.Unsubscribe(callback); }
    void ExecuteOnNextFixedUpdate(Base::Action action) override { m_fixedUpdateEvent.Enqueue(std::move(action)); }
    // This channel has no one-shot method, so the drain in its tick finds an empty queue.
    void SubscribeOnGUI(Base::Action callback) override { m_onGUIEvent.Subscribe(std::move(callback)); }
    void UnsubscribeOnGUI(const Base::Action& callback) override { m_onGUIEvent.Unsubscribe(callback); }

    Engine::Coroutine StartCoroutine(Base::Routine routine) override;
    void StopCoroutineObj(Engine::Coroutine handle) override;
    // The returned handle can be given to StopCoroutineObj to cancel the action while it is still
    // waiting.
    Engine::Coroutine WaitForSeconds(float seconds, Base::Action action) override;

    void AddOnPaused(Base::Delegate<void(bool)> handler) override { OnPaused.Add(std::move(handler)); }
    void RemoveOnPaused(const Base::Delegate<void(bool)>& handler) override { OnPaused.Remove(handler); }

    // Engine callbacks.
    void Update() override { m_updateEvent.Tick(); }
    void LateUpdate() override { m_lateUpdateEvent.Tick(); }
    void FixedUpdate() override { m_fixedUpdateEvent.Tick(); }
    void OnGUI() override { m_onGUIEvent.Tick(); }
    void OnApplicationPause(bool paused) override;
    // Drops every subscriber and queued action unrun; routines stop with the
    // component. OnPaused handlers stay.
    void OnDestroy() override;

private:
    // A callback subscribed to two of these is called by both and has to be unsubscribed from
    // each.
    CallbackChannel m_updateEvent;
    CallbackChannel m_onGUIEvent;
    CallbackChannel m_lateUpdateEvent;
    CallbackChannel m_fixedUpdateEvent;
};

}  // namespace Vitrel
