#pragma once
// The how-to-play pages: the carousel of the authored pages with the
// middle page's description under it, a sound for every page that reaches
// the middle. Back runs the content's Cancel list.
#include <vector>

#include "engine/runtime/Ref.h"
#include "shell/audio/AudioEventId.h"
#include "ui/menus/howtoplay/HowToPlayItem.h"
#include "ui/menus/howtoplay/HowToPlayScrollGrid.h"
#include "ui/screens/generic/GenericScreen.h"

namespace Vitrel::UI {

class HowToPlayScreen final : public Engine::Cloneable<HowToPlayScreen, GenericScreen> {
public:
    // Authored.
    std::vector<HowToPlayItem> m_howToPlayItems;
    Engine::Ref<HowToPlayScrollGrid> m_scrollGrid;
    Audio::AudioEventId m_selectionAudio = Audio::AudioEventId::UIButtonMove;

    void PlaySelectionAudio(int middleIndex);
    void OnDestroy() override;

protected:
    void OnIniting(std::shared_ptr<Data::Content::GenericContentData> data) override;
};

}  // namespace Vitrel::UI
