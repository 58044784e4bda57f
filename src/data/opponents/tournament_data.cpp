#include "data/opponents/tournament_data.h"

#include <bit>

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
    for (int i = 0; i < std::ssize(balls) && i < row.KeeperNumber; ++i) {
        Agent& keeper = opponents.emplace_back(balls[i].ToAgent(random));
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
