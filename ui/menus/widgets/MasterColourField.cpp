/*
 * Resolves a palette key to a colour at each call, so a changed palette shows up the next time a
 * caller asks.
 */
#include "ui/menus/widgets/MasterColourField.h"

#include "core/Log.h"
#include "ui/framework/text/MasterColourList.h"
#include "ui/menus/widgets/LogID.h"

namespace Vitrel::UI {

const MasterColourField MasterColourField::Unset{};

Engine::Color MasterColourField::GetColour() const {
    const std::shared_ptr<Corvane::UI::MasterColourList> palette = Corvane::UI::MasterColourList::Instance();
    if (!palette) {
        Corvane::Core::Log::Warning(Vitrel::LogID::UI(), "No master colour list for colour '{0}'", ColourKey);
        // The fallback keeps the field's own alpha, so a transparent field stays transparent even
        // without a palette.
        return Engine::Color(1.0f, 0.0f, 1.0f, Alpha);
    }
    const Corvane::UI::MasterColourList::MasterColour entry = palette->GetColour(ColourKey);
    Engine::Color colour = entry.Colour();
    // An entry that does not override alpha has its own alpha replaced by the field's.
    if (!entry.OverrideAlpha()) colour.a = Alpha;
    return colour;
}

}  // namespace Vitrel::UI
