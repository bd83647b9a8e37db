#pragma once
// The languages screen: every supported language as a toggle in a grid;
// turning one on switches the game's language.
#include <memory>
#include <string>

#include "engine/runtime/Ref.h"
#include "ui/menus/options/LanguageScrollGrid.h"
#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/generic/AGenericScreen.h"

namespace Vitrel::UI {

class LanguagesScreen final
    : public Engine::Cloneable<LanguagesScreen, AGenericScreen<Data::Content::GenericContentData>> {
public:
    Engine::Ref<LanguageScrollGrid> m_languageScrollGrid;

    LanguagesScreen() = default;
    LanguagesScreen(const LanguagesScreen& other) : Cloneable(other), m_languageScrollGrid(other.m_languageScrollGrid) {}

protected:
    void OnIniting(std::shared_ptr<Data::Content::GenericContentData> data) override;
    void DoAction(const std::string& name) override;
};

}  // namespace Vitrel::UI
