/*
 * Declares the popup shown when a battle ends, which is filled once by SetData and then driven by
 * its buttons. Describe ties the references below to the layout, so they have to be linked before
 * SetData uses them. The private methods build on one another: ShowMatch runs ShowSingleBattle,
 * which sets the title and then calls ShowDS.
 */
#pragma once

#include <vector>

#include "battle/core/battle_result.h"
#include "screen/battle/statistics_item.h"
#include "screen/effects/sprite_particle_system.h"
#include "screen/framework/popup.h"
#include "screen/framework/rotation_rays_ctrl.h"

namespace plinth {

/// The popup at the end of a battle: who won, what that brought, what each kind of troop did, and where to go next.
class BattleResult final : public Popup {
public:
    void Describe(engine::Fields& fields) override;

    /// Once, before it is pushed.
    void SetData(const NotifyBattleResult& data);

private:
    // Keeps the emitters of the halos at their parents' world points, wherever the popup moves.
    void OnFixedStep() override;

    void ShowMatch(const NotifyBattleResult& data);
    void ShowSeries();
    void ShowSingleBattle(bool win);
    void WinTitle();
    void LoseTitle();
    void ShowDS();
    void ShowStatistics(kAlliance side);
    void SetBonus(const NotifyBattleResult& data);
    void PlayFX();

    void Repeat(bool shareReplay);
    void Next();
    void Dismiss();

    engine::Ref<RotationRaysCtrl> _rays;
    engine::Ref<engine::Image> _topBg;
    engine::Ref<engine::Text> _winOrLose;
    engine::Ref<engine::Text> _winStreak;
    engine::Ref<engine::Node> _reportArea;
    engine::Ref<engine::Node> _reportIcon;
    engine::Ref<engine::Text> _report;
    engine::Ref<engine::Node> _statistics;
    engine::Ref<engine::Text> _blueStatisticsLabel;
    engine::Ref<engine::Text> _redStatisticsLabel;
    // Their number limits how many kinds of troop can be listed; further kinds are left out.
    std::vector<engine::Ref<StatisticsItem>> _rows;
    engine::Ref<engine::Image> _bonusIcon;
    engine::Ref<engine::Text> _bonusNumber;
    engine::Ref<engine::Text> _winStreakBonus;
    engine::Ref<engine::Node> _exitButton;
    engine::Ref<engine::Node> _repeatButton;
    engine::Ref<engine::Node> _nextButton;
    std::vector<engine::Ref<SpriteParticleSystem>> _halos;
};

}  // namespace plinth
