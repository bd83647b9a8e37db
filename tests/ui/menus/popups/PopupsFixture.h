/*
 * Gives popup tests a working screen stack: a UI manager fed with the shipped UI data, over a real
 * time controller, input manager and play session. SetUp hands the manager and those three to the
 * shared actions context, so actions named in content work on the very objects a test inspects. A
 * test then opens screens with Push, reaches the top one's controller with Current and searches
 * the logs with Logged. The context is a loaded resource that refers to these objects by raw
 * pointer, so TearDown clears it before destroying them.
 */
#pragma once
// The shipped popups and dialogs on the game's screen stack (the shipped
// UI data), over the real time controller, input manager and play session
// behind the shared actions context.
#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/levels/GameplayProgression.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "gameplay/session/GameplaySessionController.h"
#include "input/InputManager.h"
#include "shell/frame/FrameEventsProvider.h"
#include "ui/menus/title/TitleFixture.h"
#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/framework/DummyUIManager.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIData.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace PopupsTest {

using namespace TitleTest;
using Vitrel::UI::Data::UIIdConverter;
using Vitrel::UI::Data::VitrelUIId;

class Popups : public TitleScene {
protected:
    // The assertions below only leave this function, so a derived SetUp has to check
    // HasFatalFailure before it uses the manager or the context.
    void SetUp() override {
        TitleScene::SetUp();
        UseShippedContent();
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        // The provider comes first because the time controller and input manager are built on it.
        // The input manager also needs the time controller, and the session takes all three.
        hub = GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        time = std::make_unique<Vitrel::Gameplay::TimeControllerTimeScale>(*hub);
        inputManager = std::make_unique<Vitrel::Input::InputManager>(*hub, *time, nullptr);
        session = std::make_unique<Vitrel::Gameplay::GameplaySessionController>(
            hub, inputManager.get(), time.get(), nullptr, &progression, nullptr, &sounds, nullptr, nullptr);
        auto data = Engine::Resources::Load<Vitrel::UI::Data::UIData>("UI/Data/UIData");
        ASSERT_NE(data, nullptr) << log->Text();
        manager = std::make_shared<Vitrel::UI::DummyUIManager>(inputManager.get(), nullptr, nullptr, services);
        manager->Init(std::shared_ptr<Mirel::UI::Data::IUIData>(data), canvas->transform());
        actions = Engine::Resources::Load<Vitrel::UI::Actions::UIActionsContext>("UI/ActionsContext");
        ASSERT_NE(actions, nullptr);
        actions->SetManager(manager.get());
        actions->SetInputManager(inputManager.get());
        actions->SetTimeController(time.get());
        actions->SetGameplaySessionController(session.get());
    }
    void TearDown() override {
        // The context is null when SetUp stopped before loading it. Otherwise its pointers are
        // cleared here, because the fixture's shared pointer keeps it alive after the objects
        // below are gone.
        if (actions) {
            actions->SetManager(nullptr);
            actions->SetInputManager(nullptr);
            actions->SetTimeController(nullptr);
            actions->SetGameplaySessionController(nullptr);
        }
        Engine::Resources::UnloadAll();
        // Destruction runs in reverse order of creation, so nothing outlives an object it was
        // constructed with.
        manager.reset();
        session.reset();
        inputManager.reset();
        time.reset();
        TitleScene::TearDown();
    }

    // Pushes `id` with the given content as the stack pushes it.
    void Push(VitrelUIId id, std::shared_ptr<Vitrel::UI::Data::Content::UIContentData> screenContent,
              Mirel::UI::Data::ModalType modal = Mirel::UI::Data::ModalType::NonModal) {
        manager->Push(UIIdConverter::ToId(id), std::make_shared<Vitrel::UI::Data::UIViewData>(screenContent, modal));
    }
    template <typename T>
    T* Current() const {
        // The result is null when the top screen's controller is of another type, so callers check
        // it before use. The stack keeps ownership of the controller.
        return dynamic_cast<T*>(manager->GetCurrentUi().Controller);
    }
    template <typename T>
    std::shared_ptr<T> Load(const std::string& path) {
        auto asset = Engine::Resources::Load<T>(path);
        // A failed load is recorded but does not stop the test, and the caller receives null.
        EXPECT_NE(asset, nullptr) << path << ": " << log->Text();
        return asset;
    }
    // Matches part of a line, first in the lines the fixture collected and then in the engine's
    // own log, so a message counts wherever it was written.
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return EngineLogHas(text);
    }

    Vitrel::FrameEventsProvider* hub = nullptr;
    std::unique_ptr<Vitrel::Gameplay::TimeControllerTimeScale> time;
    std::unique_ptr<Vitrel::Input::InputManager> inputManager;
    Vitrel::Gameplay::GameplayProgression progression;
    std::unique_ptr<Vitrel::Gameplay::GameplaySessionController> session;
    std::shared_ptr<Vitrel::UI::DummyUIManager> manager;
    std::shared_ptr<Vitrel::UI::Actions::UIActionsContext> actions;
};

}  // namespace PopupsTest
