#pragma once
// The running world's score service as entity code sees it: brick scores,
// the boss pool's payouts, counted statistics and the players' stopwatches.
// Scoring (game flow) implements it and widens it with the rest of its
// contract.
#include "gameplay/entities/GameStatistics.h"

namespace Vitrel::Gameplay {

class BrickData;
class StatTimer;

class IScoreController {
public:
    virtual ~IScoreController() = default;
    // Score for a destroyed brick, for a player.
    virtual void AddScore(int playerIndx, const BrickData& brick) = 0;
    // Points of a boss brick (the bricks always pass player 0).
    virtual void AddBossBrickScore(int playerIndx, int amount) = 0;
    // Counts one event of play.
    virtual void IncrementStatistics(GameStatistics::Counted type) = 0;
    // The player's stopwatches.
    virtual StatTimer& Timer(int playerIndex) = 0;
};

}  // namespace Vitrel::Gameplay
