/*
 * Turns battle notifications into text: the constructor subscribes three handlers, which append to
 * _text while the recorder lives. EndLine reads the global queue and clock instead of the
 * recorder, so it also serves a battle that has announced no end.
 */
#include "apps/sim/trace_recorder.h"

#include <fmt/core.h>

#include "battle/core/battle_clock.h"
#include "battle/core/battle_queue.h"
#include "battle/entities/effect.h"
#include "battle/entities/unit.h"

namespace plinth::sim {

// The handlers capture this. _subscriptions is declared after _text and is therefore destroyed
// first, while the text still exists.
TraceRecorder::TraceRecorder() {
    _subscriptions.On<Entity>(NotificationName::NotifyEntityEnterState, [this](const Entity& entity) {
        // Other entities send this notification too, but only units are traced.
        if (entity.EntityClass() != kEntityClass::Unit) return;
        _text += fmt::format("{} state {} {}\n", BattleClock::Tick(), entity.ID(), static_cast<int>(entity.State()));
    });
    _subscriptions.On<DamageEffect>(NotificationName::NotifyPostDamageApply, [this](const DamageEffect& hit) {
        _text += fmt::format("{} hit {} {} {} {}\n", BattleClock::Tick(), hit.Source().ID(), hit.Target().ID(),
                             hit.FinalDamage(), static_cast<int>(hit.Type()));
    });
    _subscriptions.On(NotificationName::NotifyBattleEnd, [this] { _text += EndLine(); });
}

std::string EndLine() {
    const kAlliance winner = BattleQueue::Instance().Result();
    const char* name = winner == kAlliance::Blue ? "blue" : winner == kAlliance::Red ? "red" : "none";
    return fmt::format("{} end {}\n", BattleClock::Tick(), name);
}

}  // namespace plinth::sim
