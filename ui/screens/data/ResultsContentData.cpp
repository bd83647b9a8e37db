/*
 * Registers the results content: the generic base first, then the two button enums, then the type
 * whose fields use them. The enums stay separate, each under its own content name, because equal
 * names carry different numbers. RestartWorld is 0 on the left and 2 on the right; RestartMode is
 * 2 on the left and 3 on the right. A number from one side must therefore not be cast to the
 * other.
 */
#include "ui/screens/data/ResultsContentData.h"

#include "engine/content/ContentType.h"

namespace Vitrel::UI::Data::Content {

void ResultsContentData::RegisterContentType() {
    GenericContentData::RegisterContentType();
    using Left = LeftButton;
    using Right = RightButton;
    // A value added to either enum also needs its name in the matching table here, since the
    // tables are written out by hand.
    Engine::ContentEnum<Left>("Vitrel.UI.Data.Content.ResultsContentData.LeftButton",
                              {{"RestartWorld", Left::RestartWorld},
                               {"MainMenu", Left::MainMenu},
                               {"RestartMode", Left::RestartMode}});
    Engine::ContentEnum<Right>("Vitrel.UI.Data.Content.ResultsContentData.RightButton",
                               {{"Continue", Right::Continue},
                                {"Retry", Right::Retry},
                                {"RestartWorld", Right::RestartWorld},
                                {"RestartMode", Right::RestartMode},
                                {"Credits", Right::Credits}});
    Engine::ContentType<ResultsContentData>("Vitrel.UI.Data.Content.ResultsContentData")
        .Base<GenericContentData>()
        .Field("m_headerStringKey", &ResultsContentData::m_headerStringKey)
        .Field("m_leftBtn", &ResultsContentData::m_leftBtn)
        .Field("m_rightButton", &ResultsContentData::m_rightButton)
        .Field("m_infoButton", &ResultsContentData::m_infoButton)
        .Field("m_leaderBoardsButton", &ResultsContentData::m_leaderBoardsButton)
        .Field("m_success", &ResultsContentData::m_success);
}

}  // namespace Vitrel::UI::Data::Content
