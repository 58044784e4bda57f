#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/settings/battle_codes.h"

namespace plinth {

/// An entity's few properties of one type, by key. Adding one may move the others.
template <class Property>
class PropertyTable {
public:
    /// False, and no change, when the key is taken.
    bool Add(PropertyKey key, Property property) {
        if (Find(key)) return false;
        _keys.push_back(key);
        _properties.push_back(std::move(property));
        return true;
    }

    const Property* Find(PropertyKey key) const {
        const auto found = std::ranges::find(_keys, key);
        return found == _keys.end() ? nullptr : &_properties[found - _keys.begin()];
    }
    Property* Find(PropertyKey key) { return const_cast<Property*>(std::as_const(*this).Find(key)); }

private:
    // Apart, so that a search runs over one cache line.
    std::vector<PropertyKey> _keys;
    std::vector<Property> _properties;
};

}  // namespace plinth
