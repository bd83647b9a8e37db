#pragma once
// The game's localisation with the library's test strings, plus strings of
// the game's bindings in English, Turkish and Arabic: bracketed keys inside
// translations, a Turkish word with a dotted i and Arabic labels.
#include <memory>

#include "localisation/MemoryManifest.h"
#include "ui/localisation/BindingFixture.h"

namespace Vitrel::UI::Testing {

class TextBindingFixture : public Corvane::UI::Localisation::Testing::BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        auto strings = std::make_shared<Corvane::Localisation::Testing::MemoryManifest>("BindingStrings", 6);
        strings->AddTable("english", {{"BUTTON_BACK", "Back"},
                                      {"GO_BACK", "Press [BUTTON_BACK] to go back"},
                                      {"LOOP", "[BUTTON_BACK] again"},
                                      {"NESTED", "[LOOP] then [BUTTON_BACK]"},
                                      {"LOST", "Go [NO_SUCH_KEY]"},
                                      {"SCORE_LINE", "Score {0:N0} [BUTTON_BACK]"},
                                      {"CITY", "istanbul"},
                                      {"HIGH_SCORES", "High scores"},
                                      {"PLATFORM_ANDROID", "Tap to play"},
                                      {"PLATFORM_PC", "Click to play"}});
        strings->AddTable("turkish", {{"CITY", "istanbul"}});
        strings->AddTable("arabic", {{"HIGH_SCORES", "\u0623\u0641\u0636\u0644 \u0627\u0644\u0646\u062A\u0627\u0626\u062C"},
                                     {"BUTTON_BACK", "\u0631\u062C\u0648\u0639"}});
        RunUntilDone(manager->AddLocalisationSetAsync(strings));
    }
};

}  // namespace Vitrel::UI::Testing
