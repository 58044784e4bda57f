#pragma once

#include <vector>

#include "data/model/record.h"
#include "screen/framework/popup.h"

namespace plinth {

class VirtualList;

/// Lists the player's last matches, to be watched again.
class BattleRecords final : public Popup {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;

    engine::Ref<VirtualList> _list;
    /// The newest first.
    std::vector<Record> _records;
};

}  // namespace plinth
