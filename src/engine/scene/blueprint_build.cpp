/*
 * Turns the tree of a Blueprint into nodes and components in two passes. Shape walks the entries,
 * adds children and components, sets node properties and remembers each component with its entry.
 * LoadFields then hands those entries to Fields, when everything a link could point at exists.
 * Both passes add faults to the same list and carry on.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "engine/scene/blueprint.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"

namespace plinth::engine {
namespace {

/// Makes all nodes and components first and sets the fields after, so that a link can lead anywhere in the tree.
class Builder {
public:
    Builder(AssetSource& assets, std::vector<std::string>& faults) : _assets(assets), _faults(faults) {}

    void Shape(Node& node, const Data& description) {
        for (const Data& entry : description.items) {
            // Caught for each entry, so a fault costs only that entry and its siblings are still
            // built.
            try {
                if (entry.key.starts_with('/')) {
                    Shape(node.AddChild(entry.key.substr(1)), entry);
                } else if (const auto factory = FindComponentFactory(entry.key)) {
                    // The pointer leads into the tree of the Blueprint, which stays unchanged
                    // while Build runs.
                    _components.emplace_back(&node.Add(factory), &entry);
                } else {
                    SetProperty(node, entry, description);
                }
            } catch (const ContentError& error) {
                _faults.emplace_back(error.what());
            }
        }
    }

    void LoadFields() const {
        for (const auto& [component, entry] : _components) Fields(*component).Load(*entry, _assets, _faults);
    }

private:
    template <class T>
    T Read(const Data& data) const {
        return Codec<T>::Read(data, _assets);
    }

    /// A fraction of a rectangle, as [x, y] or as a word.
    Vec2 ReadSpot(const Data& data) const {
        // Rows of three from the bottom up, so the order matters: "top" is at place 7, which is
        // row 2 and column 1, and gives [0.5, 1].
        static constexpr std::string_view kSpots[] = {"bottom-left", "bottom",   "bottom-right", "left",     "centre",
                                                      "right",       "top-left", "top",          "top-right"};
        // Only a list is read as numbers. A single number, which Vec2 takes elsewhere, counts as
        // an unknown word here.
        if (data.kind == Data::Kind::List) return Read<Vec2>(data);
        const auto [row, column] = std::div(ReadChoice(data, kSpots), 3);
        return Vec2{static_cast<float>(column), static_cast<float>(row)} / 2;
    }

    void SetAnchor(Node& node, const Data& data) const {
        if (data.scalar == "fill") {
            node.anchorMin = {0, 0};
            node.anchorMax = {1, 1};
        } else if (data.items.size() == 4) {
            // Bottom comes before top here, while Insets are written with top first. A list of any
            // other length goes on to ReadSpot, which wants two numbers.
            const auto [left, bottom, right, top] = Read<std::array<float, 4>>(data);
            node.anchorMin = {left, bottom};
            node.anchorMax = {right, top};
        } else {
            node.SetAnchor(ReadSpot(data));
        }
    }

    void SetProperty(Node& node, const Data& entry, const Data& description) const {
        const std::string& key = entry.key;
        if (key == "at") {
            node.position += Read<Vec2>(entry);
        } else if (key == "step") {
            // The repeat leaves 'index' on the repeated node itself, so 'step' works there and not
            // on a node below it. With a step of [40, 0], the child with index 2 moves by [80, 0].
            // 'at' adds as well, so the two combine in either order.
            const Data* index = description.Find("index");
            if (!index) entry.Fail("'step' needs 'repeat'");
            node.position += Read<Vec2>(entry) * Read<float>(*index);
        } else if (key == "size") {
            node.size = Read<Vec2>(entry);
        } else if (key == "anchor") {
            SetAnchor(node, entry);
        } else if (key == "pivot") {
            node.pivot = ReadSpot(entry);
        } else if (key == "scale") {
            node.scale = Read<Vec2>(entry);
        } else if (key == "rotation") {
            node.rotation = Read<float>(entry);
        } else if (key == "depth") {
            node.depth = Read<float>(entry);
        } else if (key == "opacity") {
            node.opacity = Read<float>(entry);
        } else if (key == "shown") {
            // 'index' falls through without a fault, because it is there only for 'step' to read.
            node.Show(Read<bool>(entry));
        } else if (key != "index") {
            entry.Fail(fmt::format("there is no component or property '{}'", key));
        }
    }

    AssetSource& _assets;
    std::vector<std::string>& _faults;
    std::vector<std::pair<Component*, const Data*>> _components;
};

}  // namespace

std::unique_ptr<Node> Blueprint::Build(AssetSource& assets, std::vector<std::string>& faults) const {
    auto root = std::make_unique<Node>(_root.key);
    Builder builder(assets, faults);
    // Must come before LoadFields, which goes through the components that this collects.
    builder.Shape(*root, _root);
    builder.LoadFields();
    return root;
}

}  // namespace plinth::engine
