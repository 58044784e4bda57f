/*
 * Checks that the game copes with a save in which one record is damaged. The constructor keeps the
 * records of a player who has already played a little. Read loads them all again with the input in
 * the place of one, then uses the part of the game that the damaged record bears on, and at the
 * end the profile must still be fit to save.
 */
#include "battle/core/battle_core.h"
#include "battle/core/battle_queue.h"
#include "battle/core/launch.h"
#include "data/model/accessor.h"
#include "data/model/game_data.h"
#include "data/opponents/tournament_data.h"
#include "data/rules/bookkeeping.h"
#include "data/rules/streak_rules.h"
#include "fuzz/readers/newcomer.h"
#include "fuzz/readers/reader.h"

namespace plinth::fuzz {
namespace {

using AccessKey::Keys;

/// A saved game in which one record is the input: its first byte says which. The game is then played on.
class SaveRecordReader final : public Reader {
public:
    SaveRecordReader() {
        LoadGameData();
        Newcomer player;
        player.TryLadder();
        player.KeepHouse();
        player.PlayMatch();
        for (const std::string_view key : Keys) _records.push_back(Accessor::Serialize(key));
    }

    std::vector<Bytes> Seeds() override {
        std::vector<Bytes> seeds = _records;
        // Puts the record's index in front, where Read looks for it: the first seed is a 0 and
        // then the record of Keys[0].
        for (std::uint8_t part = 0; Bytes & seed : seeds) seed.insert(seed.begin(), part++);
        return seeds;
    }

    void Read(ByteView input) override {
        if (input.empty()) return;
        Newcomer player;
        // An empty profile, so that nothing of the newcomer's hides a record that was refused.
        GameData::Instance().TheProfile = std::make_unique<Profile>();
        // The remainder lets any first byte name a record: with 10 keys, 23 would mean Keys[3].
        const std::string_view damaged = Keys[input[0] % Keys.size()];
        for (std::size_t part = 0; part < Keys.size(); ++part) {
            Accessor::Deserialize(Keys[part], Keys[part] == damaged ? input.subspan(1) : ByteView(_records[part]));
        }

        TournamentData::Adjustment();
        Analyzer::AnalyzeTournamentUnlock();
        GameHelper::RefreshCurrentStreakRewardDict();
        if (damaged == AccessKey::Records) {
            ReplayLastRecord();
        } else if (damaged == AccessKey::Tournament) {
            TournamentData::GenerateBall(TheProfile().Grade);
            TournamentData::GenerateAgent(TheProfile().Grade);
        } else if (damaged == AccessKey::Cards || damaged == AccessKey::Decks) {
            GameHelper::StartMatchGame(true);
            WatchOpening();
        } else {
            // To its end, which adds to the counters that these records hold.
            player.PlayMatch();
        }
        player.KeepHouse();
        RequireSavable();
    }

private:
    static void ReplayLastRecord() {
        if (TheProfile().Records.empty()) return;
        const Record record = TheProfile().Records.back();
        BattleQueue& queue = BattleQueue::Instance();
        queue.Init(BattleQueueMode::CloseFight);
        // A record that was accepted must have two agents: at throws if it has fewer, and that
        // counts as a fault.
        queue.AddBlue(record.Agents.at(0));
        queue.AddRed(record.Agents.at(1));
        BattleCore::Instance().Init(BattleMode::Practice, record.MapEntry, record.RandomSeed);
        WatchOpening();
    }

    std::vector<Bytes> _records;
};

}  // namespace

std::unique_ptr<Reader> MakeSaveRecordReader() { return std::make_unique<SaveRecordReader>(); }

}  // namespace plinth::fuzz
