#pragma once
// The pause screen's content: generic content that says whether the pause
// interrupts a cinematic or play.
#include <cstdint>

#include "ui/screens/data/GenericContentData.h"

namespace Vitrel::UI::Data::Content {

enum class PauseType : int32_t { Cinematic = 0, Gameplay = 1 };

class PauseContentData : public GenericContentData {
public:
    PauseType PauseContext() const { return m_pauseType; }

    static void RegisterContentType();

private:
    PauseType m_pauseType = PauseType::Cinematic;
};

}  // namespace Vitrel::UI::Data::Content
