#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "core/geometry/bound3.h"

namespace plinth {

template <class T>
concept IBound3 = requires(const T& object) {
    { object.Bound() } -> std::convertible_to<Bound3>;
};

/// Sorts objects, which it does not own, into quarters of the ground plane, to find those that may touch.
///
/// The order in which Retrieve lists them is the order of a tick's contacts, and so part of every recorded battle.
template <IBound3 Object>
class Bound3Quadtree {
public:
    static constexpr int kStraddles = -1;

    explicit Bound3Quadtree(const Bound3& bound = {}, int level = 0) : _bound(bound), _level(level) {}

    /// For an empty tree.
    void SetLimit(int maxLevels, std::size_t maxObjects) {
        _maxLevels = maxLevels;
        _maxObjects = maxObjects;
        _nodes.clear();
    }

    /// Keeps the memory of its nodes, since the world refills the tree every tick.
    void Clear() {
        _objects.clear();
        if (!_isSplit) return;
        for (Bound3Quadtree& node : _nodes) node.Clear();
        _isSplit = false;
    }

    void Insert(Object& object) {
        if (PassDown(object)) return;

        _objects.push_back(&object);
        if (_level >= _maxLevels || _objects.size() <= _maxObjects || _isSplit) return;
        Split();
        std::erase_if(_objects, [this](Object* held) { return PassDown(*held); });
    }

    /// Appends the other objects of every node on the way to `object`: the deepest node's first, the root's last.
    void Retrieve(std::vector<Object*>& found, const Object& object) const {
        if (const int index = ChildFor(object); index != kStraddles) _nodes[index].Retrieve(found, object);
        for (Object* held : _objects) {
            if (held != &object) found.push_back(held);
        }
    }

    /// The quarter that holds all of `bound`, anticlockwise from (+x, +z). Touching a centre line is straddling it.
    int GetIndex(const Bound3& bound) const {
        const bool behind = bound.Max().z < _bound.center.z;
        const bool ahead = bound.Min().z > _bound.center.z;
        if (!behind && !ahead) return kStraddles;
        if (bound.Max().x < _bound.center.x) return behind ? 2 : 1;
        if (bound.Min().x > _bound.center.x) return behind ? 3 : 0;
        return kStraddles;
    }

private:
    int ChildFor(const Object& object) const { return _isSplit ? GetIndex(object.Bound()) : kStraddles; }

    bool PassDown(Object& object) {
        const int index = ChildFor(object);
        if (index != kStraddles) _nodes[index].Insert(object);
        return index != kStraddles;
    }

    void Split() {
        _isSplit = true;
        if (!_nodes.empty()) return;

        const float x = _bound.size.x / 4;
        const float z = _bound.size.z / 4;
        for (const Vec3 offset : {Vec3{x, 0, z}, Vec3{-x, 0, z}, Vec3{-x, 0, -z}, Vec3{x, 0, -z}}) {
            _nodes.emplace_back(Bound3{_bound.center + offset, _bound.size / 2}, _level + 1);
            _nodes.back().SetLimit(_maxLevels, _maxObjects);
        }
    }

    Bound3 _bound;
    int _level;
    int _maxLevels = 6;
    std::size_t _maxObjects = 16;
    bool _isSplit = false;
    std::vector<Object*> _objects;
    std::vector<Bound3Quadtree> _nodes;
};

}  // namespace plinth
