#pragma once
// An option row: a menu item with a list of options and a current index.
// The index starts undefined; the first read runs the authored value
// initialiser with the row itself, which sets the index from the current
// setting. Stepping stops at either end.
#include <memory>
#include <vector>

#include "base/Event.h"
#include "ui/screens/data/IUISelectItemData.h"
#include "ui/screens/data/UIItemData.h"
#include "ui/screens/data/UIOptionData.h"

namespace Vitrel::UI::Data {

class UISelectItemData : public UIItemData,
                         public IUISelectItemData,
                         public std::enable_shared_from_this<UISelectItemData> {
public:
    static constexpr int _undefined = -666;

    // Runs the value initialiser while the index is undefined (an unset
    // initialiser is skipped with a warning and the index stays undefined).
    int CurrentIndex();
    // Stores the index, then raises IndexChanged with the index read back.
    void SetCurrentIndex(int index);
    std::shared_ptr<IUIOptionData> CurrentOptionData() override;
    // Sets the index and applies the option; an index outside the list
    // throws Base::ArgumentException "Option index shold be in 0..{count}".
    void SetOption(int index);
    bool CanNext() override;
    bool CanPrev() override;
    bool TryNext() override;
    bool TryPrev() override;
    // The platform gate, and the initialiser's answer when it validates.
    bool ShouldShow() const override;

    const std::vector<std::shared_ptr<UIOptionData>>& Options() const { return _options; }

    Base::Event<int> IndexChanged;

    static void RegisterContentType();

private:
    int OptionCount() const { return static_cast<int>(_options.size()); }

    std::vector<std::shared_ptr<UIOptionData>> _options;
    std::shared_ptr<::Vitrel::UI::Actions::AbstractUIAction> _valueInitializer;
    int _optionIndex = _undefined;
};

}  // namespace Vitrel::UI::Data
