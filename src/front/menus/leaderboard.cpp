#include "front/menus/leaderboard.h"

#include <algorithm>

#include "core/notifications/notify_hint.h"
#include "core/tables/local_text.h"
#include "data/model/game_data.h"
#include "data/online/global_network.h"
#include "engine/scene/fields.h"
#include "front/menus/leaderboard_item.h"
#include "screen/framework/screen_utils.h"
#include "screen/framework/virtual_list.h"

namespace plinth {

void Leaderboard::Describe(engine::Fields& fields) {
    Popup::Describe(fields);
    fields.Link("List", _list);
    fields.Link("MyItem", _myItem);
    fields.Link("ShowTop100", _showTop100);
    fields.Link("ShowAround", _showAround);
    fields.Link("WaitingTip", _waitingTip);
    fields.Action("RequestTop", [this] { Request(true); });
    fields.Action("RequestAround", [this] { Request(false); });
}

void Leaderboard::OnCreated() {
    using enum NotificationName;
    _subscriptions.On<bool>(NotifyGetLeaderboard, [this](bool success) { Respond(true, success); });
    _subscriptions.On<bool>(NotifyGetLeaderboardAround, [this](bool success) { Respond(false, success); });
}

void Leaderboard::Request(bool top) {
    if (top == _top || _loading) return;
    SetLoading(true);
    // The formation may have changed since it was last sent, and the own row shows its power.
    GlobalNetwork::Instance()->UpdateFormation();
    if (top) {
        GlobalNetwork::Instance()->GetLeaderboard();
    } else {
        GlobalNetwork::Instance()->GetLeaderboardAroundPlayer();
    }
    PlayClick();
}

void Leaderboard::Respond(bool top, bool success) {
    if (success) {
        _top = top;
        const std::optional<int> own = FillDataSource();
        // The player's own row in the middle of the view, or as near to it as the ends of the list allow.
        const float middle = own && !top ? (static_cast<float>(*own) + 0.5f) * _list->ItemLength() : 0;
        _list->ScrollTo(middle - _list->ViewportLength() / 2);
    } else {
        PostHint(LocalText::HINT_LEADERBOARD_FAILED());
    }
    SetLoading(false);
    _showTop100->Show(!_top);
    _showAround->Show(_top);
}

std::optional<int> Leaderboard::FillDataSource() {
    _dataSource = LeaderboardData::Players;
    _list->Fill(static_cast<int>(_dataSource.size()),
                [this](engine::Node& row, int index) { row.Get<LeaderboardItem>().Init(_dataSource[index]); });

    // A page without the player tells nothing of their rank, and the one an earlier page gave may be out of date.
    const auto own = std::ranges::find(_dataSource, TheProfile().UserTag, &LeaderboardPlayer::ID);
    _myItem->Show(own != _dataSource.end());
    if (own == _dataSource.end()) return std::nullopt;
    _myItem->Init(*own);
    return static_cast<int>(own - _dataSource.begin());
}

void Leaderboard::SetLoading(bool loading) {
    _loading = loading;
    _waitingTip->Show(loading);
}

}  // namespace plinth
