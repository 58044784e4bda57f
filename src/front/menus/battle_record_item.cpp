/*
 * Shows a finished battle as a row with its result, end time and the troops of each side, and can
 * play it again. BattleRecordItem::Init hands each agent to a BattleRecordSide, which groups the
 * cards into troops and fits them into its row. Replay feeds the recorded agents, map and random
 * seed to the battle queue and core, and only then asks for the scene change.
 */
#include "front/menus/battle_record_item.h"

#include <algorithm>

#include "battle/core/battle_core.h"
#include "battle/core/battle_queue.h"
#include "core/notifications/notification_center.h"
#include "core/settings/names.h"
#include "core/tables/local_text.h"
#include "data/model/game_data.h"
#include "data/rules/card_rules.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout.h"
#include "screen/framework/screen_utils.h"

namespace plinth {
namespace {

constexpr float kTroopScale = 0.35f;

struct Troop {
    const CardTableData* card = nullptr;
    int count = 0;
};

/// In the order in which each kind first appears.
std::vector<Troop> CountTroops(const Agent& agent) {
    std::vector<Troop> troops;
    for (const Card& card : agent.Cards) {
        const CardTableData& row = card.Row();
        // Cards are grouped by the unit they generate, not by their own entry, and the first card
        // found supplies the picture. Cards generating A, A, B, A become A with 3 and B with 1.
        const auto known = std::ranges::find(troops, row.Generate, [](Troop troop) { return troop.card->Generate; });
        // A new troop starts at zero, so the same increment serves for both a new kind and a known
        // one.
        ++(known != troops.end() ? *known : troops.emplace_back(Troop{&row})).count;
    }
    return troops;
}

bool CanReplay(const Record& record) { return record.Agents.size() >= 2; }

/// Side by side while they fit, and overlapping once they are too many, but always inside their row.
void Crowd(engine::Node& row, float slotWidth, std::size_t count) {
    const float slots = static_cast<float>(count);
    const float spare = row.Width() - slots * slotWidth;
    // In a row 500 wide with slots of 120, four fit and the spacing stays 0, while six are 220 too
    // wide and get -44 in each of the five gaps. With one slot or none there is no gap to divide
    // by.
    row.Get<engine::RowLayout>().spacing = count > 1 ? std::min(0.0f, spare / (slots - 1)) : 0;
}

}  // namespace

void BattleRecordSide::Describe(engine::Fields& fields) {
    fields.Link("Name", _name);
    fields.Link("Power", _power);
    fields.Link("TroopTemplate", _troopTemplate);
}

void BattleRecordSide::Set(const Agent& agent) {
    _name->SetText(agent.UserName);
    _power->SetText(GameHelper::CalDeckPower(agent.Cards));

    const std::vector<Troop> troops = CountTroops(agent);
    Crowd(*_troopTemplate->Parent(), _troopTemplate->Width(), troops.size());
    // The template is itself the first candidate, and copies made for an earlier record are used
    // again, so new ones are made only when the row is short of slots.
    std::vector<engine::Node*> slots = _troopTemplate->Parent()->Children();
    while (slots.size() < troops.size()) slots.push_back(&_troopTemplate->Copy());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Surplus slots are hidden rather than removed, ready for a record with more kinds of
        // troops.
        slots[i]->Show(i < troops.size());
        if (i >= troops.size()) continue;
        MonoUtils::SetStatueSprite(slots[i]->Get<engine::Image>("Photo"), *troops[i].card, kTroopScale);
        slots[i]->Get<engine::Text>("Count").SetText(LocalText::MUL() + std::to_string(troops[i].count));
    }
}

void BattleRecordItem::Describe(engine::Fields& fields) {
    fields.Link("WinOrLoseIcon", _winOrLoseIcon);
    fields.Link("WinOrLose", _winOrLose);
    fields.Link("EndTime", _endTime);
    fields.Link("Sides", _sides);
    fields.Link("Versus", _versus);
    fields.Link("ReplayButton", _replayButton);
    fields.Action("Replay", [this] { Replay(); });
}

void BattleRecordItem::Init(const Record& record) {
    // Only the address is kept for Replay, so the record has to outlive this item.
    _record = &record;
    const Clock::DateTime end = Clock::ToDateTime(record.EndTicks);
    _endTime->SetText(fmt::format("{:02}:{:02}:{:02}", end.hour, end.minute, end.second));

    for (std::size_t i = 0; i < _sides.size(); ++i) {
        // A record may have fewer agents than there are sides; the sides left over are hidden and
        // not filled.
        _sides[i]->Show(i < record.Agents.size());
        if (i < record.Agents.size()) _sides[i]->Set(record.Agents[i]);
    }
    _versus->Show(record.Agents.size() >= 2);
    _replayButton->Show(CanReplay(record));

    // The result is told from the blue side, which Replay gives to the first agent. Any winner
    // other than blue reads as a defeat.
    const bool won = record.Winner == kAlliance::Blue;
    _winOrLoseIcon->sprite = UiSprite(won ? SpriteName::VideoWinTagBg : SpriteName::VideoLoseTagBg);
    _winOrLose->SetText(won ? LocalText::WORD_VICTORY() : LocalText::WORD_DEFEAT());
}

void BattleRecordItem::Replay() const {
    // Checked here as well as for the button, because both agents are read by index below.
    if (!CanReplay(*_record)) return;

    BattleQueue& queue = BattleQueue::Instance();
    queue.Init(BattleQueueMode::CloseFight);
    queue.AddBlue(_record->Agents[0]);
    GameData::Instance().OracleID = _record->Agents[0].OracleID;
    queue.AddRed(_record->Agents[1]);
    // The recorded map and seed go in with the recorded agents, so that the battle starts from the
    // same inputs as before.
    BattleCore::Instance().Init(BattleMode::Match, _record->MapEntry, _record->RandomSeed);
    // No longer fresh, the battle changes nothing in the profile.
    queue.Restore();
    Post(NotificationName::NotifySceneLoad, SceneName::Road);
}

}  // namespace plinth
