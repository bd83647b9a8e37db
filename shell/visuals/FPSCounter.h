#pragma once
// The frame-rate overlay of debug builds. This game ships without it: the
// component removes its own object the moment it is created (and never
// registers as the singleton instance). The display step is kept whole for
// the day the overlay is wanted.
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/BaseSingleton.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

namespace Vitrel {

class FPSCounter : public Corvane::Core::SceneSingleton<FPSCounter> {
public:
    enum class StringType : int32_t { GodMode = 0, Cheat = 1, Achievement = 2 };
    struct AdditionalText {
        std::string text;
        int64_t startTime = -1;  // whole seconds of local time; -1 with a lifetime of -1
        float lifeTime = -1;     // seconds; -1 is forever
    };

    Engine::Ref<Engine::Text> _textMesh;
    float _textUpdateInterval = 0.5f;
    int _smoothingAmount = 10;
    std::map<StringType, std::vector<AdditionalText>> AdditionalTexts;

    FPSCounter() = default;
    FPSCounter(const FPSCounter& other);
    std::unique_ptr<Engine::Component> CloneComponent() const override;

    // Replaces the singleton base's creation: removes the object.
    void Awake() override;
    void Update() override;

    // The display step for one frame of `unscaledDeltaTime` seconds; returns
    // whether the text was rebuilt. `now` is the local time in whole seconds.
    bool Tick(float unscaledDeltaTime, int64_t now);
    const std::string& Text() const { return m_text; }

    const std::vector<AdditionalText>& GetAdditionalText(StringType type);
    void SetAdditionalText(StringType type, std::string text, float lifeTime = -1);
    void AddAdditionalText(StringType type, std::string text, float lifeTime = -1);

    static int64_t LocalSeconds();

private:
    float _textUpdateTimer = 0;
    std::vector<float> _fpsHistory;
    std::string m_text;
};

}  // namespace Vitrel
