/*
 * Builds cards and a complete splash for tests and records what the splash reports. MakeCard turns
 * a CardSetup into a card, and MakeSplash wires such cards into a scene object and returns a
 * SplashObjects that its event listeners fill in as frames run. An application has to be running
 * first, and the returned object has to stay alive as long as the splash can still raise events.
 */
#pragma once
// The splash as the first scene holds it, built in code: a screen-space
// canvas with two stacked backgrounds, the logo and the spinner, the player
// and its controller; cards are made per test.
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/startup/SplashScreenController.h"
#include "shell/startup/SplashShower.h"

namespace Vitrel::Test {

struct CardSetup {
    std::string name;
    bool withLogo = true;
    float visible = 1.0f;
    float fade = 0.5f;
    // With -1 every bit is set, so the card is enabled on all platforms unless a test narrows it.
    int32_t platforms = -1;
};

// A given logo is used only when withLogo is true. Without one the card gets a 64 by 32 sprite
// that has no texture.
inline std::shared_ptr<SplashItemInfo> MakeCard(const CardSetup& setup,
                                                std::shared_ptr<Engine::Sprite> logo = nullptr) {
    auto card = std::make_shared<SplashItemInfo>();
    card->SetName(setup.name);
    if (setup.withLogo) card->_image = logo ? logo : Engine::Sprite::Create(nullptr, Engine::Rect{0, 0, 64, 32});
    card->m_visibleDuration = setup.visible;
    card->m_fadeDuration = setup.fade;
    card->m_enabledPlatformFlags = setup.platforms;
    return card;
}

// The pointers do not own anything; the scene does, so they go stale once the splash removes its
// object. The two lists grow together: shownAt[i] is the time at which shown[i] appeared.
struct SplashObjects {
    Engine::GameObject* root = nullptr;
    SplashShower* shower = nullptr;
    SplashScreenController* controller = nullptr;
    Engine::UI::Image* backgrounds[2] = {};
    Engine::UI::Image* logo = nullptr;
    Engine::UI::Image* spinner = nullptr;
    std::vector<std::string> shown;
    std::vector<float> shownAt;
    // Negative until Completed is raised, so tests wait for a value of at least 0.
    float completedAt = -1.0f;
    bool hidden = false;
};

// Builds the splash inactive, wires it, then wakes it as a loaded scene does.
inline std::unique_ptr<SplashObjects> MakeSplash(std::vector<std::shared_ptr<SplashItemInfo>> cards,
                                                 float hiddenDuration, bool withController, Engine::Vector2 size) {
    auto s = std::make_unique<SplashObjects>();
    s->root = Engine::GameObject::CreateWith<Engine::RectTransform>("Splash");
    s->root->SetActive(false);
    s->root->AddComponent<Engine::Canvas>();
    // A stretched child has its anchors at the parent's corners and no extra size, so it follows
    // the canvas. The others get half the given size: 320 by 180 makes a logo of 160 by 90.
    auto image = [&](const char* name, bool stretch) {
        Engine::GameObject* child = Engine::GameObject::CreateWith<Engine::RectTransform>(name, s->root->transform());
        auto* rect = static_cast<Engine::RectTransform*>(child->transform());
        if (stretch) {
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({0, 0});
        } else {
            rect->SetSizeDelta({size.x / 2, size.y / 2});
        }
        return child->AddComponent<Engine::UI::Image>();
    };
    s->backgrounds[0] = image("Background0", true);
    s->backgrounds[1] = image("Background1", true);
    // The upper background starts fully transparent, so it does not cover the first one before a
    // card fades it in.
    s->backgrounds[1]->SetColor({1, 1, 1, 0});
    s->logo = image("Logo", false);
    s->logo->SetPreserveAspect(true);
    s->spinner = image("Spinner", false);
    static_cast<Engine::RectTransform*>(s->root->transform())->SetSizeDelta(size);

    s->shower = s->root->AddComponent<SplashShower>();
    s->shower->_infos = std::move(cards);
    s->shower->m_background = {s->backgrounds[0], s->backgrounds[1]};
    s->shower->_image = s->logo;
    s->shower->m_spinner = s->spinner;
    s->shower->m_hiddenDuration = hiddenDuration;
    // The listeners capture the plain pointer, which stays valid when the unique_ptr is moved to
    // the caller.
    SplashObjects* raw = s.get();
    s->shower->SplashShown.Add(Base::Delegate<void(std::string)>([raw](std::string name) {
        raw->shown.push_back(name);
        raw->shownAt.push_back(Engine::Time::time());
    }));
    s->shower->Completed.Add(Base::Action([raw] { raw->completedAt = Engine::Time::time(); }));
    s->shower->Hidden.Add(Base::Action([raw] { raw->hidden = true; }));
    // Without the controller the cards play on their own and no start-up is triggered; controller
    // then stays null.
    if (withController) {
        s->controller = s->root->AddComponent<SplashScreenController>();
        s->controller->_splashShower = s->shower;
    }
    // Comes last, so the cards, the timings and the listeners are in place before the components
    // wake and can raise an event.
    s->root->SetActive(true);
    return s;
}

}  // namespace Vitrel::Test
