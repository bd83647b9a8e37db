/*
 * Pulls text through the accessor and pushes it to subscribers.
 */
#include "localisation/RxLocale.h"

namespace Mirel::Localization {

RxLocale::RxLocale(std::string key, std::vector<Base::FormatArg> args, Accessor accessor)
    : _key(std::move(key)), _args(std::move(args)), _accessor(std::move(accessor)) {
    // Runs the accessor during construction, so Value has text before anyone subscribes.
    Refresh();
}

Base::Disposable RxLocale::Subscribe(std::function<void(const std::string&)> onNext) {
    return m_text.Subscribe(std::move(onNext));
}

// Without an accessor the key itself is the text.
void RxLocale::Refresh() { m_text.SetValueAndForceNotify(_accessor ? _accessor(_key, _args) : _key); }

}  // namespace Mirel::Localization
