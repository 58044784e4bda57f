#pragma once

#include <compare>
#include <optional>
#include <span>
#include <string_view>

#include "engine/scene/codec.h"

namespace plinth::engine {

/// One of the game's layers. All of a lesser layer is drawn before any of a greater one.
struct SortingLayer {
    /// Names the layers from the back to the front, for the rest of the run.
    static void Define(std::span<const std::string_view> names);
    /// Throws std::logic_error for an unknown name.
    static SortingLayer Named(std::string_view name);
    /// Of whatever names no layer: the one called "Default", or else the first.
    static SortingLayer Default();

    auto operator<=>(const SortingLayer&) const = default;

    int index = 0;
};

template <>
SortingLayer Codec<SortingLayer>::Read(const Data&, AssetSource&);

}  // namespace plinth::engine
