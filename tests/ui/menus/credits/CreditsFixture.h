#pragma once
// The shipped credits screen over the game's content and English table,
// with an event system, the object pool its grid takes lines from and a
// stick the test holds as player one's menu input.
#include <memory>
#include <string>

#include "base/Unicode.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Object.h"
#include "engine/ui/EventSystem.h"
#include "ui/menus/credits/CreditsScreen.h"
#include "ui/menus/title/TitleFixture.h"
#include "ui/screens/data/GenericContentData.h"

namespace CreditsTest {

using namespace TitleTest;
using Vitrel::CreditsData;
using Vitrel::UI::CreditsScreen;

class CreditsScene : public TitleScene {
protected:
    void SetUp() override {
        TitleScene::SetUp();
        UseShippedContent();
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        provider.one = &stick;
        context = std::make_shared<Vitrel::UI::UIContext>(&provider, nullptr, nullptr, services);
        Step(1);  // the canvas scaler sizes the canvas, as it has long done when a screen opens
    }
    void TearDown() override {
        if (root) Engine::Object::DestroyImmediate(root);
        root = nullptr;
        Step(1);
        Engine::Resources::UnloadAll();
        TitleScene::TearDown();
    }

    void Step(int frames = 1) { app->RunFrames(frames, 0.02); }

    // The shipped screen opened as the manager opens one, over `data` when
    // given (set before the grid first asks for its items).
    CreditsScreen* Open(std::shared_ptr<CreditsData> data = nullptr) {
        auto shipped = Engine::Resources::Load<Engine::Template>("UI/Screens/Credits/Credits");
        creditsContent = Engine::Resources::Load<Vitrel::UI::Data::Content::GenericContentData>(
            "UI/Screens/Credits/CreditsContent");
        EXPECT_TRUE(shipped && creditsContent);
        if (!shipped || !creditsContent) return nullptr;
        root = shipped->Instantiate(canvas->transform());
        auto* credits = root->GetComponent<CreditsScreen>();
        EXPECT_NE(credits, nullptr);
        if (!credits) return nullptr;
        if (data) credits->m_lumoraCreditsData = std::move(data);
        credits->Init(creditsContent);
        credits->SetContext(context);
        credits->Activate();
        credits->Show();
        Step(2);
        return credits;
    }

    StickInput stick;
    std::shared_ptr<Vitrel::UI::Data::Content::GenericContentData> creditsContent;
    GameObject* root = nullptr;
};

}  // namespace CreditsTest
