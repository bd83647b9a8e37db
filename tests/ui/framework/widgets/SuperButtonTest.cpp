/*
 * Checks how a SuperButton turns its configured visual templates into live instances and keeps
 * them up to date. A test sets the templates with UseVisuals, makes a button, changes its content,
 * type or state, and then lets Frames or ForceVisualUpdate carry the change out. Results are read
 * from ActiveVisualInstances, whose slots follow the order of the templates, and from the calls a
 * StateRecorder on an instance has collected. Comparing the number of recorded calls before and
 * after a change tells a rebuild from a plain update. The last tests cover templates that cannot
 * be spawned and the return of instances to the pool.
 */
#include <gtest/gtest.h>

#include "ButtonTestScene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventData.h"
#include "ui/framework/widgets/SuperButtonContent.h"

namespace ButtonTest {
namespace {

using Corvane::UI::SuperButtonImage;
using Corvane::UI::SuperButtonType;

using ButtonVisuals = ButtonScene;

// The steps form one continuous session: each starts from the state the one before it left behind,
// so they cannot be reordered freely. For example, Selected is reached only because the button was
// pressed two steps earlier.
TEST_F(ButtonVisuals, SelectableStatesBecomeFlagsThatReachEveryVisual) {
    UseVisuals({MakeVisual("Background")});
    SuperButton* button = MakeButton("Play");
    Frames(1);
    StateRecorder* recorder = Recorder(button->ActiveVisualInstances().at(0));
    ASSERT_NE(recorder, nullptr);
    Engine::PointerEventData pointer(events);

    struct Step {
        const char* what;
        std::function<void()> act;
        State expected;
    };
    const std::vector<Step> steps = {
        {"enabled", [] {}, State::Normal},
        {"pointer inside", [&] { button->OnPointerEnter(pointer); }, State::Highlighted},
        {"pointer down", [&] { button->OnPointerDown(pointer); }, State::Pressed},
        // A press selects the button.
        {"pointer up and out", [&] { button->OnPointerUp(pointer); button->OnPointerExit(pointer); }, State::Selected},
        {"deselected", [&] { events->SetSelectedGameObject(nullptr); }, State::Normal},
        {"not interactable", [&] { button->SetInteractable(false); }, State::Disabled},
    };
    for (const Step& step : steps) {
        step.act();
        Frames(1);
        ASSERT_FALSE(recorder->calls.empty()) << step.what;
        // Only the latest call is compared, so a step may send more than one state as long as it
        // ends on the expected one.
        EXPECT_EQ(std::get<0>(recorder->calls.back()), step.expected) << step.what;
        EXPECT_EQ(std::get<1>(recorder->calls.back()), SuperButtonType::Default) << step.what;
    }
    // The numbers are pinned because each state is a bit of its own and states can be combined:
    // Normal with ToggleOn is 1 + 32 = 33, which no single state equals.
    EXPECT_EQ(static_cast<int>(State::Normal), 1);
    EXPECT_EQ(static_cast<int>(State::Highlighted), 2);
    EXPECT_EQ(static_cast<int>(State::Pressed), 4);
    EXPECT_EQ(static_cast<int>(State::Selected), 8);
    EXPECT_EQ(static_cast<int>(State::Disabled), 16);
    EXPECT_EQ(static_cast<int>(State::ToggleOn), 32);
}

TEST_F(ButtonVisuals, VisualsComeFirstAmongTheChildrenInConfigOrder) {
    UseVisuals({MakeVisual("Background"), nullptr, MakeVisual("Frame")});
    SuperButton* button = MakeButton("Play");
    // The child is attached before the visual pass is forced, so the visuals have to be placed
    // ahead of it and not simply appended.
    GameObject::CreateWith<RectTransform>("Authored child", button->transform());
    button->ForceVisualUpdate();
    const auto& visuals = button->ActiveVisualInstances();
    ASSERT_EQ(visuals.size(), 3u);
    ASSERT_TRUE(visuals[0] && visuals[2]);
    EXPECT_FALSE(visuals[1]);  // the empty entry's slot stays empty
    EXPECT_EQ(button->transform()->GetChild(0), visuals[0]->transform());
    // Slot numbers and child positions drift apart after an empty entry: slot 2 is child 1 here,
    // because slot 1 contributes no child.
    EXPECT_EQ(button->transform()->GetChild(1), visuals[2]->transform());
    EXPECT_EQ(button->transform()->GetChild(2)->gameObject()->name(), "Authored child");
}

TEST_F(ButtonVisuals, TwoTextsQueuedInOneFrameShowTheSecondWithoutARebuild) {
    // The second argument is a mask of button types, and -1 has all its bits set, so the label
    // serves whatever type the button has. The true makes it depend on a text being present.
    UseVisuals({MakeVisual("Label", -1, true)});
    SuperButton* button = MakeButton("Play");
    button->SetContent(std::make_shared<SuperButtonText>("Play"));
    Frames(1);  // a new content type: the label is chosen
    const Engine::Ref<SuperButtonVisual> label = button->ActiveVisualInstances().at(0);
    ASSERT_TRUE(label);
    ASSERT_EQ(Label(label)->text(), "Play");
    // Taken after the label has settled, so any state sent from here on must come from the two
    // texts below.
    const size_t statesBefore = Recorder(label)->calls.size();

    button->SetContent(std::make_shared<SuperButtonText>("Continue"));
    button->SetContent(std::make_shared<SuperButtonText>("Resume"));
    EXPECT_EQ(Label(label)->text(), "Play");  // nothing before the pass
    Frames(1);
    EXPECT_EQ(Label(label)->text(), "Resume");
    // Being the same instance shows that the label was updated in place and not swapped for
    // another one from the pool.
    EXPECT_EQ(button->ActiveVisualInstances().at(0).get(), label.get());
    // A second content of the same type replaces the first in the list and is not added beside it.
    ASSERT_EQ(button->m_contents.size(), 1u);
    // A rebuild would have sent the state again.
    EXPECT_EQ(Recorder(label)->calls.size(), statesBefore);
}

TEST_F(ButtonVisuals, ATypeNoTemplateServesLeavesNoVisuals) {
    // The masks do not overlap, so a type fills at most one slot: Default the first, CTA the
    // second, and Social neither.
    UseVisuals({MakeVisual("Plain", SuperButtonType::MaskBit(SuperButtonType::Default)),
                MakeVisual("Glow", SuperButtonType::MaskBit(SuperButtonType::CTA))});
    SuperButton* button = MakeButton("Play");
    Frames(1);
    EXPECT_TRUE(button->ActiveVisualInstances()[0]);
    EXPECT_FALSE(button->ActiveVisualInstances()[1]);

    // A type change keeps a template's instance where it still serves and hands the rest back.
    button->SetType(SuperButtonType::CTA);
    Frames(1);
    EXPECT_FALSE(button->ActiveVisualInstances()[0]);
    EXPECT_TRUE(button->ActiveVisualInstances()[1]);

    button->SetType(SuperButtonType::Social);
    Frames(1);
    for (const auto& visual : button->ActiveVisualInstances()) EXPECT_FALSE(visual);
    // Instances that no longer serve have left the button's hierarchy altogether; they are not
    // just hidden under it.
    EXPECT_EQ(button->transform()->childCount(), 0);
}

TEST_F(ButtonVisuals, ClearingContentRebuildsOnlyWhenThereWasSome) {
    UseVisuals({MakeVisual("Background"), MakeVisual("Label", -1, true)});
    SuperButton* button = MakeButton("Play");
    Frames(1);
    ASSERT_TRUE(button->ActiveVisualInstances()[0]);
    EXPECT_FALSE(button->ActiveVisualInstances()[1]);  // needs a text
    // A rebuild sends the state again; the background counts what it is sent.
    StateRecorder* background = Recorder(button->ActiveVisualInstances()[0]);
    // All later counts are relative to this one: the empty clear leaves it unchanged, the first
    // text makes it one more, and the double clear makes it two more in total.
    const size_t sent = background->calls.size();

    // Nothing to clear: no rebuild.
    button->ClearContent();
    Frames(1);
    EXPECT_EQ(background->calls.size(), sent);

    button->SetContent(std::make_shared<SuperButtonText>("Play"));
    Frames(1);
    ASSERT_TRUE(button->ActiveVisualInstances()[1]);
    EXPECT_EQ(background->calls.size(), sent + 1);  // a new content type: rebuilt

    // Cleared, the label that needs content goes; one rebuild however often it is cleared.
    button->ClearContent();
    button->ClearContent();
    Frames(1);
    EXPECT_FALSE(button->ActiveVisualInstances()[1]);
    EXPECT_TRUE(button->m_contents.empty());
    EXPECT_EQ(background->calls.size(), sent + 2);
}

TEST_F(ButtonVisuals, AnImageContentBecomesTheOverrideSprite) {
    SuperButtonVisual* icon = MakeVisual("Icon");
    // The image is wired up on the template, but the check at the end reads the spawned instance,
    // so the sprite has to arrive at the instance's own Image.
    icon->gameObject()->AddComponent<Corvane::UI::SuperButtonImageHandler>()->m_image =
        icon->gameObject()->AddComponent<Engine::UI::Image>();
    UseVisuals({icon});
    SuperButton* button = MakeButton("Play");
    // A sprite without a texture will do, because nothing is drawn and only the identity of the
    // sprite is compared.
    auto sprite = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 12, 12));
    button->SetContent(std::make_shared<SuperButtonImage>(sprite));
    Frames(1);
    ASSERT_TRUE(button->ActiveVisualInstances()[0]);
    EXPECT_EQ(button->ActiveVisualInstances()[0]->GetComponent<Engine::UI::Image>()->overrideSprite(), sprite);
}

