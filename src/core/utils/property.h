#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "base/arithmetic.h"

namespace plinth {

enum class kPropertyFactorType { Add, Mul };

namespace PropertyFactorKey {

/// A key that no other factor of any property has. The first is 1.
int Generate();
void Clear();

}  // namespace PropertyFactorKey

/// The factors of one kind on one property.
///
/// A new factor takes the place of the one removed last. The order decides the last bits of a sum or a product, and
/// so the course of a recorded battle.
class FactorList {
public:
    void Add(int key, float value);
    void Modify(int key, float value);
    void Remove(int key);

    template <class Combine>
    float Fold(float result, Combine combine) const {
        for (const Place& place : _places) {
            if (place.taken) result = combine(result, place.value);
        }
        return result;
    }

private:
    struct Place {
        int key;
        float value;
        bool taken;
    };

    Place* Find(int key);

    std::vector<Place> _places;
    std::vector<std::size_t> _vacated;
};

/// A number under removable modifiers: (raw + the additive factors) × the multiplicative factors.
template <class Number>
class Property {
public:
    explicit Property(Number rawValue = 0) : _rawValue(rawValue) {}

    Number RawValue() const { return _rawValue; }
    void SetRawValue(Number value) { _rawValue = value; }

    /// Computed in single precision, for integers too, which are then truncated toward zero.
    Number Value() const {
        const float sum = _addends.Fold(static_cast<float>(_rawValue), [](float a, float b) { return a + b; });
        const float product = _multipliers.Fold(sum, [](float a, float b) { return a * b; });
        if constexpr (std::integral<Number>) {
            return ToInt(product);
        } else {
            return product;
        }
    }

    /// Returns the key by which to modify or remove the factor.
    int AddFactor(kPropertyFactorType type, float value) {
        const int key = PropertyFactorKey::Generate();
        (type == kPropertyFactorType::Add ? _addends : _multipliers).Add(key, value);
        return key;
    }

    /// An unknown key changes nothing, here and in RemoveFactor.
    void ModifyFactor(int key, float value) {
        _addends.Modify(key, value);
        _multipliers.Modify(key, value);
    }

    void RemoveFactor(int key) {
        _addends.Remove(key);
        _multipliers.Remove(key);
    }

private:
    Number _rawValue;
    FactorList _addends;
    FactorList _multipliers;
};

using IntProperty = Property<int>;
using FloatProperty = Property<float>;

}  // namespace plinth
