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
        const int myNO = FillDataSource();
        const int rowsAbove = top ? 0 : std::min(myNO - 1, (static_cast<int>(_dataSource.size()) - 1) / 2);
        _list->ScrollTo(static_cast<float>(rowsAbove) * _list->ItemLength() - _list->ViewportLength());
    } else {
        PostHint(LocalText::HINT_LEADERBOARD_FAILED());
    }
    SetLoading(false);
    _showTop100->Show(!_top);
    _showAround->Show(_top);
}

int Leaderboard::FillDataSource() {
    _dataSource = LeaderboardData::Players;
    _list->Fill(static_cast<int>(_dataSource.size()),
                [this](engine::Node& row, int index) { row.Get<LeaderboardItem>().Init(_dataSource[index]); });

    const auto own = std::ranges::find(_dataSource, TheProfile().UserTag, &LeaderboardPlayer::ID);
    if (own == _dataSource.end()) return 0;
    _myItem->Init(*own);
    _myItem->Show();
    return own->NO;
}

void Leaderboard::SetLoading(bool loading) {
    _loading = loading;
    _waitingTip->Show(loading);
}

}  // namespace plinth
