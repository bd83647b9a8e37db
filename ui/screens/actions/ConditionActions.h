#pragma once
// Branches of the authored lists: one of two nested lists runs by a
// condition (first boot, a world running, co-op pairing), or a nested list
// runs as a group. Nested lists run in order, each entry without item data.
#include <memory>

#include "ui/screens/data/ActionLists.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

// The first-play tutorial not yet done (or no tutorial runner): the
// first-boot list; otherwise the other one.
class IfFirstBootAction final : public AbstractUIAction {
public:
    static constexpr const char* FirstPlayTutorial = "FirstTimePlayWave06";

    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();

    Data::ActionList FirstBootActions;
    Data::ActionList OtherwiseActions;
};

// A world running in the play session: the gameplay list only.
class IfDuringGameplay final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();

    Data::ActionList DuringGameplayActions;
    Data::ActionList OtherwiseActions;
};

// Asks the input service to pair a second player whatever the platform
// gate says, runs the success or cancel list, then answers the gate.
class ReconnectCoopAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();

    Data::ActionList OnSuccessActions;
    Data::ActionList OnCancelActions;
};

// Its item-data Do is the gate alone; the parameterless Do runs the list
// ungated for code that wants the reconnection steps.
class ReconnectCoopControllersAction final : public AbstractUIAction {
public:
    using AbstractUIAction::Do;
    void Do();
    static void RegisterContentType();

    Data::ActionList m_actions;
};

class OnControllerDisconnectLaunchPopupAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();

    Data::ActionList m_actions;
};

}  // namespace Vitrel::UI::Actions
