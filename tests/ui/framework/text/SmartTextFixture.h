#pragma once
// A canvas scene for rich-text graphics: texts on the test fonts, counting
// their populations and dirty marks, and helpers to read what they drew.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GeneratorFixture.h"
#include "StylingFixture.h"
#include "core/ConfigManager.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/UITestScene.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI::Testing {

class CountingText : public SmartText {
public:
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::unique_ptr<Engine::Component>(new CountingText(*this));
    }
    void OnPopulateMesh(Engine::VertexHelper& vh) override {
        ++populations;
        SmartText::OnPopulateMesh(vh);
    }
    // Counts the marks set from now on.
    void CountDirtyMarks() {
        RegisterDirtyVerticesCallback(Base::Delegate<void()>::Bound(this, [this] { ++verticesMarks; }));
        RegisterDirtyLayoutCallback(Base::Delegate<void()>::Bound(this, [this] { ++layoutMarks; }));
    }
    int populations = 0;
    int verticesMarks = 0;
    int layoutMarks = 0;
};

class SmartTextScene : public UITest::UIScene {
protected:
    // No palette, fonts or styles unless a test installs them.
    void SetUp() override {
        Core::ConfigManager::s_instance = std::make_shared<Core::ConfigManager>();
        ResetLists();
        UITest::UIScene::SetUp();
    }
    void TearDown() override {
        UITest::UIScene::TearDown();
        Core::ConfigManager::s_instance.reset();
        ResetLists();
    }
    static void ResetLists() { ResetStylingLists(); }
    // A text in a rect of the canvas (lower-left pivot), on the mono font.
    CountingText* MakeText(const std::string& name, Engine::Rect rect, std::u16string text,
                           std::shared_ptr<Engine::Font> font = MonoFont()) {
        Engine::GameObject* go = UITest::MakeRect(name, root(), rect);
        auto* t = go->AddComponent<CountingText>();
        t->SetFont(std::move(font));
        t->SetFontSize(kFontSize);
        t->SetText(std::move(text));
        return t;
    }
    static const Engine::CanvasMesh& MeshOf(const SmartText* text) {
        return text->gameObject()->GetComponent<Engine::CanvasRenderer>()->mesh();
    }
};

}  // namespace Corvane::UI::Testing
