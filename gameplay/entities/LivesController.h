#pragma once
// The players' reserve lives as the power-ups see them: how many lives are
// left in play and whether an extra-life drop is welcome. The play counters
// (game flow) keep the count.
namespace Vitrel::Gameplay {

class LivesController {
public:
    virtual ~LivesController() = default;
    // Reserve lives.
    virtual int CurrentLivesAmount() const = 0;
    // Reserve lives plus the balls in play that count as lives.
    virtual int TotalLivesAmount() const = 0;
    // A random draw: true when r x reserve lives < the number of players.
    virtual bool ShouldAddExtraLife() const = 0;
};

}  // namespace Vitrel::Gameplay
