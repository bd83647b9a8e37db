/*
 * Connects the carousel to the screen's life: pages and sound handler go in at init, and the
 * handler comes out before the base is torn down.
 */
#include "ui/menus/howtoplay/HowToPlayScreen.h"

#include "ui/screens/data/UISound.h"

namespace Vitrel::UI {

void HowToPlayScreen::OnIniting(std::shared_ptr<Data::Content::GenericContentData> data) {
    GenericScreen::OnIniting(std::move(data));
    if (HowToPlayScrollGrid* grid = m_scrollGrid.get()) {
        grid->Initialise(m_howToPlayItems);
        // The carousel's middle index starts at -1, so the first page shown plays the sound too.
        grid->OnMiddleIndexChanged.Add({this, &HowToPlayScreen::PlaySelectionAudio});
    }
}

void HowToPlayScreen::OnDestroy() {
    if (HowToPlayScrollGrid* grid = m_scrollGrid.get())
        grid->OnMiddleIndexChanged.Remove({this, &HowToPlayScreen::PlaySelectionAudio});
    GenericScreen::OnDestroy();
}

void HowToPlayScreen::PlaySelectionAudio(int) {
    if (m_contentData) Data::PlayUISound(m_contentData->UIContext().get(), m_selectionAudio);
}

}  // namespace Vitrel::UI
