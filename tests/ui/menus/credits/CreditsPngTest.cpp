// The shipped credits drawn offscreen, rolled past the leading blank span:
// credits.png in the test output folder, with a signed-in player's id line
// in credits_id_line.png further down.
#include <gtest/gtest.h>

#include "CreditsFixture.h"
#include "backend/User.h"
#include "backend/manager/ZephronManager.h"
#include "backend/services/UserService.h"
#include "engine/ui/RectTransform.h"

namespace CreditsTest {
namespace {

using Corvane::Zephron::ZephronManager;

constexpr int kWidth = 960;
constexpr int kHeight = 540;

class CreditsPng : public CreditsScene {
protected:
    // The offscreen screen is opened before the scene is built, and a fatal failure there returns
    // before the credits scene is set up.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenOffscreen(kWidth, kHeight));
        CreditsScene::SetUp();
    }
    // Closes in the reverse order of SetUp. The manager exists only in the test that signs a
    // player in, hence the check, and it is destroyed while the scene is still up.
    void TearDown() override {
        if (ZephronManager::Exists()) Engine::Object::DestroyImmediate(ZephronManager::Instance()->gameObject());
        CreditsScene::TearDown();
        CloseOffscreen();
    }
    // The list's content moved up by `y`, then drawn.
    void Shoot(CreditsScreen& credits, float y, const char* name) {
        auto* content = dynamic_cast<Engine::RectTransform*>(credits.m_loopingScrollRect->content());
        ASSERT_NE(content, nullptr);
        // Sets y outright instead of adding to it and keeps x, so the result does not depend on
        // where the list had rolled to.
        content->SetAnchoredPosition({content->anchoredPosition().x, y});
        Engine::Image shot = screen->Frame(2, 0.02);
        screen->Save(shot, name);
    }
};

TEST_F(CreditsPng, TheLogoTitleAndNamesRollUpTheScreen) {
    CreditsScreen* credits = Open();
    ASSERT_NE(credits, nullptr);
    Step(5);
    ASSERT_NO_FATAL_FAILURE(Shoot(*credits, 560, "credits.png"));
}

TEST_F(CreditsPng, ASignedInPlayerSeesTheirIdNearTheEnd) {
    GameObject* object = GameObject::Create("ZephronManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<ZephronManager>();
    object->SetActive(true);
    using Corvane::Zephron::Services::UserService;
    // Adds the service only when the manager has none, so the lookup below finds one either way.
    if (!manager->GetService<UserService>()) manager->AddService(std::make_shared<UserService>());
    auto user = std::make_shared<Corvane::Zephron::User>("lumora", "p1", "T-1");
    user->ZephronID = 48213377;
    // Stored before Open(), so the screen is opened with a player already signed in.
    manager->GetService<UserService>()->StoreCurrentUser(user);
    CreditsScreen* credits = Open();
    ASSERT_NE(credits, nullptr);
    auto* content = dynamic_cast<Engine::RectTransform*>(credits->m_loopingScrollRect->content());
    ASSERT_NE(content, nullptr);
    const float height = content->sizeDelta().y;
    const float view = dynamic_cast<Engine::RectTransform*>(credits->m_loopingScrollRect->transform())->rect().height;
    // The end of the list is reached at height - view, so this stops view - 160 short of it. With
    // a height of 5000 and a view of 540 that is 4080, against 4460 at the end.
    ASSERT_NO_FATAL_FAILURE(Shoot(*credits, height - 2 * view + 160, "credits_id_line.png"));
}

}  // namespace
}  // namespace CreditsTest
