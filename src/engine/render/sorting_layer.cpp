/*
 * Turns layer names into positions in one shared list, so comparing two layers compares their
 * places from back to front. A SortingLayer holds just the number: defining other names later
 * changes what it stands for. The list has no lock, so Define must not overlap a lookup.
 */
#include "engine/render/sorting_layer.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace plinth::engine {
namespace {

std::vector<std::string> layerNames;

std::optional<SortingLayer> FindLayer(std::string_view name) {
    const auto found = std::ranges::find(layerNames, name);
    if (found == layerNames.end()) return std::nullopt;
    // With the names "Back" and "Default", "Default" gives 1.
    return SortingLayer{static_cast<int>(found - layerNames.begin())};
}

}  // namespace

void SortingLayer::Define(std::span<const std::string_view> names) { layerNames = {names.begin(), names.end()}; }

SortingLayer SortingLayer::Named(std::string_view name) {
    if (const auto layer = FindLayer(name)) return *layer;
    throw std::logic_error("There is no sorting layer " + std::string(name));
}

SortingLayer SortingLayer::Default() { return FindLayer("Default").value_or(SortingLayer{}); }

template <>
SortingLayer Codec<SortingLayer>::Read(const Data& data, AssetSource&) {
    if (const auto layer = FindLayer(data.Text())) return *layer;
    data.Fail("there is no sorting layer '" + data.scalar + "'");
}

}  // namespace plinth::engine
