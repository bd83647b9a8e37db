#pragma once
// A localised string of the locale layer: the text its accessor gives for
// a key and arguments, read again on every Refresh and delivered to every
// subscriber then, changed or not (a refresh follows a language or table
// change, and views re-apply the text).
#include <functional>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/ReactiveProperty.h"
#include "localisation/IRxLocale.h"

namespace Mirel::Localization {

class RxLocale final : public IRxLocale {
public:
    using Accessor = std::function<std::string(const std::string& key, const std::vector<Base::FormatArg>& args)>;

    // Reads its text once.
    RxLocale(std::string key, std::vector<Base::FormatArg> args, Accessor accessor);

    std::string Value() const override { return m_text.Value(); }
    [[nodiscard]] Base::Disposable Subscribe(std::function<void(const std::string&)> onNext) override;
    void Refresh();

    const std::string& Key() const { return _key; }

private:
    std::string _key;
    std::vector<Base::FormatArg> _args;
    Accessor _accessor;
    Base::ReactiveProperty<std::string> m_text;
};

}  // namespace Mirel::Localization
