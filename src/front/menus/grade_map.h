#pragma once

#include <map>
#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace plinth {

struct CardTableData;

/// A statue on the grade map, standing over the grade that unlocks it.
class LadderReward final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(const CardTableData& card);
    /// The bubble is for an unlock that still lies ahead.
    void HideBubble() { _bubble->Hide(); }

private:
    engine::Ref<engine::Image> _photo;
    engine::Ref<engine::Node> _bubble;
    engine::Ref<engine::Text> _desc;
};

/// All grades in a row, with a bar up to the player's and the statues that they unlock.
class GradeMap final : public engine::Component {
public:
    /// The width of one grade.
    static constexpr float SEGMENT = 160;

    /// Where that grade lies along the map.
    static constexpr float PlaceOf(int grade) { return static_cast<float>(grade) * SEGMENT - SEGMENT / 2; }

    void Describe(engine::Fields& fields) override;

    /// Builds the map as a player of that grade sees it. Once only.
    void Init(int grade);
    /// Adds the star ranks that grades promise.
    void ShowStars();
    /// Lights the grade's cell and takes the bubble off its statue.
    void Reach(int grade);

    engine::Node& Cell(int grade) const { return *_cells.at(grade); }
    engine::Node& ProgressBar() const { return *_progressBar; }
    /// The rank promised by the stars at that point of the screen.
    std::optional<int> StarMarkAt(engine::Vec2 point) const;

private:
    engine::Ref<engine::ScrollView> _scrollView;
    engine::Ref<engine::Node> _rankTemplate;
    engine::Ref<engine::Node> _progressBar;
    engine::Ref<LadderReward> _rewardTemplate;
    /// Lies behind the highest grade reached.
    engine::Ref<engine::Node> _halo;

    // Both by grade.
    std::map<int, engine::Ref<engine::Node>> _cells;
    std::map<int, engine::Ref<LadderReward>> _rewards;
};

}  // namespace plinth
