/*
 * Supplies the subscription half of IScoreAccumulator, leaving the scoring methods to derived
 * classes. Handlers added through ScoreControllerFacade are forwarded to these events, so an
 * accumulator reaches its listeners directly when it raises one.
 */
#pragma once
// The five score events every accumulator keeps, with their add and remove
// pairs; an accumulator raises them as it scores.
#include "base/Event.h"
#include "gameplay/levels/ScoreControllerFacade.h"

namespace Vitrel::Gameplay {

// Still abstract: a derived accumulator has to implement scoring, readings and Destroy, as
// ScoreAccumulatorNullObject does with empty bodies.
class ScoreAccumulatorEvents : public ScoreControllerFacade::IScoreAccumulator {
public:
    // The handler is taken by value and moved into the event, so a caller that passes a temporary
    // pays for no extra copy.
    void AddModifierChanged(IScoreController::ModifierChangedHandler handler) override {
        ModifierChanged.Add(std::move(handler));
    }
    // Removal needs a handler that matches the one added, so a subscriber must keep it or be able
    // to build an equal one.
    void RemoveModifierChanged(const IScoreController::ModifierChangedHandler& handler) override {
        ModifierChanged.Remove(handler);
    }
    void AddScoreChanged(IScoreController::ScoreChangedHandler handler) override {
        ScoreChanged.Add(std::move(handler));
    }
    void RemoveScoreChanged(const IScoreController::ScoreChangedHandler& handler) override {
        ScoreChanged.Remove(handler);
    }
    void AddComboScoreAdded(IScoreController::ComboScoreAddedHandler handler) override {
        ComboScoreAdded.Add(std::move(handler));
    }
    void RemoveComboScoreAdded(const IScoreController::ComboScoreAddedHandler& handler) override {
        ComboScoreAdded.Remove(handler);
    }
    void AddComboEnded(IScoreController::ComboEndedHandler handler) override { ComboEnded.Add(std::move(handler)); }
    void RemoveComboEnded(const IScoreController::ComboEndedHandler& handler) override {
        ComboEnded.Remove(handler);
    }
    void AddTotalScoreChanged(IScoreController::TotalScoreChangedHandler handler) override {
        TotalScoreChanged.Add(std::move(handler));
    }
    void RemoveTotalScoreChanged(const IScoreController::TotalScoreChangedHandler& handler) override {
        TotalScoreChanged.Remove(handler);
    }

protected:
    // Protected, so outside code can subscribe through the pairs above but only derived classes
    // can raise the events.
    Base::Event<float> ModifierChanged;
    Base::Event<int, int64_t> ScoreChanged;
    Base::Event<int, int64_t> ComboScoreAdded;
    Base::Event<int> ComboEnded;
    Base::Event<int64_t> TotalScoreChanged;
};

}  // namespace Vitrel::Gameplay
