/*
 * Fills the popup at the end of a battle from one notification. SetData chooses between a match, a
 * series against keepers and a single battle, and the chosen path sets the title, the texts and
 * the height of the popup. The damage rows are not in the notification: they are read from
 * BattleStatistics under the oracle of each side's last queue entry, and again at every change of
 * tab. The sparkles, the streak and the bonus come in after a delay, and leaving by Repeat or Next
 * goes through Dismiss first.
 */
#include "screen/battle/battle_result.h"

#include "battle/core/battle_core.h"
#include "battle/core/battle_queue.h"
#include "battle/core/launch.h"
#include "core/assets/audio_manager.h"
#include "core/assets/global_asset.h"
#include "core/notifications/notify_hint.h"
#include "core/settings/names.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "data/model/game_data.h"
#include "data/rules/streak_rules.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "screen/battle/streak_prize.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

namespace {

constexpr float BASE_HEIGHT = 480;
constexpr float HEAD_HEIGHT = 136;
constexpr float ITEM_HEIGHT = 134;
constexpr float REPORT_HEIGHT = 160;
constexpr Color kLabelColor{0.53f, 0.29f, 0.04f, 1};
constexpr Color kVictoryColor{1, 1, 0, 1};
constexpr Color kDefeatColor = Color::Grey(0.8f);
/// The sparkles, the streak and the prize come in once the popup has opened.
constexpr float kFlourishDelay = 0.5f;

kOracleID OracleOf(kAlliance side) {
    const BattleQueue& queue = BattleQueue::Instance();
    return (side == kAlliance::Blue ? queue.LastBlue() : queue.LastRed())->OracleID;
}

std::vector<DamageTotal> DamageOf(kAlliance side) { return BattleStatistics::Instance().GetDamage(OracleOf(side)); }

// The node is shown only when the delayed tween starts, so the layout must keep it hidden until
// then. It is captured by reference and has to outlive the delay.
void SpringIn(Node& node, float fromScale) {
    node.SetScale(fromScale);
    Animate::Scale(node, 1, 0.5f, Ease::OutBack).Delay(kFlourishDelay).OnStart([&node] { node.Show(); });
}

void SelectTab(Text& label, bool selected) {
    const float alpha = selected ? 1 : 0.5f;
    label.color = kLabelColor.WithAlpha(alpha);
    label.Parent().Get<Image>().color = kWhite.WithAlpha(alpha);
}

void ExitBattle() {
    PlayClick();
    Post(NotificationName::NotifySceneLoad, SceneName::Home);
}

}  // namespace

void BattleResult::Describe(Fields& fields) {
    fields.Link("Rays", _rays);
    fields.Link("TopBg", _topBg);
    fields.Link("WinOrLose", _winOrLose);
    fields.Link("WinStreak", _winStreak);
    fields.Link("ReportArea", _reportArea);
    fields.Link("ReportIcon", _reportIcon);
    fields.Link("Report", _report);
    fields.Link("Statistics", _statistics);
    fields.Link("BlueStatisticsLabel", _blueStatisticsLabel);
    fields.Link("RedStatisticsLabel", _redStatisticsLabel);
    fields.Link("StatisticsRoot", _rows);
    fields.Link("BonusIcon", _bonusIcon);
    fields.Link("BonusNumber", _bonusNumber);
    fields.Link("WinStreakBonus", _winStreakBonus);
    fields.Link("ExitButton", _exitButton);
    fields.Link("RepeatButton", _repeatButton);
    fields.Link("NextButton", _nextButton);
    fields.Link("Halo", _halos);

    fields.Action("ShowBlueStatistics", [this] { ShowStatistics(kAlliance::Blue); });
    fields.Action("ShowRedStatistics", [this] { ShowStatistics(kAlliance::Red); });
    fields.Action("ExitBattle", [] { ExitBattle(); });
    fields.Action("Repeat", [this] { Repeat(false); });
    fields.Action("ShareReplay", [this] { Repeat(true); });
    fields.Action("Next", [this] { Next(); });
}

// Meant for one call, since nothing here shows again what a path hides. A match returns early and
// so keeps its report area and its repeat and next buttons.
void BattleResult::SetData(const NotifyBattleResult& data) {
    if (data.Mode == BattleMode::Match) return ShowMatch(data);

    if (data.Mode == BattleMode::Tournament && !BattleQueue::Instance().IsDuel()) {
        ShowSeries();
    } else {
        ShowSingleBattle(data.Win);
        _reportArea->Hide();
        // ShowDS assigns the height, so this has to follow ShowSingleBattle or it would be
        // overwritten. With two rows the height is 480 + 136 + 2 * 134 = 884, and 724 once the
        // report is gone.
        Object().size.y -= REPORT_HEIGHT;
    }
    _repeatButton->Hide();
    _nextButton->Hide();
    _exitButton->position = _repeatButton->position;
}

void BattleResult::ShowMatch(const NotifyBattleResult& data) {
    ShowSingleBattle(data.Win);

    const bool fresh = BattleQueue::Instance().IsFresh();
    _reportIcon->Show(fresh);
    _report->SetText(fresh ? std::to_string(data.Score) : LocalText::REPLAY_ENDS());

    // The streak is read from the profile, and a first win in a row shows no line. A replay shows
    // none either, since it is not fresh.
    if (const int streak = TheProfile().WinStreak; fresh && data.Win && streak > 1) {
        _winStreak->SetText(LocalText::WIN_STREAK_TIP2(streak));
        SpringIn(_winStreak->Parent(), 0.2f);
    }
    if (data.BonusType != ItemType::None) SetBonus(data);
}

