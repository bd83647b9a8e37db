/*
 * Describes the how-to-play types to the content system, pairing each type and authored field with
 * a name string. The work runs once per process, however often the function is called. State that
 * exists only at run time, such as the carousel's page data and indices, is not registered.
 */
#include "ui/menus/howtoplay/HowToPlayContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/howtoplay/HowToPlayScreen.h"

namespace Vitrel::UI {

void RegisterHowToPlayContentTypes() {
    // Later calls return at once, and a call from another thread waits for the first to finish.
    // Should the registration throw, the flag stays unset and the next call runs it again.
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        using Engine::ContentType;
        // The compiler checks the member pointers but not the strings, so renaming a member does
        // not rename its field.
        ContentType<HowToPlayItem>("Vitrel.UI.HowToPlayItem")
            .Field("Title", &HowToPlayItem::Title)
            .Field("Image", &HowToPlayItem::Image)
            .Field("ImageController", &HowToPlayItem::ImageController)
            .Field("Content", &HowToPlayItem::Content)
            .Field("ContentController", &HowToPlayItem::ContentController);
        ContentType<HowToPlayScrollItem>("Vitrel.UI.HowToPlayScrollItem")
            .Base<Corvane::UI::ScrollGridObject>()
            .Field("m_image", &HowToPlayScrollItem::m_image)
            .Field("m_text", &HowToPlayScrollItem::m_text);
        using Grid = HowToPlayScrollGrid;
        ContentType<Grid>("Vitrel.UI.HowToPlayScrollGrid")
            .Field("m_scrollRect", &Grid::m_scrollRect)
            .Field("m_scrollGrid", &Grid::m_scrollGrid)
            .Field("m_prefab", &Grid::m_prefab)
            .Field("m_text", &Grid::m_text)
            .Field("m_navigationTweenDuration", &Grid::m_navigationTweenDuration)
            .Field("m_navigationTweenEaseMode", &Grid::m_navigationTweenEaseMode)
            .Field("m_itemScaleOffsetFromCenter", &Grid::m_itemScaleOffsetFromCenter)
            .Field("m_itemScale", &Grid::m_itemScale);
        ContentType<HowToPlayScreen>("Vitrel.UI.HowToPlayScreen")
            .Base<GenericScreen>()
            .Field("m_howToPlayItems", &HowToPlayScreen::m_howToPlayItems)
            .Field("m_scrollGrid", &HowToPlayScreen::m_scrollGrid)
            .Field("m_selectionAudio", &HowToPlayScreen::m_selectionAudio);
    });
}

}  // namespace Vitrel::UI
