// Sliders and scroll bars: values kept in range, fill and handle placed by
// the value, move steps, and the notifications they raise.
#include <gtest/gtest.h>

#include <vector>

#include "UIContentTestSupport.h"
#include "UITestScene.h"
#include "engine/content/Template.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

namespace UITest {
namespace {

using Engine::AxisDirection;
using Engine::MoveDirection;
using Engine::Scrollbar;
using Engine::Slider;
using Engine::Vector2;

// Fixture with a slider whose fill and handle each sit in an area of their own, 200 units long.
// Every value the slider announces is appended to changes, so a test can check both how many
// events were raised and what they carried.
class Sliders : public UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        Rt(canvasObject)->SetSizeDelta({800, 600});
        Engine::GameObject* go = MakeRect("slider", root(), {0, 0, 200, 20});
        Engine::GameObject* fillArea = MakeRect("fill area", go->transform(), {0, 0, 200, 20});
        fill = Rt(MakeRect("fill", fillArea->transform(), {0, 0, 0, 20}));
        Engine::GameObject* handleArea = MakeRect("handle area", go->transform(), {0, 0, 200, 20});
        handle = Rt(MakeRect("handle", handleArea->transform(), {0, 0, 10, 20}));
        slider = go->AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged().Add([this](float v) { changes.push_back(v); });
        Frames();
    }
    // Calls OnMove directly with event data that has no event system, so a test can step a control
    // without selecting it first.
    void Move(Engine::Selectable& target, MoveDirection dir) {
        Engine::AxisEventData e(nullptr);
        e.moveDir = dir;
        target.OnMove(e);
    }

    Slider* slider = nullptr;
    Engine::RectTransform* fill = nullptr;
    Engine::RectTransform* handle = nullptr;
    std::vector<float> changes;
};

// One range and one input. min may be larger than max, which gives a reversed range.
struct RangeCase {
    float min, max;
    bool whole;
    float input, expected;
};

TEST_F(Sliders, KeepTheValueInItsRange) {
    const RangeCase cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2, 1},     {0, 1, false, -3, 0},   {0, 10, true, 3.4f, 3},
        {0, 10, true, 3.6f, 4},      {5, 10, false, 0, 5},    {10, 0, false, 4, 4},   {10, 0, false, 12, 10},
        {0, 1, false, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.input);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.input);
        EXPECT_EQ(slider->value(), c.expected);
    }
}

// Of the five calls two raise events. The second 0.5 changes nothing, 0.75 is stored silently, and
// setting 0.75 again then equals the stored value. The final 2.0 is clamped first, so the event
// carries 1.0 and not the input.
TEST_F(Sliders, RaiseOneEventPerChangeAndNoneWithoutNotify) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValueWithoutNotify(0.75f);
    slider->SetValue(0.75f);
    slider->SetValue(2.0f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(slider->value(), 1.0f);
}

