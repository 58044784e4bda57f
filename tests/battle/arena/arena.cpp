/*
 * Turns two lists of fighters into a running battle and records what happens in it. The
 * constructor loads a roster, gives each side a formation with one card per fighter, waits until
 * the battle is ready, puts the troops where the fighters say and starts the fight. RunTo then
 * advances the battle while the subscriptions collect hits and casts. The battle lives in
 * singletons, so one Arena must be gone before the next is built.
 */
#include "battle/arena/arena.h"

#include "battle/core/battle_core.h"
#include "battle/core/battle_object.h"
#include "battle/core/battle_queue.h"
#include "core/settings/game_constant.h"
#include "data/model/game_data.h"

namespace plinth::test {
namespace {

Agent Side(kAlliance alliance, kOracleID oracle, int firstEntry, std::size_t count) {
    Agent agent;
    agent.Alliance = alliance;
    agent.OracleID = oracle;
    for (int id = 0; id < static_cast<int>(count); ++id) {
        agent.Cards.push_back(Card::Create(firstEntry + id, id));
        agent.TheDeck.AddCard(id, Vec3::zero);
    }
    return agent;
}

}  // namespace

Arena::Arena(const std::vector<Fighter>& blue, const std::vector<Fighter>& red) : _blueCount(blue.size()) {
    std::vector<Fighter> fighters = blue;
    fighters.insert(fighters.end(), red.begin(), red.end());
    LoadRoster(WriteRoster(fighters));

    constexpr int kFirst = GameConstant::CARD_ENTRY_MIN;
    BattleQueue& queue = BattleQueue::Instance();
    queue.Init(BattleQueueMode::CloseFight);
    queue.AddBlue(Side(kAlliance::Blue, kOracleID::Oracle1, kFirst, blue.size()));
    queue.AddRed(Side(kAlliance::Red, kOracleID::Oracle2, kFirst + static_cast<int>(blue.size()), red.size()));
    GameData::Instance().OracleID = kOracleID::Oracle1;

    BattleCore& core = BattleCore::Instance();
    core.Init(BattleMode::Practice, 0, 0);
    core.Start();
    while (core.State() != BattleCoreState::Ready) core.Tick();

    // The first two units are not fighters. The rest follow in the order of the cards, blue before
    // red, as Blue() and Red() expect.
    const auto troops = BattleObject::Instance().Units().subspan(2);
    _troops.assign(troops.begin(), troops.end());
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        // The height stays as the game set it.
        _troops[i]->SetPosition(fighters[i].position + Vec3{0, _troops[i]->Position().y, 0});
    }

    _subscriptions.On<DamageEffect>(NotificationName::NotifyPostDamageApply, [this](const DamageEffect& hit) {
        _hits.emplace_back(&hit.Target(), Hit{_tick, hit.FinalDamage(), hit.Type()});
    });
    _subscriptions.On(NotificationName::NotifyAbilityCast, [this] { ++_casts; });
    _subscriptions.On(NotificationName::NotifyAbilityHit, [this] { ++_abilityHits; });
    core.Fight();
}

Arena::~Arena() { ResetBattle(); }

void Arena::RunTo(int tick) {
    while (_tick < tick) {
        // Counted before the tick runs, so hits in the first one are marked 1.
        ++_tick;
        BattleCore::Instance().Tick();
    }
}

Hits Arena::HitsOn(const Unit& unit) const {
    Hits hits;
    for (const auto& [target, hit] : _hits) {
        if (target == &unit) hits.push_back(hit);
    }
    return hits;
}

}  // namespace plinth::test
