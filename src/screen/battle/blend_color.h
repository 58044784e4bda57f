#pragma once

#include <map>

#include "engine/geometry.h"

namespace plinth {

/// The tints that lie on one sprite, each under the id of its cause.
class BlendColor {
public:
    /// An id keeps the first colour that it was given.
    void AddColor(int id, engine::Color color) { _dict.emplace(id, color); }
    void RemoveColor(int id) { _dict.erase(id); }
    void ClearColor() { _dict.clear(); }

    /// Their mean, as clear as the clearest; white when there are none.
    engine::Color Mix() const {
        if (_dict.empty()) return engine::kWhite;

        engine::Color sum{0, 0, 0, 0};
        float alpha = 1;
        for (const auto& [id, color] : _dict) {
            sum = sum + color;
            alpha = std::min(alpha, color.a);
        }
        return (sum * (1 / static_cast<float>(_dict.size()))).WithAlpha(alpha);
    }

private:
    std::map<int, engine::Color> _dict;
};

}  // namespace plinth
