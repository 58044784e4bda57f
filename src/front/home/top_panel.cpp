/*
 * Shows the profile's name, grade, gems and medal score, and refreshes them when notifications
 * arrive. Besides that, each frame offers the queued gem and rank values to their counters, which
 * take them one by one with sparks for a gain. The theme's picture is rebuilt only when the grade
 * leads to another theme.
 */
#include "front/home/top_panel.h"

#include <algorithm>
#include <utility>

#include "base/arithmetic.h"
#include "core/assets/asset_loader.h"
#include "core/settings/names.h"
#include "core/tables/rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/rules/bookkeeping.h"
#include "engine/scene/fields.h"
#include "front/home/spark_beat.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

namespace {

constexpr int COLLECT_NUMBER_MAX = 40;

/// Takes the counter to the next of its values once it is at rest. A gain arrives as sparks from `source`.
void Follow(std::queue<ToValue>& values, AnimatedCounter& counter, ParticleCollector& collector, Vec2 source) {
    // A value stays queued until the counter is at rest, so several gains in a row play one after
    // another instead of cutting each other short.
    if (values.empty() || counter.IsBusy()) return;
    const ToValue next = values.front();
    values.pop();

    // The difference saturates, so values far apart cannot overflow and turn a gain into a loss.
    const int gain = SaturatingSub(next.value, counter.Value());
    if (next.immediately) {
        counter.JumpTo(next.value);
    } else if (gain < 0) {
        // A loss runs down without sparks. A value equal to the one shown is simply dropped from
        // the queue.
        counter.RunTo(next.value);
    } else if (gain > 0) {
        collector.OnCollected = OnSparkBeat(PlayClick);
        // The sparks are capped but the value is not: a gain of 3 launches 3 sparks, a gain of 100
        // launches 40 and still counts up by 100. Those 40 click 10 times if all arrive.
        collector.Launch(source, std::min(gain, COLLECT_NUMBER_MAX));
        // The counter waits for the first spark to arrive, so the number does not rise before it.
        counter.RunTo(next.value, collector.FirstCollectedDelay());
    }
}

}  // namespace

void SetBadge(Text& label, int number) {
    // The text is set even when the badge is then hidden, which also happens for a negative
    // number.
    label.SetText(number);
    label.Parent().Show(number > 0);
}

void TopPanel::Describe(Fields& fields) {
    fields.Link("UserName", _userName);
    fields.Link("GradeNumber", _gradeNumber);
    fields.Link("MiniTheme", _miniTheme);
    fields.Link("CompletedAchievements", _completedAchievements);
    fields.Link("PlayerGem", _gem);
    fields.Link("LeaderboardScore", _rank);
    fields.Link("GemCollector", _gemCollector);
    fields.Link("MedalCollector", _medalCollector);
    fields.Link("MedalSource", _medalSource);
}

void TopPanel::OnCreated() {
    const auto refreshName = [this] { _userName->SetText(TheProfile().UserName); };
    const auto refreshSignal = [this] { SetBadge(*_completedAchievements, GameHelper::CompletedAchievementsNumber()); };
    const auto refreshGems = [this] { _gem->JumpTo(TheProfile().Gem()); };

    using enum NotificationName;
    for (const auto name : {NotifyGetPlayerProfile, NotifyUpdateUserName, NotifyGameCenterLogin})
        _subscriptions.On(name, refreshName);
    _subscriptions.On(NotifyAchievementsSignal, refreshSignal);
    _subscriptions.On(NotifyGetInventory, refreshGems);
    _subscriptions.On(NotifyPurchaseItem, refreshGems);
    _subscriptions.On(NotifyGetUserData, [this] {
        RefreshGrade();
        RefreshMiniTheme();
    });
    _subscriptions.On(NotifyGetStatistics, [this] { _rank->JumpTo(GameData::Instance().LeaderboardScore); });

    // The medal score is kept with the saved game, and a new home screen shows it before any answer of the backend.
    _rank->JumpTo(GameData::Instance().LeaderboardScore);
    refreshName();
    refreshSignal();
    RefreshGrade();
    RefreshMiniTheme();
}

void TopPanel::OnFrame() {
    GameData& game = GameData::Instance();
    Follow(game.GemValues, *_gem, *_gemCollector, {0, 0});
    Follow(game.RankValues, *_rank, *_medalCollector, _medalSource->WorldPosition());
}

void TopPanel::RefreshGrade() { _gradeNumber->SetText(TheProfile().Grade); }

void TopPanel::RefreshMiniTheme() {
    // The grade picks a ladder row, and that row names the theme, so several grades can share one
    // picture.
    const auto& theme = GetRow<ThemeTableData>(GetRow<LadderTableData>(TheProfile().Grade).Theme);
    // The same picture goes on moving as it was.
    if (std::exchange(_themeShown, theme.Entry) == theme.Entry) return;
    // Clears the holder first, so the old picture does not stay beside the new one.
    for (Node* old : _miniTheme->Children()) old->Destroy();
    Node& picture = AssetLoader::Spawn({AssetInfoKey::MiscTemplates, theme.Mini}, _miniTheme.Get());
    picture.SetScale(theme.MiniScale);
    picture.position = {theme.MiniX, theme.MiniY};
}

}  // namespace plinth
