#pragma once

#include <cstdint>
#include <iterator>

#include "engine/geometry.h"

/// Chance for show: effects and the choice of sounds. Nothing that decides a battle or a reward may draw from it.
namespace plinth::engine::Random {

void Seed(std::uint32_t seed);

/// From `min` up to but without `max`; `min` when the two are equal.
float Between(float min, float max);
int Between(int min, int max);

/// One element of a container that is not empty.
template <class Container>
const auto& Pick(const Container& container) {
    return container[Between(0, static_cast<int>(std::size(container)))];
}

/// Opaque, of any hue, saturation and value.
Color AnyColor();

}  // namespace plinth::engine::Random