void BattleResult::ShowSeries() {
    // A series in which no keeper fell is a defeat, and looks like one.
    const int wins = GameData::Instance().GradeWins;
    if (wins > 0) {
        WinTitle();
        // WinTitle writes the word for victory, so the series' own word must be set after it.
        _winOrLose->SetText(LocalText::WORD_FINISH());
    } else {
        LoseTitle();
    }
    _statistics->Hide();
    Object().size.y = BASE_HEIGHT;

    _reportIcon->Hide();
    // With 5 keepers in the grade's row and 2 wins, the text gets 2 and 3.
    _report->SetText(LocalText::WIN_AND_LOSE(wins, GetRow<LadderTableData>(TheProfile().Grade).KeeperNumber - wins));
}

void BattleResult::ShowSingleBattle(bool win) {
    win ? WinTitle() : LoseTitle();
    ShowDS();
}

void BattleResult::WinTitle() {
    _rays->Open();
    _topBg->sprite = UiSprite(SpriteName::BattleResultTop);
    _winOrLose->SetText(LocalText::WORD_VICTORY());
    _winOrLose->color = kVictoryColor;
    After(kFlourishDelay, [this] { PlayFX(); });
    PlaySound(AssetName::UI_battle_win);
}

void BattleResult::LoseTitle() {
    _rays->Close();
    _topBg->sprite = UiSprite(SpriteName::BattleResultTopGray);
    _winOrLose->SetText(LocalText::WORD_DEFEAT());
    _winOrLose->color = kDefeatColor;
    PlaySound(AssetName::UI_battle_lose);
}

void BattleResult::ShowDS() {
    // Room is made for the side with more kinds, so that changing tabs does not resize the popup,
    // and it is capped at the rows there are. With 3 kinds against 5, and at least 5 rows, the
    // panel is 136 + 5 * 134 = 806 high.
    const std::size_t kinds = std::max(DamageOf(kAlliance::Blue).size(), DamageOf(kAlliance::Red).size());
    _statistics->size.y = HEAD_HEIGHT + ITEM_HEIGHT * static_cast<float>(std::min(kinds, _rows.size()));
    Object().size.y = BASE_HEIGHT + _statistics->size.y;
    ShowStatistics(kAlliance::Blue);
}

void BattleResult::ShowStatistics(kAlliance side) {
    SelectTab(*_blueStatisticsLabel, side == kAlliance::Blue);
    SelectTab(*_redStatisticsLabel, side == kAlliance::Red);

    const std::vector<DamageTotal> totals = DamageOf(side);
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        _rows[i]->Show(i < totals.size());
        if (i >= totals.size()) continue;

        // The first total serves as the top, so GetDamage has to put the largest first for the
        // shares to stay within 1. Totals of 200 and 50 give shares of 1 and 0.25; a top of 0
        // gives 0 instead of a division by zero.
        const int top = totals.front().Damage;
        const float share = top > 0 ? static_cast<float>(totals[i].Damage) / static_cast<float>(top) : 0;
        const int survival = BattleStatistics::Instance().GetSurvival(OracleOf(side), totals[i].UnitEntry);
        _rows[i]->Init(totals[i], share, survival, side);
    }
}

void BattleResult::SetBonus(const NotifyBattleResult& data) {
    _bonusIcon->sprite =
        data.BonusType == ItemType::Card
            ? GlobalAsset::GetSpriteFromSheet(AssetName::StatueSheet, GameHelper::GetWinStreakCardTableData().Statue)
            : PrizeIcon(data.BonusType, data.BonusEntry);
    _bonusNumber->SetText(PrizeAmount(data.BonusNumber));
    _winStreakBonus->SetText(LocalText::WIN_STREAK_BONUS(TheProfile().WinStreak));
    SpringIn(_bonusIcon->Parent(), 0.3f);
}

void BattleResult::PlayFX() {
    // Moves the emitters to their places first; otherwise the particles could start from where an
    // earlier step left them.
    OnFixedStep();
    for (const Ref<SpriteParticleSystem>& halo : _halos) halo->Play();
}

void BattleResult::OnFixedStep() {
    for (const Ref<SpriteParticleSystem>& halo : _halos) halo->EmitterPosition = halo->Parent().WorldPoint();
}

void BattleResult::Repeat(bool shareReplay) {
    Dismiss();
    BattleCore::Instance().Restart(shareReplay);
}

void BattleResult::Next() {
    // Checked before Dismiss, so that with an empty deck the popup stays open and only the hint is
    // posted.
    if (TheProfile().GetCurrentDeck().CardCount() == 0) return PostHint(LocalText::HINT_EMPTY_CHESSBOARD());

    Dismiss();
    GameHelper::StartMatchGame(false);
    BattleCore::Instance().Start();
}

void BattleResult::Dismiss() {
    for (const Ref<SpriteParticleSystem>& halo : _halos) halo->Stop(true);
    Close();
}

}  // namespace plinth
