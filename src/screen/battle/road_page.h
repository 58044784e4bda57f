#pragma once

#include <string>

#include "battle/core/battle_result.h"
#include "core/notifications/subscriptions.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "screen/battle/win_streak_line.h"
#include "screen/framework/standard_hint.h"

namespace plinth {

/// The interface round a battle: who fights, each round's intro, the tap that starts it, the speed, and its end.
class RoadPage final : public engine::Component {
public:
    /// The time scale of a battle; twice this while a finger is held.
    static constexpr float SPEED_SCALE = 1.38f;

    void Describe(engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnFixedStep() override;

    void Fight();
    /// Asks first when that would end a winning streak.
    void Exit();
    void Skip();

    void BattleStart();
    void BattleRoundStart(int round);
    void PlayIntro(const std::string& title);
    void BattleWinStar();
    void BattleEnd(const NotifyBattleResult& result);
    void ShowBattleResult(const NotifyBattleResult& result);
    void HidePrompt();

    engine::Ref<engine::Node> _bottomPanel;
    engine::Ref<engine::Text> _blueName;
    engine::Ref<engine::Text> _redName;
    engine::Ref<engine::Text> _bluePower;
    engine::Ref<engine::Text> _redPower;
    engine::Ref<engine::Node> _nextButton;
    engine::Ref<engine::Text> _skipPrice;
    engine::Ref<WinStreakLine> _winStreakLine;
    engine::Ref<engine::Text> _winLoseTip;
    engine::Ref<engine::Node> _welcomePanel;
    engine::Ref<engine::Text> _round;
    engine::Ref<engine::Node> _promptPanel;
    /// The prompt's words and their icon.
    engine::Ref<engine::Node> _bigText;
    engine::Ref<engine::Node> _bigStar;
    engine::Ref<engine::Node> _speedLine;
    engine::Ref<engine::AudioSource> _musicSource;
    engine::Ref<StandardHint> _leaveQuestion;

    bool _newRewardLine = true;
    engine::Tween _intro;
    engine::Tween _promptBlink;
    engine::Tween _blurring;
    Subscriptions _subscriptions;
};

}  // namespace plinth
