#include "data/opponents/tournament_data.h"

#include <algorithm>
#include <bit>
#include <span>

#include <fmt/core.h>

#include "core/tables/economy_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/model/stored_items.h"
#include "data/opponents/formation_rules.h"
#include "data/opponents/opponent_bucket.h"
#include "data/rules/draws.h"

namespace plinth {

int GameHelper::CalGradeGatesNumber(int gates) {
    constexpr unsigned kCountedGates = (1u << 30) - 1;
    return std::popcount(static_cast<unsigned>(gates) & kCountedGates);
}

namespace TournamentData {
namespace {

std::vector<OpponentBall> balls;
std::vector<Agent> opponents;

bool IsTaken(std::span<const std::string> names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

/// A name that none of the others bears: the next nickname after the one it shares, or failing those that name with a
/// number.
std::string FreeName(std::span<const std::string> names, const std::string& shared) {
    const std::vector<std::string>& nicknames = GameData::Instance().NicknameList;
    const auto own = std::ranges::find(nicknames, shared);
    const std::size_t start = own == nicknames.end() ? 0 : static_cast<std::size_t>(own - nicknames.begin()) + 1;
    for (std::size_t step = 0; step < nicknames.size(); ++step) {
        const std::string& nickname = nicknames[(start + step) % nicknames.size()];
        if (!IsTaken(names, nickname)) return nickname;
    }
    for (int number = 2;; ++number) {
        std::string numbered = fmt::format("{} {}", shared, number);
        if (!IsTaken(names, numbered)) return numbered;
    }
}

/// The pool may hand one grade two keepers of one name. Each later one takes a name of its own, found without a draw,
/// so that the keepers and their formations stay those that the grade always had.
std::vector<std::string> KeeperNames(std::span<const OpponentBall> keepers) {
    std::vector<std::string> names;
    for (const OpponentBall& keeper : keepers) names.push_back(keeper.Name);
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (IsTaken(std::span(names).first(i), names[i])) names[i] = FreeName(names, names[i]);
    }
    return names;
}

}  // namespace

bool Adjustment() {
    Profile& profile = TheProfile();
    const int keepers = GetRow<LadderTableData>(profile.Grade).KeeperNumber;
    if (GameHelper::CalGradeGatesNumber(profile.GradeGates) < keepers || profile.Grade >= GameConstant::GRADE_MAX)
        return false;

    profile.PromotionOwed = ++profile.Grade;
    profile.GradeGates = 0;
    Reset();
    RequestSave({AccessKey::Base, AccessKey::Tournament});
    return true;
}

void GenerateBall(int grade) {
    const int keepers = GetRow<LadderTableData>(grade).KeeperNumber;
    if (std::ssize(balls) >= keepers) return;

    RandomX random;
    const std::vector<int> order = ShuffledIndices(OpponentBucket::Count(), random);
    balls.clear();
    for (int i = 0; i < keepers; ++i) balls.push_back(*OpponentBucket::GetBall(order.at(i)));
    RequestSave({AccessKey::Tournament});
}

void GenerateAgent(int grade) {
    const auto& row = GetRow<LadderTableData>(grade);
    RandomX random(grade + BASE_SEED);
    opponents.clear();
    // A grade set by the backend may have fewer keepers than are stored, and a spare one's gate would count.
    const auto keepers = std::span(balls).first(std::min<std::size_t>(balls.size(), std::max(row.KeeperNumber, 0)));
    const std::vector<std::string> names = KeeperNames(keepers);
    for (int i = 0; i < std::ssize(keepers); ++i) {
        Agent& keeper = opponents.emplace_back(keepers[i].ToAgent(random));
        keeper.BecomeOpponent(names[i]);
        const int level = row.KeeperMinLevel + (row.KeeperMaxLevel - row.KeeperMinLevel) * i / row.KeeperNumber;
        GameHelper::DistributePowerByLevel(keeper, level, level + 1);
        if (row.Newbie) keeper.RemoveLastCard();
        keeper.KeeperIndex = i;
    }
}

const std::vector<Agent>& Opponents() { return opponents; }

void SaveBall(ByteWriter& writer) {
    writer.WriteCount(balls.size());
    for (const OpponentBall& ball : balls) {
        writer.WriteInt32(static_cast<int>(ball.Type));
        writer.WriteString(ball.Name);
        writer.WriteInt32(ball.Template);
        writer.WriteString(ball.Url);
    }
}

void LoadBall(ByteReader& reader) {
    balls.clear();
    ReadEach(reader, [&] {
        balls.push_back({static_cast<OpponentType>(reader.ReadInt32()), reader.ReadString(), reader.ReadInt32(),
                         reader.ReadString()});
    });
}

void Reset() {
    balls.clear();
    opponents.clear();
}

}  // namespace TournamentData
}  // namespace plinth
