#pragma once
// Registers the leaderboards screen, its list, rows and pinned row for content.
namespace Vitrel::UI {

void RegisterMenuLeaderboardsContentTypes();

}  // namespace Vitrel::UI
