#pragma once
// The game's localisation over a running application, with a canvas for
// bindings and a set of test strings in English and German. The UTC clock
// is pinned; Step() moves it on by whole seconds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/DateTime.h"
#include "base/Unicode.h"
#include "core/DateTimeExtensions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "localisation/LocalisationFixture.h"
#include "localisation/MemoryManifest.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI::Localisation::Testing {

class BindingFixture : public Corvane::Localisation::Testing::LocalisationFixture {
protected:
    using LocalisationManager = Corvane::Localisation::LocalisationManager;

    void SetUp() override {
        Base::DateTime::SetUtcNowOverride(m_now);
        manager = LocalisationManager::Instance();
        auto strings = std::make_shared<Corvane::Localisation::Testing::MemoryManifest>("TestStrings", 5);
        strings->AddTable("english", {{"PAIR", "{0} and {1}"}, {"PETS", "I like cats"}, {"ENDS_IN", "Ends in {0}"},
                                      {"BOARD", "<c=Gold>score</c> board"}, {"SCORE", "Score: {0:N0}"}});
        strings->AddTable("german", {{"PAIR", "{0} und {1}"}, {"PETS", "Ich mag Katzen"}, {"ENDS_IN", "Endet in {0}"},
                                     {"BOARD", "<c=Gold>Punkte</c> Tafel"}, {"SCORE", "Punkte: {0:N0}"}});
        RunUntilDone(manager->AddLocalisationSetAsync(strings));
        canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    }
    void TearDown() override { Base::DateTime::ClearUtcNowOverride(); }

    void Step(int seconds = 1) {
        m_now = m_now.AddSeconds(seconds);
        Base::DateTime::SetUtcNowOverride(m_now);
    }
    int64_t NowSeconds() const { return Core::DateTimeExtensions::ToEpochTimestamp(m_now); }
    void Frames(int n = 1) { app->RunFrames(n, 0.02); }
    void ChangeLanguage(const std::string& language) {
        RunUntilDone(manager->ChangeLanguage(language));
        ASSERT_EQ(manager->CurrentLanguage(), language);
    }

    // An object on the canvas with a rich text and a component of type T.
    template <typename T>
    T* MakeBound(const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, canvas->transform());
        go->AddComponent<SmartText>();
        return go->AddComponent<T>();
    }
    static std::string TextOf(const Engine::Component* c) {
        return Base::Utf16ToUtf8(c->gameObject()->GetComponent<SmartText>()->text());
    }

    LocalisationManager* manager = nullptr;
    Engine::Canvas* canvas = nullptr;

private:
    Base::DateTime m_now{2024, 3, 5, 12, 0, 0, Base::DateTimeKind::Utc};
};

}  // namespace Corvane::UI::Localisation::Testing
