#pragma once

#include <span>

#include "front/home/chess.h"

namespace plinth {

/// Shows over the pieces what they gain or lose by an aura when a piece is added to the board or taken off it.
class AuraHints final : public engine::Component {
public:
    void ExtraFX(const Chess& chess, bool added, std::span<const engine::Ref<Chess>> pieces);

private:
    void ShowHint(const Card& giver, const Chess& receiver, bool added, int delayIndex);
};

}  // namespace plinth
