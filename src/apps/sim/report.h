/*
 * Prints a figure as soon as it is measured and keeps one flag, which a single miss clears for
 * good.
 */
#pragma once

#include <string_view>

#include <fmt/core.h>

namespace plinth::sim {

/// Prints figures beside their targets, and remembers whether all were met.
class Report {
public:
    void Figure(std::string_view what, std::string_view measured, std::string_view target, bool met) {
        fmt::print("{:<44}{:>14}   {:<22}{}\n", what, measured, target, met ? "ok" : "MISSED");
        _allMet = _allMet && met;
    }

    void Share(std::string_view what, int count, int of, int leastPercent, int mostPercent) {
        // An empty sample counts as 0 %. The limits are compared with the unrounded share, so 1124
        // of 2500 prints as 45.0 % but misses a least of 45.
        const double percent = of > 0 ? 100.0 * count / of : 0;
        Figure(what, fmt::format("{:.1f} %", percent), fmt::format("{} to {} %", leastPercent, mostPercent),
               percent >= leastPercent && percent <= mostPercent);
    }

    bool AllMet() const { return _allMet; }

private:
    bool _allMet = true;
};

}  // namespace plinth::sim
