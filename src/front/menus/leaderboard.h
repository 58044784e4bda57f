#pragma once

#include <optional>
#include <vector>

#include "core/notifications/subscriptions.h"
#include "data/online/leaderboard_data.h"
#include "screen/framework/popup.h"

namespace plinth {

class LeaderboardItem;
class VirtualList;

/// The players with the most medals, or those round the player.
class Leaderboard final : public Popup {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override { Request(false); }

    /// Asks for the top rows or for those round the player, unless they are shown or an answer is awaited.
    void Request(bool top);
    void Respond(bool top, bool success);
    /// Returns the place of the player's row in the list, if it is there.
    std::optional<int> FillDataSource();
    void SetLoading(bool loading);

    engine::Ref<VirtualList> _list;
    engine::Ref<LeaderboardItem> _myItem;
    engine::Ref<engine::Node> _showTop100;
    engine::Ref<engine::Node> _showAround;
    engine::Ref<engine::Node> _waitingTip;

    std::vector<LeaderboardPlayer> _dataSource;
    /// True at first, so that the rows round the player can be asked for.
    bool _top = true;
    bool _loading = false;
    Subscriptions _subscriptions;
};

}  // namespace plinth