// Reversed directions measure from the far end: RightToLeft at 0.25 fills from 0.75 to 1 and puts
// the handle at 1 - 0.25 = 0.75.
TEST_F(Sliders, PlaceFillAndHandleAlongTheirDirection) {
    const struct {
        AxisDirection direction;
        float value;
        Vector2 fillMin, fillMax, handleAt;
    } cases[] = {
        {AxisDirection::LeftToRight, 0.25f, {0, 0}, {0.25f, 1}, {0.25f, 0}},
        {AxisDirection::RightToLeft, 0.25f, {0.75f, 0}, {1, 1}, {0.75f, 0}},
        {AxisDirection::BottomToTop, 0.6f, {0, 0}, {0, 0.6f}, {0, 0.6f}},
        {AxisDirection::TopToBottom, 0.6f, {0, 0.4f}, {0, 1}, {0, 0.4f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        slider->SetDirection(c.direction);
        slider->SetValue(c.value);
        // The fill and handle positions are compared along the slider's own axis only; the other
        // coordinate in the table is not checked.
        const int axis = Engine::AxisControl::Axis(c.direction);
        EXPECT_NEAR(Engine::AxisControl::At(fill->anchorMin(), axis), Engine::AxisControl::At(c.fillMin, axis), 1e-5f);
        EXPECT_NEAR(Engine::AxisControl::At(fill->anchorMax(), axis), Engine::AxisControl::At(c.fillMax, axis), 1e-5f);
        EXPECT_NEAR(Engine::AxisControl::At(handle->anchorMin(), axis), Engine::AxisControl::At(c.handleAt, axis),
                    1e-5f);
        // Both anchors meet in one point, so the handle does not stretch with its area and its
        // width comes from sizeDelta alone.
        EXPECT_EQ(handle->anchorMin(), handle->anchorMax());
        // The handle keeps its authored width.
        EXPECT_EQ(handle->sizeDelta().x, 10.0f);
    }
}

TEST_F(Sliders, MovesAlongTheAxisStepTheValueAndOthersNavigate) {
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(5);
    changes.clear();
    Move(*slider, MoveDirection::Right);
    Move(*slider, MoveDirection::Right);
    Move(*slider, MoveDirection::Left);
    // With whole numbers on, a step is 1: from 5 to 6, to 7 and back to 6.
    EXPECT_EQ(changes, (std::vector<float>{6, 7, 6}));
    // Left belongs to the slider's axis, so no neighbour is offered there; a left move changes the
    // value and does not leave the slider.
    EXPECT_EQ(slider->FindSelectableOnLeft(), nullptr);
    // Up and down are not its axis: they leave the value alone.
    Engine::Selectable* above = MakeRect("above", root(), {0, 100, 200, 20})->AddComponent<Engine::Selectable>();
    Frames();
    EXPECT_EQ(slider->FindSelectableOnUp(), above);
    Move(*slider, MoveDirection::Up);
    EXPECT_EQ(changes.size(), 3u);
    // A float slider steps a tenth of its range; at an end it stays without an event.
    slider->SetWholeNumbers(false);
    slider->SetValue(10);
    // Going from 6 to 10 raised an event of its own, which must not count below.
    changes.clear();
    Move(*slider, MoveDirection::Right);
    Move(*slider, MoveDirection::Left);
    // The move right from 10 is clamped back to 10 and stays silent. The move left takes off 10 /
    // 10 = 1, which leaves 9 as the only event.
    EXPECT_EQ(changes, (std::vector<float>{9}));
    slider->SetInteractable(false);
    Move(*slider, MoveDirection::Left);
    // The count is still 1, so a slider that is not interactable ignores moves along its axis.
    EXPECT_EQ(changes.size(), 1u);
}

// Adds a vertical scroll bar next to the slider of the base fixture. It records into a list of its
// own, so events from the two controls never mix.
class Scrollbars : public Sliders {
protected:
    void SetUp() override {
        // The base has to run first, since it prepares the canvas that root() hangs the bar on.
        Sliders::SetUp();
        Engine::GameObject* go = MakeRect("bar", root(), {300, 0, 20, 200});
        Engine::GameObject* area = MakeRect("area", go->transform(), {0, 0, 20, 200});
        barHandle = Rt(MakeRect("handle", area->transform(), {0, 0, 20, 20}));
        bar = go->AddComponent<Scrollbar>();
        bar->SetDirection(AxisDirection::BottomToTop);
        bar->SetHandleRect(barHandle);
        bar->onValueChanged().Add([this](float v) { barChanges.push_back(v); });
        Frames();
    }
    Scrollbar* bar = nullptr;
    Engine::RectTransform* barHandle = nullptr;
    std::vector<float> barChanges;
};

// The free room is 1 - size and the value says how much of it lies before the handle: size 0.5 at
// value 0.5 starts at 0.5 * 0.5 = 0.25 and ends at 0.75. TopToBottom mirrors this, so value 0
// gives 0.75 to 1. A size of 3 is cut to 1 and fills the whole bar.
TEST_F(Scrollbars, TheHandleSpansItsSizeAtItsValue) {
    const struct {
        AxisDirection direction;
        float size, value, from, to;
    } cases[] = {
        {AxisDirection::BottomToTop, 0.25f, 0, 0, 0.25f},
        {AxisDirection::BottomToTop, 0.25f, 1, 0.75f, 1},
        {AxisDirection::BottomToTop, 0.5f, 0.5f, 0.25f, 0.75f},
        {AxisDirection::TopToBottom, 0.25f, 0, 0.75f, 1},
        {AxisDirection::BottomToTop, 3.0f, 0.5f, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " at " << c.value);
        bar->SetDirection(c.direction);
        bar->SetSize(c.size);
        bar->SetValue(c.value);
        EXPECT_NEAR(barHandle->anchorMin().y, c.from, 1e-5f);
        EXPECT_NEAR(barHandle->anchorMax().y, c.to, 1e-5f);
        // Across the bar the handle stretches over the full width of its area.
        EXPECT_EQ(barHandle->anchorMin().x, 0.0f);
        EXPECT_EQ(barHandle->anchorMax().x, 1.0f);
    }
}

// Five steps are five positions, 0 to 1 in gaps of 1 / (5 - 1) = 0.25. The input 0.3 is 1.2 gaps,
// which rounds to 1 and gives 0.25. Each move then goes one gap: up to 0.5, down to 0.25, down to
// 0.
TEST_F(Scrollbars, StepsSnapTheValueAndMovesGoOneStep) {
    bar->SetNumberOfSteps(5);
    bar->SetValue(0.3f);
    EXPECT_EQ(bar->value(), 0.25f);
    barChanges.clear();
    Move(*bar, MoveDirection::Up);
    Move(*bar, MoveDirection::Down);
    Move(*bar, MoveDirection::Down);
    EXPECT_EQ(barChanges, (std::vector<float>{0.5f, 0.25f, 0.0f}));
    bar->SetValueWithoutNotify(1);
    // Still the three events of the moves: the silent set changed the value without adding one.
    EXPECT_EQ(barChanges.size(), 3u);
    EXPECT_EQ(bar->value(), 1.0f);
}

TEST_F(Sliders, ACopyOfALiveSliderKeepsItsSettingsButNotItsPressOrListeners) {
    Engine::UI::RegisterUIContent();  // copies re-point the fields content registers
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // A press away from the handle takes the value to the pointer; then it is set.
    Engine::PointerEventData press(nullptr);
    slider->OnPointerDown(press);
    slider->SetValue(4);
    ASSERT_EQ(slider->currentSelectionState(), Engine::Selectable::SelectionState::Pressed);
    // Drops what the press and the set above raised, so the check for an empty list at the end
    // speaks only of the copy.
    changes.clear();
    Engine::GameObject* copy = Engine::Object::Instantiate(*slider->gameObject(), root());
    auto* copied = copy->GetComponent<Slider>();

    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value(), 4.0f);
    EXPECT_EQ(copied->maxValue(), 10.0f);
    EXPECT_TRUE(copied->wholeNumbers());
    EXPECT_EQ(copied->currentSelectionState(), Engine::Selectable::SelectionState::Normal);
    // Its fill and handle are the copy's own.
    EXPECT_EQ(copied->fillRect()->gameObject()->transform()->root(), copy->transform()->root());
    EXPECT_NE(copied->fillRect(), fill);
    // The fixture's listener is attached to the source slider. Had the copy taken it along, this 8
    // would show up in changes.
    copied->SetValue(8);
    EXPECT_TRUE(changes.empty());
}

// In the file the value comes before the limits that apply to it. The slider's range ends at 1
// until maxValue is read, so clamping 7 straight away would lose it. The scroll bar likewise needs
// its step count first: three steps allow 0, 0.5 and 1, and 0.6 snaps to 0.5.
TEST_F(Sliders, ContentReadsTheRangeBeforeClampingTheValue) {
    TempUIContent content;
    content.Write("UI/S.json", R"({"$type": "Template", "root": {"name": "S", "rectTransform": {}, "components": [
        {"$type": "Slider", "value": 7, "maxValue": 10, "wholeNumbers": true},
        {"$type": "Scrollbar", "value": 0.6, "numberOfSteps": 3, "size": 0.3}]}})");
    auto t = Engine::Resources::Load<Engine::Template>("UI/S");
    ASSERT_NE(t, nullptr);
    Engine::GameObject* copy = t->Instantiate(root());
    EXPECT_EQ(copy->GetComponent<Slider>()->value(), 7.0f);
    EXPECT_EQ(copy->GetComponent<Slider>()->maxValue(), 10.0f);
    EXPECT_EQ(copy->GetComponent<Scrollbar>()->value(), 0.5f);
    EXPECT_EQ(copy->GetComponent<Scrollbar>()->size(), 0.3f);
}

}  // namespace
}  // namespace UITest
