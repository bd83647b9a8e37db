#pragma once
// The game-flow fixture with what the options' actions reach: the real
// settings saver over a store that keeps each written document, a rumble
// controller that notes every call, and a helper that builds option rows.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "platform/saving/DataType.h"
#include "support/MemoryDataKeeper.h"
#include "platform/saving/SavingTypes.h"
#include "platform/saving/SerializerJson.h"
#include "platform/saving/SettingsSaver.h"
#include "shell/startup/IRumbleController.h"
#include "ui/screens/data/UISelectItemData.h"

namespace Vitrel::UI::Test {

// "strength 3", "stop -1 11", "start -1 11".
struct RumbleLog final : IRumbleController {
    void StartRumble(int player, RumblePattern pattern) override { Note("start", player, pattern); }
    void StopRumble(int player, RumblePattern pattern) override { Note("stop", player, pattern); }
    void SetRumbleStrength(int strength) override { lines.push_back("strength " + std::to_string(strength)); }
    void Pause() override {}
    void Unpause() override {}
    void Note(const char* what, int player, RumblePattern pattern) {
        lines.push_back(std::string(what) + " " + std::to_string(player) + " " +
                        std::to_string(static_cast<int>(pattern)));
    }
    std::vector<std::string> lines;
};

class OptionsActions : public GameFlow {
protected:
    void SetUp() override {
        Saving::RegisterSavingTypes();
        GameFlow::SetUp();
        if (HasFatalFailure()) return;
        saver = std::make_unique<Saving::SettingsSaver>(keeper, serializer);
        context->SetSettingsSaver(saver.get());
        context->SetRumbleController(&rumbleLog);
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        context->SetSettingsSaver(nullptr);
        saver.reset();
        GameFlow::TearDown();
    }

    // Writes "Rows/<name>": an option row whose options run the given
    // action assets (one list per option) and whose initialiser is `init`.
    void WriteRow(const std::string& name, const std::string& init, const std::vector<std::vector<std::string>>& options) {
        std::string list;
        for (size_t i = 0; i < options.size(); ++i) {
            std::string actions;
            for (const std::string& action : options[i])
                actions += (actions.empty() ? "" : ", ") + std::string(R"({"$ref": "Actions/)") + action + "\"}";
            list += (i ? ", " : "") + std::string(R"({"$type": "Vitrel.UI.Data.UIOptionData", "_label": "o)") +
                    std::to_string(i) + R"(", "_actions": [)" + actions + "]}";
        }
        content.Write("Rows/" + name + ".json",
                      R"({"$type": "Vitrel.UI.Data.UISelectItemData", "_uiContext": {"$ref": "UI/ActionsContext"},
                          "_valueInitializer": {"$ref": "Actions/)" + init + R"("}, "_options": [)" + list + "]}");
    }
    std::shared_ptr<Data::UISelectItemData> Row(const std::string& name) {
        auto row = Engine::Resources::Load<Data::UISelectItemData>("Rows/" + name);
        EXPECT_NE(row, nullptr) << name << ": " << log.Text();
        return row;
    }

    Tests::MemoryDataKeeper keeper;
    Gameplay::SerializerJson serializer;
    std::unique_ptr<Saving::SettingsSaver> saver;
    RumbleLog rumbleLog;
};

}  // namespace Vitrel::UI::Test
