/*
 * Builds a small UI scene for the tutorial view tests: a canvas, tagged targets on it, and the
 * darkenator, arrow and controller views. The helpers that make components share one pattern: the
 * object is switched off, given its component and fields, and then switched on, so the component
 * wakes with its fields filled. They hang their objects on the canvas that SetUp creates, except
 * the view controller, which stands alone and takes the views made before it. Positions count from
 * the bottom-left corner, so tests can work out expected places by plain addition.
 */
#pragma once
// A 1280 x 720 overlay canvas built in code, with tagged targets laid out
// from its bottom-left corner, and the library's views over it.
#include <gtest/gtest.h>

#include <string>

#include "TutorialFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIContent.h"
#include "ui/screens/tutorial/TutorialArrow.h"
#include "ui/screens/tutorial/TutorialArrowController.h"
#include "ui/screens/tutorial/TutorialDarkenator.h"
#include "ui/screens/tutorial/TutorialTarget.h"
#include "ui/screens/tutorial/TutorialContentTypes.h"
#include "ui/screens/tutorial/TutorialViewController.h"

namespace Corvane::Tutorial::Test {

class ViewsTest : public RunnerTest {
protected:
    void SetUp() override {
        // Copies of views re-point their fields into the copy through their
        // registered content fields, as in the game.
        Engine::UI::RegisterUIContent();
        Vitrel::Tutorial::RegisterTutorialContentTypes();
        // The screen facts are set before the canvas is made and its first frame is run, so it is
        // laid out at this size from the start.
        Engine::Screen::SetNativeFacts(1280, 720, 160.0f, {0, 0, 1280, 720});
        canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        Frames();
    }
    // The screen facts are static and would otherwise carry over into the next test.
    void TearDown() override { Engine::Screen::Reset(); }

    // Gives null when the component's object has a plain transform, so it is meant for objects
    // made through Child().
    static Engine::RectTransform* Rect(Engine::Component* c) { return dynamic_cast<Engine::RectTransform*>(c->transform()); }

    // With both anchors and the pivot at zero, the position is the bottom-left corner within the
    // parent and the size delta is the size itself: {100, 200} with {80, 40} covers x 100 to 180
    // and y 200 to 240.
    Engine::RectTransform* Child(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                                 Engine::Vector2 size) {
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
        auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    // Made inactive, set up, then enabled, as a scene object wakes.
    TutorialTarget* Target(const std::string& tag, bool array, Engine::Vector2 position, Engine::Vector2 size = {80, 40},
                           TargetShape shape = TargetShape::Box) {
        Engine::RectTransform* rect = Child(tag, canvas->transform(), position, size);
        // A target registers under its tag when it is enabled, so tag, array flag and shape must
        // be in place before the object is switched on again.
        rect->gameObject()->SetActive(false);
        auto* target = rect->gameObject()->AddComponent<TutorialTarget>();
        target->m_targetTag = tag;
        target->m_isArrayElement = array;
        target->m_shape = shape;
        rect->gameObject()->SetActive(true);
        return target;
    }

    // The holes start with no size at the corner of the dim, since placing them is the
    // darkenator's work under test.
    TutorialDarkenator* MakeDarkenator() {
        Engine::RectTransform* dim = Child("Dim", canvas->transform(), {0, 0}, {1280, 720});
        dim->gameObject()->SetActive(false);
        auto* darkenator = dim->gameObject()->AddComponent<TutorialDarkenator>();
        darkenator->m_colourGroup = dim->gameObject()->AddComponent<Engine::CanvasGroup>();
        darkenator->m_darkenatorBoxHole = Child("BoxHole", dim, {}, {}) ->gameObject();
        darkenator->m_darkenatorCircleHole = Child("CircleHole", dim, {}, {})->gameObject();
        darkenator->m_darkenatorBoxHole2 = Child("BoxHole2", dim, {}, {})->gameObject();
        dim->gameObject()->SetActive(true);
        return darkenator;
    }

    // The arrow is a child of the controller's object and serves as the template for further
    // arrows. Its two pictures are separate children, so a test can tell which way it points.
    TutorialArrowController* MakeArrows() {
        Engine::RectTransform* root = Child("Arrows", canvas->transform(), {0, 0}, {1280, 720});
        root->gameObject()->SetActive(false);
        Engine::RectTransform* arrowRect = Child("Arrow", root, {}, {});
        auto* arrow = arrowRect->gameObject()->AddComponent<TutorialArrow>();
        arrow->m_downArrow = Child("Down", arrowRect, {}, {10, 10})->gameObject();
        arrow->m_upArrow = Child("Up", arrowRect, {}, {10, 10})->gameObject();
        auto* arrows = root->gameObject()->AddComponent<TutorialArrowController>();
        arrows->m_highlightTemplate = arrow;
        root->gameObject()->SetActive(true);
        return arrows;
    }

    // Waking the controller hides the views it is given, so a test that wants something visible
    // has to show it after this call.
    TutorialViewController* MakeViews(TutorialDarkenator* darkenator, TutorialArrowController* arrows) {
        auto* go = Engine::GameObject::Create("Views");
        go->SetActive(false);
        auto* views = go->AddComponent<TutorialViewController>();
        views->m_darkenator = darkenator;
        views->m_arrows = arrows;
        go->SetActive(true);
        return views;
    }

    // Null until SetUp has run, so the helpers that place objects on it cannot be used before
    // then.
    Engine::Canvas* canvas = nullptr;
};

}  // namespace Corvane::Tutorial::Test
