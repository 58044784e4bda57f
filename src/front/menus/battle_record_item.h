#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plinth {

struct Agent;
struct Record;

/// One side of a recorded battle: who it was, how strong, and how many of each kind of troop.
class BattleRecordSide final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Set(const Agent& agent);

private:
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _power;
    /// The first of the slots for kinds of troop; the others are copies beside it.
    engine::Ref<engine::Node> _troopTemplate;
};

/// One recorded battle's row.
class BattleRecordItem final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// The record has to outlive the row's showing it.
    void Init(const Record& record);

private:
    void Replay() const;

    engine::Ref<engine::Image> _winOrLoseIcon;
    engine::Ref<engine::Text> _winOrLose;
    engine::Ref<engine::Text> _endTime;
    /// Blue, then red.
    std::vector<engine::Ref<BattleRecordSide>> _sides;
    engine::Ref<engine::Node> _versus;
    engine::Ref<engine::Node> _replayButton;

    const Record* _record = nullptr;
};

}  // namespace plinth