TEST_F(ButtonVisuals, UnsetContentDropsOneTypeAndRebuilds) {
    UseVisuals({MakeVisual("Label", -1, true), MakeVisual("Background")});
    SuperButton* button = MakeButton("Play");
    button->SetContent(std::make_shared<SuperButtonText>("Play"));
    // An image content counts as content even when its sprite is null, so the list holds two
    // entries after the pass.
    button->SetContent(std::make_shared<SuperButtonImage>(nullptr));
    Frames(1);
    ASSERT_EQ(button->m_contents.size(), 2u);
    EXPECT_TRUE(button->ActiveVisualInstances()[0]);
    // The type to drop is named by the template argument, so no pointer to the content is needed.
    button->UnsetContent<SuperButtonText>();
    Frames(1);
    ASSERT_EQ(button->m_contents.size(), 1u);
    // The cast shows that the surviving entry is the image, which the size check alone could not
    // tell.
    EXPECT_NE(dynamic_cast<SuperButtonImage*>(button->m_contents[0].get()), nullptr);
    EXPECT_FALSE(button->ActiveVisualInstances()[0]);
    EXPECT_TRUE(button->ActiveVisualInstances()[1]);
}

TEST_F(ButtonVisuals, TheFirstStateAfterEnablingIsImmediateAndSentOnce) {
    UseVisuals({MakeVisual("Background")});
    SuperButton* button = MakeButton("Play");
    button->ForceVisualUpdate();
    StateRecorder* recorder = Recorder(button->ActiveVisualInstances().at(0));
    ASSERT_EQ(recorder->calls.size(), 1u);
    // The tuple holds the state, the button type and whether the visual should change at once
    // without animating.
    EXPECT_EQ(recorder->calls[0], std::make_tuple(State::Normal, 0, true));
    Frames(1);
    // Another frame with nothing changed sends nothing, so a visual is not told the same state
    // twice.
    EXPECT_EQ(recorder->calls.size(), 1u);

    // Later changes animate.
    button->SetInteractable(false);
    Frames(1);
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(recorder->calls[1], std::make_tuple(State::Disabled, 0, false));

    // Disabled and enabled again: the visual is reused and told at once.
    const Engine::Ref<SuperButtonVisual> before = button->ActiveVisualInstances()[0];
    // Both switches happen before a frame runs. The Disabled state survives them, but it is sent
    // again, this time with the immediate flag set.
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(button->ActiveVisualInstances()[0].get(), before.get());
    EXPECT_EQ(recorder->calls.back(), std::make_tuple(State::Disabled, 0, true));
}

