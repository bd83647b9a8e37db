#include "ui/menus/credits/MenuCreditsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/credits/CreditsScreen.h"

namespace Vitrel::UI {

void RegisterMenuCreditsContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        using Engine::ContentType;
        CreditsData::RegisterContentType();
        ContentType<CreditsItemImage>("Vitrel.UI.CreditsItemImage")
            .Base<Corvane::UI::ScrollGridObject>()
            .Field("m_image", &CreditsItemImage::m_image);
        ContentType<CreditsItemText>("Vitrel.UI.CreditsItemText")
            .Base<Corvane::UI::ScrollGridObject>()
            .Field("m_text", &CreditsItemText::m_text);
        ContentType<CreditsScreen>("Vitrel.UI.CreditsScreen")
            .Base<GenericScreen>()
            .Field("m_lumoraCreditsData", &CreditsScreen::m_lumoraCreditsData)
            .Field("m_scrollGrid", &CreditsScreen::m_scrollGrid)
            .Field("m_loopingScrollRect", &CreditsScreen::m_loopingScrollRect)
            .Field("m_blankSpan", &CreditsScreen::m_blankSpan)
            .Field("m_vitrelLogoPrefab", &CreditsScreen::m_vitrelLogoPrefab)
            .Field("m_largeImagePrefab", &CreditsScreen::m_largeImagePrefab)
            .Field("m_smallImagePrefab", &CreditsScreen::m_smallImagePrefab)
            .Field("m_titlePrefab", &CreditsScreen::m_titlePrefab)
            .Field("m_namePrefab", &CreditsScreen::m_namePrefab);
    });
}

}  // namespace Vitrel::UI
