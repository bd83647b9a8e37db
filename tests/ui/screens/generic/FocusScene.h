/*
 * Gives focus tests a place to lay out widgets in code and read back what the event system
 * selected. A test adds rectangles, widgets and groups under rootObject, then calls Activate, and
 * from there on uses Selected and errors. The order matters: a widget added after Activate comes
 * too late for a group that has already collected its members.
 */
#pragma once
// A canvas with an event system and an inactive root to build focus groups
// under: members are collected when a group wakes, which happens for every
// group at once when the root is activated.
#include <string>
#include <vector>

#include "engine/runtime/Debug.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITestScene.h"
#include "ui/screens/generic/SelectableWidget.h"
#include "ui/screens/generic/SelectionGroupHandler.h"

namespace FocusTest {

using Engine::GameObject;
using Vitrel::UI::NavigationMode;
using Vitrel::UI::SelectableWidget;
using Vitrel::UI::SelectionGroupHandler;

class FocusScene : public UITest::UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        GameObject* es = GameObject::Create("EventSystem");
        system = es->AddComponent<Engine::EventSystem>();
        rootObject = UITest::MakeRect("Root", root(), {0, 0, 800, 600});
        rootObject->SetActive(false);
        Engine::Debug::AddLogMessageHandler(logHandler);
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be removed before the fixture goes away.
        Engine::Debug::RemoveLogMessageHandler(logHandler);
        UIScene::TearDown();
    }

    GameObject* Rect(const std::string& name, Engine::Transform* parent, Engine::Rect r) {
        return UITest::MakeRect(name, parent, r);
    }
    SelectableWidget* Widget(const std::string& name, Engine::Transform* parent, Engine::Rect r,
                             NavigationMode mode = NavigationMode::Automatic, bool wrap = false) {
        auto* w = Rect(name, parent, r)->AddComponent<SelectableWidget>();
        w->m_navigation.Mode = mode;
        w->m_navigation.WrapAround = wrap;
        // The action takes the object's name, so a test can tell from the action which widget it
        // came from.
        w->m_submitAction = name;
        return w;
    }
    void Activate() { rootObject->SetActive(true); }
    GameObject* Selected() const { return system->currentSelectedGameObject(); }

    Engine::EventSystem* system = nullptr;
    GameObject* rootObject = nullptr;
    std::vector<std::string> errors;
    // Keeps errors and drops warnings and plain messages, so an empty list does not mean a silent
    // log.
    Engine::Debug::LogHandler logHandler{[this](const std::string& text, const std::string&, Engine::LogType type) {
        if (type == Engine::LogType::Error) errors.push_back(text);
    }};
};

}  // namespace FocusTest
