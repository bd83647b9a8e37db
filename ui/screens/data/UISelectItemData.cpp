/*
 * Resolves the row's index on first read and routes stepping, option lookup and range checks
 * through that read. TryNext and TryPrev go through SetOption, which stores the index, raises
 * IndexChanged and then lets the option apply itself. The initialiser has a second use: when it
 * can also validate, its answer decides whether the row is shown.
 */
#include "ui/screens/data/UISelectItemData.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI::Data {

int UISelectItemData::CurrentIndex() {
    if (_optionIndex == _undefined) {
        // Rows made outside a shared pointer cannot hand themselves over.
        std::shared_ptr<IUIItemData> self = weak_from_this().lock();
        RunSingleAction(_valueInitializer, self, "_valueInitializer", name());
    }
    return _optionIndex;
}

void UISelectItemData::SetCurrentIndex(int index) {
    // Stored before it is read back: once the index is defined, CurrentIndex returns it without
    // running the initialiser again, so an initialiser that calls this method does not recurse.
    _optionIndex = index;
    IndexChanged.Invoke(CurrentIndex());
}

std::shared_ptr<IUIOptionData> UISelectItemData::CurrentOptionData() {
    const int index = CurrentIndex();
    // The undefined value is negative, so it fails the lower bound and gives null, and an empty
    // list gives null for any index.
    if (index < 0 || index >= OptionCount()) return nullptr;
    return _options[static_cast<size_t>(index)];
}

void UISelectItemData::SetOption(int index) {
    if (index < 0 || index >= OptionCount())
        throw Base::ArgumentException(Base::Format("Option index shold be in 0..{0}", OptionCount()));
    SetCurrentIndex(index);
    // Listeners of IndexChanged have already run here, and the index is read again, so an index
    // they changed decides which option is applied.
    if (std::shared_ptr<IUIOptionData> option = CurrentOptionData()) {
        option->OnSet();
    } else {
        Corvane::Core::Log::Warning(LogID::UI(), "Skipped empty option {0} of {1}", index, name());
    }
}

// The count is a signed int, so an empty list compares with -1 instead of wrapping; with three
// options, index 2 is the last and answers false.
bool UISelectItemData::CanNext() { return CurrentIndex() < OptionCount() - 1; }

bool UISelectItemData::CanPrev() { return CurrentIndex() > 0; }

bool UISelectItemData::TryNext() {
    const bool can = CanNext();
    if (can) SetOption(CurrentIndex() + 1);
    return can;
}

bool UISelectItemData::TryPrev() {
    const bool can = CurrentIndex() > 0;
    if (can) SetOption(CurrentIndex() - 1);
    return can;
}

bool UISelectItemData::ShouldShow() const {
    if (!UIItemData::ShouldShow()) return false;
    // A null initialiser, or one that does not validate, casts to null and leaves the row visible.
    auto* validator = dynamic_cast<IUISelectItemValidator*>(_valueInitializer.get());
    return !validator || validator->IsValid();
}

void UISelectItemData::RegisterContentType() {
    UIItemData::RegisterContentType();
    Engine::ContentType<UISelectItemData>("Vitrel.UI.Data.UISelectItemData")
        .Base<UIItemData>()
        .Field("_options", &UISelectItemData::_options)
        .Field("_valueInitializer", &UISelectItemData::_valueInitializer);
}

}  // namespace Vitrel::UI::Data
