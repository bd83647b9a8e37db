#pragma once
// The UI library's credits: four lists of credit lines, authored as the
// data asset "Credits", each turned into a block of text one line per
// entry for a credits roll.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace Corvane::UI::Credits {

class CreditsData : public Engine::DataAsset {
public:
    // The resource path of the asset.
    static constexpr const char* ResourcePath = "Credits";

    CreditsData();

    // The asset under "Credits"; none, with an error logged, when there is none.
    static std::shared_ptr<CreditsData> LoadFromResources();
    // Each entry followed by a line break; empty text for an empty list.
    static std::string BlockFormat(const std::vector<std::string>& list);

    const std::vector<std::string>& CoreTeam() const { return m_coreTeam; }
    const std::vector<std::string>& Management() const { return m_management; }
    const std::vector<std::string>& SupportAndPublishing() const { return m_supportAndPublishing; }
    const std::vector<std::string>& SpecialThanks() const { return m_specialThanks; }

    // Authored.
    std::vector<std::string> m_coreTeam;
    std::vector<std::string> m_management;
    std::vector<std::string> m_supportAndPublishing;
    std::vector<std::string> m_specialThanks;
};

}  // namespace Corvane::UI::Credits
