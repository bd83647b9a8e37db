/*
 * Sets the credits asset's starting contents, loads the authored asset and joins its lists into
 * text. Only the management list starts with names; the other three start empty.
 */
#include "ui/framework/widgets/CreditsData.h"

#include "core/Log.h"
#include "core/SharedStringBuilderScope.h"
#include "engine/content/Resources.h"
#include "ui/framework/LogID.h"

namespace Corvane::UI::Credits {

// Placeholder names until the import fills the asset.
CreditsData::CreditsData()
    : m_management{"Ada Brennan", "Tomas Ilves", "Mira Okafor", "Jonah Reyes",
                   "Priya Lindqvist", "Owen Castell", "Sana Haddad", "Felix Moreau"} {}

std::shared_ptr<CreditsData> CreditsData::LoadFromResources() {
    auto data = Engine::Resources::Load<CreditsData>(ResourcePath);
    if (!data)
        Core::Log::Error(LogID::UI(), "Unable to load credits assets! Make sure you have run Corvane/Import Credits!");
    // Null after the error above, so the caller must check before reading a list.
    return data;
}

std::string CreditsData::BlockFormat(const std::vector<std::string>& list) {
    Core::SharedStringBuilderScope scope;
    std::string& builder = scope.Builder();
    for (const std::string& entry : list) {
        // Entries "A" and "B" give "A\nB\n", the last line ended like the others.
        builder += entry;
        builder += '\n';
    }
    return scope.ToString();
}

}  // namespace Corvane::UI::Credits
