#pragma once
// A reactive localised string over the localisation manager: its text is the
// key's translation (formatted with the arguments when there are any), read
// again and delivered to every subscriber on each language change, changed
// or not. Without a localisation manager it reads as empty.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "base/Format.h"
#include "localisation/IRxLocale.h"

namespace Vitrel::UI {

class TranslatedRxLocale final : public Mirel::Localization::IRxLocale,
                                 public std::enable_shared_from_this<TranslatedRxLocale> {
public:
    static std::shared_ptr<TranslatedRxLocale> Create(std::string key, std::vector<Base::FormatArg> args = {});
    ~TranslatedRxLocale() override;
    TranslatedRxLocale(const TranslatedRxLocale&) = delete;
    TranslatedRxLocale& operator=(const TranslatedRxLocale&) = delete;

    std::string Value() const override { return m_value; }
    [[nodiscard]] Base::Disposable Subscribe(std::function<void(const std::string&)> onNext) override;

    const std::string& Key() const { return m_key; }

private:
    TranslatedRxLocale(std::string key, std::vector<Base::FormatArg> args);
    std::string Translated() const;
    void Refresh();

    std::string m_key;
    std::vector<Base::FormatArg> m_args;
    std::string m_value;
    Base::Event<const std::string&> m_changed;
    Base::Delegate<void()> m_onLanguageChanged;
};

}  // namespace Vitrel::UI
