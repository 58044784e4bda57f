#pragma once

#include "screen/framework/popup.h"

namespace plinth {

/// Offers a battle between the player's first two formations.
class PracticesMode final : public Popup {
public:
    void Describe(engine::Fields& fields) override;
};

}  // namespace plinth
