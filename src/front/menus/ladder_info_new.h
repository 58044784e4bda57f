#pragma once

#include <vector>

#include "data/model/agent.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screen/framework/popup.h"

namespace plinth {

class ChessboardLite;
class GradeMap;

/// The button of one of a grade's keepers.
class LadderKeeper final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(std::string_view name, bool passed);
    void SetSelected(bool selected);
    engine::Button& TheButton() const { return *_button; }

private:
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Node> _passed;
    engine::Ref<engine::Button> _button;
};

/// The ladder: the map of grades, and the keepers of the player's grade to look at and to fight.
class LadderInfoNew final : public Popup {
public:
    void Describe(engine::Fields& fields) override;

    /// There is at least one opponent.
    void Init(int grade, Agent challenger, std::vector<Agent> opponents);

private:
    void OnCreated() override;
    void OnFingerDown(const engine::Finger& finger) const;

    void ShowKeeper(int index);
    void ShowKeeper();
    void SoloFight() const;
    void BatchFight() const;

    engine::Ref<engine::Text> _title;
    engine::Ref<GradeMap> _map;
    engine::Ref<ChessboardLite> _board;
    engine::Ref<LadderKeeper> _keeperTemplate;

    Agent _challenger;
    std::vector<Agent> _opponents;
    std::vector<engine::Ref<LadderKeeper>> _keepers;
};

}  // namespace plinth
