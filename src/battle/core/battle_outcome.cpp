/*
 * Carries the result of a decided round into the profile: counters, records, prizes and the
 * request to save. BookRound comes first, while the queue still holds both fighters; GrantRewards
 * then reads the streak that it has raised, and AskForSaves follows once the changes are made.
 * Each of them checks for itself that the queue is fresh and the mode fits, so a restarted battle
 * changes nothing here.
 */
#include "battle/core/battle_outcome.h"

#include "base/arithmetic.h"
#include "base/clock.h"
#include "battle/core/battle_analysis.h"
#include "battle/core/battle_core.h"
#include "battle/core/battle_object.h"
#include "battle/core/battle_queue.h"
#include "core/notifications/notification_center.h"
#include "core/settings/game_constant.h"
#include "core/tables/rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/opponents/opponent_bucket.h"
#include "data/rules/game_request.h"
#include "data/rules/streak_rules.h"

namespace plinth::BattleOutcome {
namespace {

bool IsFresh(BattleMode mode) { return BattleQueue::Instance().IsFresh() && BattleCore::Instance().Mode() == mode; }

void AddRecord(kAlliance winner) {
    auto& records = TheProfile().Records;
    while (std::ssize(records) >= GameConstant::RECORD_NUMBER_MAX) records.pop_front();

    const BattleCore& core = BattleCore::Instance();
    const BattleQueue& queue = BattleQueue::Instance();
    // Both current agents are dereferenced and copied, so this must run before the queue moves on
    // and a side may have none left.
    records.push_back({.Version = 1,
                       .EndTicks = Clock::Now(),
                       .MapEntry = core.MapEntry(),
                       .RandomSeed = core.RandomSeed(),
                       .Agents = {*queue.CurrentBlue(), *queue.CurrentRed()},
                       .Winner = winner});
}

int BookMatch(bool win, bool destroyNexus) {
    if (win) {
        Profile& profile = TheProfile();
        profile.Win = SaturatingAdd(profile.Win, 1);
        profile.WinStreak = SaturatingAdd(profile.WinStreak, 1);
    } else {
        GameHelper::TerminateWinStreak();
    }

    const int score = win ? OpponentBucket::Win() : OpponentBucket::Lose();
    AddRecord(win ? kAlliance::Blue : kAlliance::Red);
    Analyzer::AnalyzeLadderResult(win, destroyNexus, BattleObject::Instance().Units());
    return score;
}

void BookBeatenKeeper() {
    // One bit for each keeper: index 3 gives 8. The mask keeps the shift within 0 to 31, as
    // shifting a 32-bit value further is undefined.
    const auto gate = static_cast<int>(1U << (BattleQueue::Instance().CurrentRed()->KeeperIndex & 31));
    if ((TheProfile().GradeGates & gate) == 0) {
        // Posted only for a gate not yet set, and before the bit is stored, so a listener called
        // at once still sees the old gates.
        Post(NotificationName::NotifyBattlePassGate);
        TheProfile().GradeGates |= gate;
    }
    // Counts repeated wins over the same keeper too, unlike the gate.
    ++GameData::Instance().GradeWins;
}

void GrantStreakPrize(NotifyBattleResult& result, ItemType type, int entry, int number) {
    // The result names the prize whatever its type, even one that the switch does not pay out.
    result.BonusType = type;
    result.BonusEntry = entry;
    result.BonusNumber = number;

    switch (type) {
        case ItemType::Gem:
            TheProfile().AddGem(number);
            RequestSave({AccessKey::Base});
            GameData::Instance().ShowGems(false);
            break;
        case ItemType::Card:
            // The prize entry serves only to find the quality; the table entry to draw from
            // depends on the winning streak.
            GameRequest::GiveSpecifiedCards(GameHelper::GetWinStreakCardTableData().Entry,
                                            GetRow<CardExtraTableData>(entry).Quality, number);
            break;
        case ItemType::Box: GameRequest::OpenSpecifiedBox(entry, number); break;
        case ItemType::Medal: GameRequest::AddBox(true, number); break;
        default: break;
    }
}

}  // namespace

int BookRound(bool win, bool destroyNexus) {
    if (IsFresh(BattleMode::Match)) return BookMatch(win, destroyNexus);
    // A lost tournament round books nothing, and a won one still returns 0 medals.
    if (IsFresh(BattleMode::Tournament) && win) BookBeatenKeeper();
    return 0;
}

void GrantRewards(NotifyBattleResult& result) {
    if (!result.Win || !IsFresh(BattleMode::Match)) return;

    // With every slot taken the count runs on, so that the next win tries again.
    Profile& profile = TheProfile();
    // The count is tested first, so no box is requested below the threshold, and it returns to
    // zero only when AddBox succeeds.
    if (profile.Win >= GameConstant::WIN_BOX_COUNT && GameRequest::AddBox(false, 1)) profile.Win = 0;

    // The streak already includes this win: the fifth in a row looks up 5.
    if (const int* reward = GameData::Instance().CurrentStreakRewardDict.Find(profile.WinStreak)) {
        const auto& row = GetRow<StreakTableData>(*reward);
        GrantStreakPrize(result, row.PrizeType, row.PrizeEntry, row.PrizeNumber);
    } else if (profile.WinStreak > GameConstant::WIN_STREAK_MAX) {
        // Beyond the maximum, each win without an entry of its own pays one medal box.
        GrantStreakPrize(result, ItemType::Medal, 0, 1);
    }
}

void AskForSaves(bool win) {
    if (IsFresh(BattleMode::Match)) {
        // A lost match is stored as well, since it adds a record and ends the streak.
        RequestSave({AccessKey::Base, AccessKey::Records, AccessKey::Achievements, AccessKey::Statistics});
    } else if (IsFresh(BattleMode::Tournament) && win) {
        RequestSave({AccessKey::Base});
    }
}

}  // namespace plinth::BattleOutcome
