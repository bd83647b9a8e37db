// The random tip over the game's localisation: each load shows one of the
// tips, and an asset without keys shows nothing and says so.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "base/Random.h"
#include "base/Unicode.h"
#include "core/Console.h"
#include "engine/runtime/GameObject.h"
#include "ui/framework/text/SmartText.h"
#include "ui/localisation/LocaliseSmartText.h"
#include "ui/menus/tips/TipsManager.h"
#include "ui/menus/widgets/TextBindingFixture.h"

namespace {

using Vitrel::UI::TipsKeys;
using Vitrel::UI::TipsManager;

// The label belongs to the tip loaded last. It dies with that tip's object, so the shown text has
// to be read before the object is destroyed.
class Tips : public Vitrel::UI::Testing::TextBindingFixture {
protected:
    // A loaded scene's tip label: the manager wakes with its fields set.
    TipsManager* Load(std::shared_ptr<TipsKeys> keys) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Tip", canvas->transform());
        // Components added to an active object wake at once. Keeping the object off until the
        // fields are set means the manager already finds its keys and its localiser when it wakes.
        go->SetActive(false);
        label = go->AddComponent<Corvane::UI::SmartText>();
        // A text that is no tip, so a label nobody touched can be told from one that was filled or
        // emptied.
        label->SetTextUtf8("authored");
        auto* localise = go->AddComponent<Corvane::UI::Localisation::LocaliseSmartText>();
        auto* tips = go->AddComponent<TipsManager>();
        tips->m_localise = localise;
        tips->m_keys = std::move(keys);
        go->SetActive(true);
        Frames(1);
        return tips;
    }
    std::string Shown() const { return Base::Utf16ToUtf8(label->text()); }
    Corvane::UI::SmartText* label = nullptr;
};

TEST_F(Tips, EachLoadShowsOneOfTheTips) {
    auto keys = std::make_shared<TipsKeys>();
    keys->LocalisedTipKeys = {"HIGH_SCORES", "BUTTON_BACK", "CITY"};
    // The localised forms of the three keys above; a raw key left on the label would not match.
    const std::set<std::string> tips = {"High scores", "Back", "istanbul"};
    std::set<std::string> seen;
    // A fixed seed makes the twelve draws the same in each run, so the check for more than one
    // distinct tip cannot fail by chance.
    Base::Random::InitState(7);
    for (int load = 0; load < 12; ++load) {
        TipsManager* manager = Load(keys);
        EXPECT_EQ(tips.count(Shown()), 1u) << Shown();
        seen.insert(Shown());
        Engine::Object::DestroyImmediate(manager->gameObject());
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(Tips, AnAssetWithoutKeysShowsNoTipAndWarns) {
    std::string lines;
    // The sink is in place before the load because the warning comes while the manager wakes.
    auto previous = Corvane::Core::Console::SetSink(
        [&lines](Corvane::Core::ConsoleSeverity, const std::string& line) { lines += line + "\n"; });
    TipsManager* manager = Load(std::make_shared<TipsKeys>());
    Corvane::Core::Console::SetSink(std::move(previous));
    // With nothing to choose from the index stays at -1, and the authored text must be gone too.
    EXPECT_EQ(manager->CurrentTipIndex(), -1);
    EXPECT_EQ(Shown(), "");
    EXPECT_NE(lines.find("no keys"), std::string::npos) << lines;
}

}  // namespace
