/*
 * Drives the frame rate counter and the frame rate menu by hand and compares the text they show.
 * Objects are created inactive where a component must be wired first or must not wake at all.
 */
#include <gtest/gtest.h>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/visuals/DebugMenus.h"
#include "shell/visuals/FPSCounter.h"
#include "tests/shell/visuals/QualityRig.h"

namespace {

using namespace Vitrel;
using Engine::GameObject;

class DebugOverlay : public Test::QualityRig {};

TEST_F(DebugOverlay, FPSCounterRemovesItsObjectAtCreationAndNeverRegisters) {
    GameObject* object = GameObject::Create("FPS");
    Engine::Ref<GameObject> ref = object;
    object->AddComponent<FPSCounter>();
    app->RunFrames(1, 1.0 / 60.0);
    // The reference reads false once the object is destroyed.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(FPSCounter::Exists());
}

TEST_F(DebugOverlay, FPSCounterTextListsRatesThenLiveAdditionalTexts) {
    GameObject* object = GameObject::Create("FPS");
    object->SetActive(false);  // never woken, so it stays to be driven by hand
    auto* counter = object->AddComponent<FPSCounter>();
    counter->_textUpdateInterval = 0.5f;
    counter->_smoothingAmount = 2;
    counter->SetAdditionalText(FPSCounter::StringType::Cheat, "Infinite lives");
    counter->AddAdditionalText(FPSCounter::StringType::Achievement, "First blood", 3);
    counter->SetAdditionalText(FPSCounter::StringType::GodMode, "old");
    // Setting replaces the earlier text of that type, so one entry is left.
    counter->SetAdditionalText(FPSCounter::StringType::GodMode, "God mode");
    ASSERT_EQ(1u, counter->GetAdditionalText(FPSCounter::StringType::GodMode).size());
    const int64_t start = counter->GetAdditionalText(FPSCounter::StringType::Achievement)[0].startTime;

    // Under the 0.5 s interval no new text is made. The next call reaches it with two frames in
    // 0.5 s, so 4 fps.
    EXPECT_FALSE(counter->Tick(0.25f, start));
    ASSERT_TRUE(counter->Tick(0.25f, start));  // 4 fps
    // Lines follow a fixed order of types, not the order of adding: God mode was set last but
    // comes first.
    EXPECT_EQ("FPS: 4.0\nAvgFPS: 4.0\nGod mode\nInfinite lives\nFirst blood", counter->Text());
    // One frame in 0.5 s is 2 fps, and the average of the two samples is (4 + 2) / 2 = 3.
    ASSERT_TRUE(counter->Tick(0.5f, start + 3));  // 2 fps; 3 s is not past a 3 s lifetime
    EXPECT_EQ("FPS: 2.0\nAvgFPS: 3.0\nGod mode\nInfinite lives\nFirst blood", counter->Text());
    // With two samples kept, the average is (2 + 1) / 2 = 1.5. Four seconds is past the lifetime
    // of 3, so the achievement goes.
    ASSERT_TRUE(counter->Tick(1.0f, start + 4));  // the oldest sample drops out
    EXPECT_EQ("FPS: 1.0\nAvgFPS: 1.5\nGod mode\nInfinite lives", counter->Text());
    EXPECT_TRUE(counter->GetAdditionalText(FPSCounter::StringType::Achievement).empty());
    Engine::Object::DestroyImmediate(object);
}

TEST_F(DebugOverlay, FrameRateMenuNamesTheTargetAndStepsIt) {
    QualitySettingsManager* m = MakeManager();
    m->SetCurrentFrameRate(QualitySettingsManager::TargetFrameRate::FPS30);
    GameObject* object = GameObject::Create("Menu");
    // Kept inactive until the label is set, since the menu writes to it once active.
    object->SetActive(false);
    auto* label = GameObject::Create("Label")->AddComponent<Engine::Text>();
    auto* menu = object->AddComponent<DebugSetFPSMenu>();
    menu->m_fpsNum = label;
    object->SetActive(true);
    app->RunFrames(1, 1.0 / 60.0);
    EXPECT_EQ("FPS30", label->text());
    menu->Increase(30);
    EXPECT_EQ("FPS60", label->text());
    EXPECT_EQ(QualitySettingsManager::TargetFrameRate::FPS60, m->CurrentFrameRate());
    // 60 - 15 = 45 has no name of its own, so the number is shown. Taking off 46 more goes below
    // zero and gives DeviceDefault.
    menu->Decrease(15);
    EXPECT_EQ("45", label->text());
    menu->Decrease(46);
    EXPECT_EQ("DeviceDefault", label->text());
}

}  // namespace
