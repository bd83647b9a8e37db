#pragma once
// A localised string as a reactive value: it reads as the current text and
// tells its subscribers of every new text. Subscribers get the current text
// at once; the returned handle ends the subscription (tie it to the
// subscriber's lifetime).
#include <functional>
#include <string>

#include "base/Disposable.h"

namespace Mirel::Localization {

class IRxLocale {
public:
    virtual ~IRxLocale() = default;
    virtual std::string Value() const = 0;
    [[nodiscard]] virtual Base::Disposable Subscribe(std::function<void(const std::string&)> onNext) = 0;
};

}  // namespace Mirel::Localization
