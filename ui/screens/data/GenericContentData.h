#pragma once
// A second-generation screen's content: the entry selected first and the
// named action sets its widgets' submit names run. Its screens build their
// entries themselves, so Items and Header are not answered.
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/data/ActionLists.h"
#include "ui/screens/framework/IUISelectableContentData.h"
#include "ui/screens/framework/UIContentData.h"

namespace Vitrel::UI::Data::Content {

class GenericContentData : public UIContentData, public IUISelectableContentData {
public:
    // What one submit name does.
    class ActionSet {
    public:
        // Runs the actions in order without item data; an empty entry is
        // skipped with a warning.
        void Do() const;

        std::string Name;
        ActionList Actions;
    };

    // Both throw Base::NotImplementedException: screens of this kind never ask.
    std::vector<std::shared_ptr<IUIItemData>> Items() const override;
    std::shared_ptr<IUIContentHeader> Header() const override;
    int SelectedIndex() const override { return m_defaultSelected; }
    int DefaultIndex() const override { return m_defaultSelected; }
    void SetDefaultIndex(int index) override { m_defaultSelected = index; }

    // The first set named exactly `name` (case counts), or null.
    const ActionSet* GetActionSet(const std::string& name) const;

    static void RegisterContentType();

protected:
    int m_defaultSelected = -1;
    std::vector<ActionSet> m_buttonActionSets;
};

}  // namespace Vitrel::UI::Data::Content