TEST_F(ButtonVisuals, ATemplateThePoolCannotSpawnLeavesItsSlotEmpty) {
    SuperButtonVisual* unscoped = MakeVisual("Unscoped");
    unscoped->m_poolScopeID = 7;  // a scope nobody pushed
    UseVisuals({unscoped, MakeVisual("Background")});
    SuperButton* button = MakeButton("Play");
    Frames(1);
    // The failed spawn does not stop the rest of the list. The background keeps slot 1, yet it
    // becomes child 0 because the empty slot adds nothing to the hierarchy.
    EXPECT_FALSE(button->ActiveVisualInstances()[0]);
    ASSERT_TRUE(button->ActiveVisualInstances()[1]);
    EXPECT_EQ(button->transform()->GetChild(0), button->ActiveVisualInstances()[1]->transform());
}

TEST_F(ButtonVisuals, VisualsGoBackToThePoolWhenTheButtonAloneIsDestroyed) {
    SuperButtonVisual* background = MakeVisual("Background");
    UseVisuals({background});
    SuperButton* first = MakeButton("First");
    Frames(1);
    const Engine::Ref<SuperButtonVisual> spawned = first->ActiveVisualInstances()[0];
    ASSERT_TRUE(spawned);
    // This destroys the button component alone and leaves its game object in place, so the visual
    // is not taken down with a parent and has to be handed back.
    Engine::Object::DestroyImmediate(first);
    // The reference turns false once its object is destroyed, so a true here means the instance
    // lives on, inactive and parented to the pool.
    ASSERT_TRUE(spawned);
    EXPECT_FALSE(spawned->gameObject()->activeSelf());
    EXPECT_EQ(spawned->transform()->parent(), pool->transform());

    // The next button gets the pooled one; destroying its whole object takes the visual with it.
    SuperButton* second = MakeButton("Second");
    Frames(1);
    EXPECT_EQ(second->ActiveVisualInstances()[0].get(), spawned.get());
    // Now the visual is still a child of the object being destroyed, so it goes too and the
    // reference ends up empty.
    Engine::Object::DestroyImmediate(second->gameObject());
    Frames(1);
    EXPECT_FALSE(spawned);
}

}  // namespace
}  // namespace ButtonTest
