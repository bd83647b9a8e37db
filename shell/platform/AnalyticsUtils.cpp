/*
 * Maps moments of the game to numbered funnel steps and hands them to one installed sender.
 * Screens, scenes and tutorial steps are constants, while level starts are looked up by a text key
 * in a table built on first use. The other Send methods all end in SendFunnelEvent, which logs the
 * step and calls the sender if there is one. Steps are not kept for later, so a sender has to be
 * installed before the first step it should see.
 */
#include "shell/platform/AnalyticsUtils.h"

#include <map>
#include <utility>

#include "base/Format.h"
#include "engine/runtime/Debug.h"

namespace Vitrel {

namespace {

// A function-local static is built on first use, so it is ready even for a caller that runs during
// static initialisation.
AnalyticsUtils::FunnelSender& Sender() {
    static AnalyticsUtils::FunnelSender s_sender;
    return s_sender;
}

}  // namespace

const FunnelEvent AnalyticsUtils::VitrelLogoScreen{1, "Vitrel logo screen"};
const FunnelEvent AnalyticsUtils::MainMenuScreen{2, "Main menu"};
const FunnelEvent AnalyticsUtils::IntroCutScene{3, "Intro cut sceen"};
// Follows the last level step, 105 for world 10 level 9.
const FunnelEvent AnalyticsUtils::OutroCutScene{106, "End cut scene started"};
// This step and the next fill the gap between the first world's last level step, 22, and the
// second world's first, 25.
const FunnelEvent AnalyticsUtils::ResultsShown{23, "Results shown"};
const FunnelEvent AnalyticsUtils::ResultsComplete{24, "Results complete"};

// Steps 12 and 15 to 17 are level starts of the first world, so the
// tutorial's numbers have gaps.
const std::array<FunnelEvent, 12> AnalyticsUtils::TutorialFunnelEvents{{
    {4, "Wave 1 start movement intervention"},
    {5, "Wave 1 movement complete"},
    {6, "Wave 1 blow intervention"},
    {7, "Wave 1 blow complete"},
    {8, "Wave 1 suck intervention"},
    {9, "Wave 1 suck complete"},
    {10, "Wave 2 start launch ball intervention"},
    {11, "Wave 2 launch ball complete"},
    {13, "Wave 3 Shardstorm intervention"},
    {14, "Wave 3 Shardstorm complete"},
    {18, "Wave 6 shield intervention"},
    {19, "Wave 6 shield complete"},
}};

void AnalyticsUtils::SendResultsShownFunnelEvent(bool classicMode, int worldIndex) {
    // The index is 0-based; a negative one also passes as the first world.
    if (classicMode && worldIndex <= 0) SendFunnelEvent(ResultsShown);
}

void AnalyticsUtils::SendResultsCompleteFunnelEvent(bool classicMode, int worldIndex) {
    if (classicMode && worldIndex <= 0) SendFunnelEvent(ResultsComplete);
}

void AnalyticsUtils::SendFunnelEvent(const FunnelEvent& evt) {
    Engine::Debug::LogWarning(Base::Format("Sending funnel event: {0}", evt.StepDetail));
    // Calling an empty std::function throws, hence the test; the step has been logged by then
    // either way.
    if (Sender()) Sender()(evt);
}

std::optional<FunnelEvent> AnalyticsUtils::LevelFunnelEvent(const std::string& key) {
    // The table of level steps: world 1 levels 3 to 9 (its first two steps
    // are the tutorial's), worlds 2 to 9 all nine levels, world 10 eight
    // waves and its boss.
    static const std::map<std::string, FunnelEvent> s_levelFunnelEvents = [] {
        std::map<std::string, FunnelEvent> table;
        auto add = [&table](int world, int level, int32_t progression, std::string detail) {
            table[Base::Format("w:{0},lvl:{1}", world, level)] = FunnelEvent{progression, std::move(detail)};
        };
        // Indexed by level - 3, so level 3 is step 12 and level 7 is step 20. The numbers left
        // out, 13, 14, 18 and 19, belong to the tutorial.
        const int32_t firstWorldSteps[] = {12, 15, 16, 17, 20};
        for (int level = 3; level <= 7; ++level)
            add(1, level, firstWorldSteps[level - 3], Base::Format("Wave {0} start", level));
        add(1, 8, 21, "World 1: Boss Start");
        add(1, 9, 22, "World 1: Bonus Start");
        for (int world = 2; world <= 9; ++world) {
            for (int level = 1; level <= 9; ++level) {
                // Nine consecutive steps per world: world 2 level 1 gives 25, and world 9 level 9
                // gives 25 + 63 + 8 = 96.
                const int32_t progression = 25 + 9 * (world - 2) + (level - 1);
                std::string detail = level <= 7 ? Base::Format("World {0}: Wave {1} Start", world, level)
                                     : level == 8 ? Base::Format("World {0}: Boss Start", world)
                                                  : Base::Format("World {0}: Bonus Start", world);
                add(world, level, progression, std::move(detail));
            }
        }
        // Continues at 97 and ends at 105; adding a level here would run into OutroCutScene's 106.
        for (int level = 1; level <= 9; ++level)
            add(10, level, 96 + level,
                level <= 8 ? Base::Format("World 10: Wave {0} Start", level) : std::string("World 10: Boss Start"));
        return table;
    }();
    auto found = s_levelFunnelEvents.find(key);
    if (found == s_levelFunnelEvents.end()) return std::nullopt;
    return found->second;
}

void AnalyticsUtils::SendLevelStartFunnelEvent(bool classicMode, int worldIndex, int levelIndex) {
    if (!classicMode) return;
    // Keys count from 1: indices 0 and 2 make "w:1,lvl:3", step 12, while 0 and 0 make
    // "w:1,lvl:1", which has no entry and sends nothing.
    if (auto step = LevelFunnelEvent(Base::Format("w:{0},lvl:{1}", worldIndex + 1, levelIndex + 1)))
        SendFunnelEvent(*step);
}

AnalyticsUtils::FunnelSender AnalyticsUtils::SetFunnelSender(FunnelSender sender) {
    // Returning the old sender lets a caller put it back afterwards; installing an empty one
    // leaves only the logging.
    return std::exchange(Sender(), std::move(sender));
}

}  // namespace Vitrel
