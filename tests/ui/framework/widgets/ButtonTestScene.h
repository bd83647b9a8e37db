#pragma once
// A running application with a canvas, the object pool and a pointer event
// system, and helpers that build button visual templates in code: each
// template records the selection states it is told and may show text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameContent.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "ui/framework/widgets/SuperButton.h"
#include "ui/framework/widgets/SuperButtonConfig.h"
#include "ui/framework/widgets/SuperButtonContentHandlers.h"
#include "ui/framework/widgets/SuperButtonVisual.h"

namespace ButtonTest {

using Corvane::UI::SuperButton;
using Corvane::UI::SuperButtonConfig;
using Corvane::UI::SuperButtonSelectionState;
using Corvane::UI::SuperButtonText;
using Corvane::UI::SuperButtonVisual;
using Engine::GameObject;
using Engine::RectTransform;
using State = SuperButtonSelectionState;

inline RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Every selection state a visual was told, with the type and whether it was immediate.
struct StateRecorder : Engine::Cloneable<StateRecorder, Corvane::UI::SuperButtonVisualHandler> {
    std::vector<std::tuple<State, int, bool>> calls;
    void OnSelectionStateChanged(State state, int type, bool immediate) override { calls.emplace_back(state, type, immediate); }
};

inline StateRecorder* Recorder(const Engine::Ref<SuperButtonVisual>& visual) {
    return visual ? visual->GetComponent<StateRecorder>() : nullptr;
}
inline Engine::Text* Label(const Engine::Ref<SuperButtonVisual>& visual) {
    return visual ? visual->GetComponent<Engine::Text>() : nullptr;
}

class ButtonScene : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameContent();
        Engine::Screen::SetNativeFacts(800, 600, 0.0f, {0, 0, 800, 600});
        GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
        pool = GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        GameObject* es = GameObject::Create("EventSystem");
        events = es->AddComponent<Engine::EventSystem>();
        input = es->AddComponent<Engine::StandaloneInputModule>()->input();
        config = std::make_shared<SuperButtonConfig>();
        Frames(1);
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        Engine::Screen::Reset();
    }

    // A visual template for the types in `mask`; with `withText` it shows
    // the button's text and so needs text content.
    SuperButtonVisual* MakeVisual(const std::string& name, int mask = -1, bool withText = false) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name);
        go->SetActive(false);
        auto* visual = go->AddComponent<SuperButtonVisual>();
        visual->m_buttonTypeMask = mask;
        go->AddComponent<StateRecorder>();
        if (withText) go->AddComponent<Corvane::UI::SuperButtonTextHandler>()->m_text = go->AddComponent<Engine::Text>();
        return visual;
    }
    void UseVisuals(std::vector<SuperButtonVisual*> visuals) {
        config->m_sortedVisuals.clear();
        for (SuperButtonVisual* v : visuals) config->m_sortedVisuals.emplace_back(v);
    }
    // A button at `r` with the config, built inactive and then enabled.
    template <typename B = SuperButton>
    B* MakeButton(const std::string& name, Engine::Rect r = {100, 100, 200, 60}) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, canvas->transform());
        Rt(go)->SetAnchorsAndOffsets({0, 0}, {0, 0}, r.position(), r.size(), {0, 0});
        go->SetActive(false);
        go->AddComponent<Engine::UI::Image>();
        B* button = go->AddComponent<B>();
        button->m_config = config;
        go->SetActive(true);
        return button;
    }

    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }

    Engine::Application app;
    Engine::Canvas* canvas = nullptr;
    Corvane::Core::ObjectPoolManager* pool = nullptr;
    Engine::EventSystem* events = nullptr;
    Engine::BaseInput* input = nullptr;
    std::shared_ptr<SuperButtonConfig> config;
};

}  // namespace ButtonTest
