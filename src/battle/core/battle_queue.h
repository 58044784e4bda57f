#pragma once

#include <memory>
#include <vector>

#include "core/settings/battle_codes.h"
#include "data/model/agent.h"

namespace plinth {

/// Who leaves the fight after a round, and when the battle is over.
enum class BattleQueueMode {
    CloseFight = 0,  ///< both leave; every round is fought, and a tie goes to red
    BestOf = 1,      ///< both leave; over once a side has won more than half, or nobody is left
    KOF = 2,         ///< the loser leaves; a side with nobody left loses
    Conquest = 3,    ///< the winner leaves; a side with nobody left wins
};

/// The formations that each side sends into the rounds of one battle, and who has won them.
/// A formation keeps its address until the next Init.
class BattleQueue {
public:
    static BattleQueue& Instance();

    /// Empties the queue for a fresh battle.
    void Init(BattleQueueMode mode);
    /// The one added last fights first.
    void AddBlue(Agent agent);
    void AddRed(Agent agent);

    BattleQueueMode Mode() const { return _mode; }
    /// Neither a replay nor a repeat. Only a fresh battle changes the profile.
    bool IsFresh() const { return _isFresh; }
    /// One formation a side.
    bool IsDuel() const { return _blue.Count() + _red.Count() == 2; }

    /// Null once the side has nobody left.
    const Agent* CurrentBlue() const { return _blue.Current(); }
    const Agent* CurrentRed() const { return _red.Current(); }
    /// Those of the round decided last; null before that.
    const Agent* LastBlue() const { return _blue.last; }
    const Agent* LastRed() const { return _red.last; }

    int OpenedBlueCount() const { return static_cast<int>(_blue.opened.size()); }
    int ClosedBlueCount() const { return static_cast<int>(_blue.closed.size()); }
    int OpenedRedCount() const { return static_cast<int>(_red.opened.size()); }
    int ClosedRedCount() const { return static_cast<int>(_red.closed.size()); }

    /// The rounds decided so far, whoever won them.
    int VictoryCount() const { return static_cast<int>(_victoryStack.size()); }
    /// The winner of the last of them; Clear when there is none.
    kAlliance Victory() const { return _victoryStack.empty() ? kAlliance::Clear : _victoryStack.back(); }

    void NextRound(kAlliance victory);
    /// The winner of the battle; Clear while it goes on.
    kAlliance Result() const;
    /// Rewinds to the first round. The battle is no longer fresh.
    void Restore();

private:
    struct Side {
        std::vector<std::unique_ptr<const Agent>> opened;
        std::vector<std::unique_ptr<const Agent>> closed;
        const Agent* last = nullptr;

        int Count() const { return static_cast<int>(opened.size() + closed.size()); }
        const Agent* Current() const { return opened.empty() ? nullptr : opened.back().get(); }
        void EndRound(BattleQueueMode mode, bool won);
        void Restore();
    };

    BattleQueueMode _mode = BattleQueueMode::CloseFight;
    bool _isFresh = false;
    Side _blue;
    Side _red;
    std::vector<kAlliance> _victoryStack;
};

}  // namespace plinth
