#pragma once

#include "screen/framework/popup.h"

namespace plinth {

class VirtualList;

/// Lists the achievements: of each chain, the first tier whose reward has not been taken, or else the last.
class Achievements final : public Popup {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;

    engine::Ref<VirtualList> _list;
};

}  // namespace plinth
