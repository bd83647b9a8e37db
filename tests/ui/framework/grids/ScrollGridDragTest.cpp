#include <map>
#include <vector>

#include "GridTestScene.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"

namespace GridTest {
namespace {

// What the pointer hits: the scroll view's own area.
struct Box : Engine::Graphic {};

class Drag : public GridScene {
protected:
    void SetUp() override {
        GridScene::SetUp();
        canvas->gameObject()->AddComponent<Engine::GraphicRaycaster>();
        GameObject* es = GameObject::Create("EventSystem");
        es->AddComponent<Engine::EventSystem>();
        input = es->AddComponent<Engine::StandaloneInputModule>()->input();
        Frames(1);
    }
    void Mouse(Vector2 p, int press = 0) {
        input->SetMousePosition(p);
        if (press > 0) input->PressMouseButton(0);
        if (press < 0) input->ReleaseMouseButton(0);
        Frames(1);
    }
    Engine::BaseInput* input = nullptr;
};

TEST_F(Drag, AThousandItemsKeepObjectsOnlyForTheVisibleOnes) {
    MakeView({100, 100, 200, 300});
    viewObject->AddComponent<Box>();
    scroll->SetInertia(false);
    Items(1000, 50, 40);  // 25 rows per 1000 units of drag
    Start();
    ASSERT_EQ(grid->NumRows(), 1000);

    // Drag the content up in six strokes of five steps of 40, lifting the pointer
    // back down between strokes.
    for (int stroke = 0; stroke < 6; ++stroke) {
        Mouse({200, 150}, +1);
        for (int y = 150; y <= 350; y += 40) Mouse({200, static_cast<float>(y)});
        Mouse({200, 350}, -1);
    }
    const int first = grid->FirstVisibleObjIndex(), last = grid->LastVisibleObjIndex();
    EXPECT_FLOAT_EQ(ContentY(), 960);  // the first step of each stroke only starts the drag
    EXPECT_EQ(first, static_cast<int>(ContentY() / 40));
    EXPECT_LE(last - first + 1, 9);  // 300 / 40 rows, plus the ones at the edges
    int objects = 0;
    for (int i = 0; i < 1000; ++i) {
        const bool visible = i >= first && i <= last;
        EXPECT_EQ(Shown(i) != nullptr, visible) << i;
        objects += Shown(i) != nullptr;
    }
    // Every object under the content is either shown or parked at -10000.
    int parked = 0;
    for (int c = 0; c < contentObject->transform()->childCount(); ++c) {
        auto* obj = contentObject->transform()->GetChild(c)->gameObject()->GetComponent<ScrollGridObject>();
        ASSERT_NE(obj, nullptr);
        if (Left(obj) == AScrollGridBase::HIDDEN_OBJECT_POSITION) ++parked;
    }
    EXPECT_EQ(parked + objects, contentObject->transform()->childCount());
    EXPECT_LE(contentObject->transform()->childCount(), 12);
    // The drag only went one way: each item came into view once and was filled once.
    std::map<int, int> fills;
    for (int item : provider.updates) ++fills[item];
    for (const auto& [item, count] : fills) EXPECT_EQ(count, 1) << item;
    EXPECT_EQ(static_cast<int>(fills.size()), last + 1);
}

}  // namespace
}  // namespace GridTest
