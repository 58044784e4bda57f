#pragma once

#include <vector>

#include "engine/input/finger.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace plinth {

struct StreakTableData;

/// The strip above the two sides' names: a section for each win of a streak, with its prizes marked above them, or
/// one for each keeper of the grade.
class WinStreakLine final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetWinStreak(int streak) { FillSections(streak); }
    /// `gradeGates` has a bit for each keeper who has been beaten.
    void SetGradeGates(int gradeGates, int round);

    /// Makes new markers, which stay hidden until PopupRewardLine.
    void InitRewardLine();
    void RefreshRewardLine();
    bool NeedPopup() const { return _needPopup; }
    void PopupRewardLine();

private:
    struct Reward {
        engine::Ref<engine::Node> marker;
        const StreakTableData* prize = nullptr;
    };

    void OnCreated() override;
    void InitSectionLine(int number);
    /// Fills those before `mark`, and has that one blink.
    void FillSections(int mark);
    void ShowTip(const engine::Finger& finger);

    engine::Ref<engine::Node> _sectionTemplate;
    engine::Ref<engine::Node> _rewardTemplate;

    float _anchorWidth = 0;
    std::vector<engine::Ref<engine::Node>> _sections;
    std::vector<Reward> _rewards;
    bool _needPopup = false;
    engine::Tween _blink;
    engine::Tween _popping;
};

}  // namespace plinth
