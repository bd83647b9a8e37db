#include "ui/menus/options/LanguagesScreen.h"

#include "localisation/LocalisationManager.h"

namespace Vitrel::UI {

void LanguagesScreen::OnIniting(std::shared_ptr<Data::Content::GenericContentData> data) {
    AGenericScreen::OnIniting(data);
    // After the base: the grid's focus on the current language wins over
    // the index the content names.
    if (LanguageScrollGrid* grid = m_languageScrollGrid.get())
        grid->Initialise(Corvane::Localisation::LocalisationManager::Instance()->SupportedLanguages());
}

void LanguagesScreen::DoAction(const std::string&) {
    if (LanguageScrollGrid* grid = m_languageScrollGrid.get()) grid->DoAction();
}

}  // namespace Vitrel::UI
