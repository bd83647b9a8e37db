#pragma once
// An item whose label carried a filled-in value under the older
// localisation (the version, the world or level name). The version line is
// drawn in its own grey-blue.
#include "ui/screens/data/UIItemData.h"
#include "ui/screens/framework/UIArg.h"

namespace Vitrel::UI::Data {

class ArgedUIItemData : public UIItemData {
public:
    Engine::Color Color() const override;
    // The older localisation's answer for the argument: it is retired, so
    // this logs and answers null.
    std::shared_ptr<Mirel::Localization::IRxLocale> Localize(const std::string& key) const override;

    UIArg Arg() const { return _arg; }

    static void RegisterContentType();

private:
    UIArg _arg = UIArg::None;
};

}  // namespace Vitrel::UI::Data
