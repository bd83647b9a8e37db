#include "ui/screens/data/GenericContentData.h"

#include <mutex>

#include "base/Exceptions.h"
#include "engine/content/ContentType.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Data::Content {

void GenericContentData::ActionSet::Do() const { RunActionList(Actions, "Actions", "action set " + Name); }

std::vector<std::shared_ptr<IUIItemData>> GenericContentData::Items() const {
    throw Base::NotImplementedException();
}

std::shared_ptr<IUIContentHeader> GenericContentData::Header() const { throw Base::NotImplementedException(); }

const GenericContentData::ActionSet* GenericContentData::GetActionSet(const std::string& name) const {
    for (const ActionSet& set : m_buttonActionSets)
        if (set.Name == name) return &set;
    return nullptr;
}

void GenericContentData::RegisterContentType() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        Engine::ContentType<ActionSet>("Vitrel.UI.Data.Content.GenericContentData.ActionSet")
            .Field("Name", &ActionSet::Name)
            .Field("Actions", &ActionSet::Actions);
        Engine::ContentType<GenericContentData>("Vitrel.UI.Data.Content.GenericContentData")
            .Base<UIContentData>()
            .Field("m_defaultSelected", &GenericContentData::m_defaultSelected)
            .Field("m_buttonActionSets", &GenericContentData::m_buttonActionSets);
    });
}

}  // namespace Vitrel::UI::Data::Content
