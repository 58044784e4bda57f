#pragma once

#include <deque>

#include "battle/core/battle_result.h"
#include "battle/physics/wc3_world.h"
#include "data/model/agent.h"

namespace plinth {

enum class BattleCoreState {
    Idle = 0,
    Formating = 1,  ///< the troops appear, one after another
    Ready = 2,      ///< waiting for Fight
    Fighting = 3,
    Resulting = 4,  ///< the winners leave before the next round
    End = 5,
};

/// Runs the rounds of the battle in the BattleQueue. The local side is that of GameData's OracleID.
///
/// A launcher fills the queue and calls Init; the battle's screen calls Start, then Tick at every fixed step, and Clear
/// when it goes. All that happens is announced as it happens.
class BattleCore final : private IWC3WorldListener {
public:
    /// Three minutes of the clock. A round that nobody has won by then is lost by the local side.
    static constexpr int ROUND_TICK_LIMIT = 7200;

    static BattleCore& Instance();

    BattleMode Mode() const { return _mode; }
    int MapEntry() const { return _mapEntry; }
    int RandomSeed() const { return _randomSeed; }
    BattleCoreState State() const { return _state; }
    bool ShareReplay() const { return _shareReplay; }

    void Init(BattleMode mode, int mapEntry, int randomSeed);
    /// Throws std::logic_error when a side has no formation.
    void Start();
    /// The same battle again, without effect on the profile.
    void Restart(bool shareReplay);
    void Tick();
    /// Lets the living loose, if they are Ready. Rounds after the first do so by themselves.
    void Fight();
    /// Whether Escape would end the winning streak: in a fresh match that is still undecided.
    bool EscapeEndsStreak() const;
    /// The player walks away. From a fresh match that is still undecided, that ends the winning streak.
    void Escape();
    /// Destroys everything on the field.
    void Clear();

private:
    friend void ResetBattle();

    /// A troop that waits its turn to appear.
    struct TroopBuffer {
        int tick;
        const Agent* agent;
        const Card* card;
        Vec3 position;
    };

    BattleCore();

    void StartRound();
    void ClearRound();
    void TroopFormat(const Agent& agent, bool rotate180);
    void CreateDueTroop();
    void Rule();
    void DecideRound(bool win, bool destroyNexus);

    void OverBoundary(const Bound3& boundary, LiteRigidbody& body, std::uint32_t sides) override;
    void OnIntersection(LiteRigidbody& a, LiteRigidbody& b) override;
    void OnLanding(LiteRigidbody& body) override;

    BattleMode _mode = BattleMode::Match;
    int _mapEntry = 0;
    int _randomSeed = 0;
    BattleCoreState _state = BattleCoreState::Idle;
    bool _shareReplay = false;
    std::deque<TroopBuffer> _createQueue;
    int _createTick = 0;
};

/// Puts the controller, the queue, the field and the statistics back as they are when the program starts, announcing
/// nothing. Entities point into the tables, so call it before those are parsed again.
void ResetBattle();

}  // namespace plinth
