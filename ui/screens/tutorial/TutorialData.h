#pragma once
// One authored tutorial: the conditions that skip it, the conditions that
// start it and its steps in order. Its id is the asset's own name. The data
// file lists every tutorial in the order the runner checks them.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/runtime/Color.h"
#include "ui/screens/tutorial/ATutorialAction.h"
#include "ui/screens/tutorial/ATutorialCondition.h"

namespace Corvane::Tutorial {

using TutorialConditions = std::vector<std::shared_ptr<ATutorialCondition>>;
using TutorialActions = std::vector<std::shared_ptr<ATutorialAction>>;

class TutorialData : public Engine::DataAsset {
public:
    const std::string& TutorialId() const { return name(); }
    bool SaveOnComplete() const { return m_saveOnComplete; }
    bool IsEnabled() const { return m_isEnabled; }
    const TutorialConditions& SkipConditions() const { return m_skipConditions; }
    const TutorialConditions& Conditions() const { return m_conditions; }
    const TutorialActions& Actions() const { return m_actions; }

    static void RegisterContentType();

    TutorialConditions m_skipConditions;
    TutorialConditions m_conditions;
    TutorialActions m_actions;
    bool m_saveOnComplete = true;
    // A disabled tutorial never starts, is never skipped and counts as done.
    bool m_isEnabled = true;
    // Authoring only.
    Engine::Color m_editorColor{1, 1, 1, 1};
    std::string m_editorDescription;
};

class TutorialDataFile : public Engine::DataAsset {
public:
    const std::vector<std::shared_ptr<TutorialData>>& AllTutorials() const { return m_allTutorials; }

    static void RegisterContentType();

    std::vector<std::shared_ptr<TutorialData>> m_allTutorials;
};

}  // namespace Corvane::Tutorial
