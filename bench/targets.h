#pragma once

// Targets of the benchmarks' figures, checked against what each benchmark reports. A benchmark names its targets as it
// runs; once it has been reported, every figure past its target is kept, and the program ends by listing them, one a
// line beginning with "missed:", for tools/bench to gather.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace plinth::targets {

/// The figure that is the time of one iteration, in the benchmark's unit, rather than one of its counters.
inline constexpr std::string_view kTime = "time";

struct Target {
    enum class Kind { AtMost, AtLeast, Near, Met };
    Kind kind = Kind::AtMost;
    double limit = 0;
    /// For a target set by another benchmark's figure, reported before: the start of its name. The limit is then that
    /// many times its figure, or for `Near`, how far from it this one may be.
    std::string against;
    /// For a target that the benchmark judges itself.
    bool met = true;
    std::string says;
};

namespace detail {

/// The targets named since the last benchmark was reported. A benchmark may run several times before it is reported,
/// and only its last run is: a later run's target replaces an earlier one's.
inline std::map<std::string, Target, std::less<>>& Named() {
    static std::map<std::string, Target, std::less<>> named;
    return named;
}

inline std::vector<std::string>& Missed() {
    static std::vector<std::string> missed;
    return missed;
}

}  // namespace detail

inline void AtMost(std::string_view figure, double limit) {
    detail::Named()[std::string(figure)] = {.kind = Target::Kind::AtMost, .limit = limit};
}

inline void AtLeast(std::string_view figure, double limit) {
    detail::Named()[std::string(figure)] = {.kind = Target::Kind::AtLeast, .limit = limit};
}

/// At most that many times the same figure of the benchmark reported before whose name begins so.
inline void AtMostTimes(std::string_view figure, double times, std::string_view against) {
    detail::Named()[std::string(figure)] = {
        .kind = Target::Kind::AtMost, .limit = times, .against = std::string(against)};
}

/// Within that much of the same figure of the benchmark reported before whose name begins so.
inline void Near(std::string_view figure, double within, std::string_view against) {
    detail::Named()[std::string(figure)] = {
        .kind = Target::Kind::Near, .limit = within, .against = std::string(against)};
}

/// A target that the benchmark judges from figures of its own, such as one against another: `says` what it is.
inline void Judged(std::string_view figure, bool met, std::string says) {
    detail::Named()[std::string(figure)] = {.kind = Target::Kind::Met, .met = met, .says = std::move(says)};
}

/// The console's report, which keeps the figures that miss their targets and lists them at the end.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        auto named = std::exchange(detail::Named(), {});
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type == Run::RT_Aggregate) continue;
            for (const auto& [figure, target] : named) Check(run, figure, target);
            _reported.push_back(run);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const std::string& line : detail::Missed()) std::printf("missed: %s\n", line.c_str());
        std::fflush(stdout);
    }

private:
    static std::optional<double> Figure(const Run& run, const std::string& figure) {
        if (figure == kTime) return run.GetAdjustedRealTime();
        const auto found = run.counters.find(figure);
        return found == run.counters.end() ? std::nullopt : std::optional(found->second.value);
    }

    void Check(const Run& run, const std::string& figure, const Target& target) const {
        const std::string name = run.benchmark_name();
        const auto miss = [&](const std::string& why) { detail::Missed().push_back(fmt::format("{} {}", name, why)); };
        if (target.kind == Target::Kind::Met) {
            if (!target.met) miss(fmt::format("{}: {}", figure, target.says));
            return;
        }
        const std::optional<double> value = Figure(run, figure);
        if (!value) return miss(fmt::format("{}: not reported", figure));
        const std::string unit = figure == kTime ? fmt::format(" {}", benchmark::GetTimeUnitString(run.time_unit)) : "";

        double limit = target.limit;
        std::string of;
        if (!target.against.empty()) {
            const auto other = std::ranges::find_if(
                _reported, [&](const Run& earlier) { return earlier.benchmark_name().starts_with(target.against); });
            const std::optional<double> theirs = other == _reported.end() ? std::nullopt : Figure(*other, figure);
            if (!theirs) return miss(fmt::format("{}: {} not reported before it", figure, target.against));
            of = fmt::format(" ({} of {} = {:.4g}{})", figure, other->benchmark_name(), *theirs, unit);
            if (target.kind == Target::Kind::Near) {
                if (std::abs(*value - *theirs) <= target.limit) return;
                return miss(fmt::format("{} = {:.4g}{}, target: within {:.4g}{}{}", figure, *value, unit, target.limit,
                                        unit, of));
            }
            limit *= *theirs;
        }
        const bool atMost = target.kind == Target::Kind::AtMost;
        if (atMost ? *value <= limit : *value >= limit) return;
        miss(fmt::format("{} = {:.4g}{}, target: {} {:.4g}{}{}", figure, *value, unit, atMost ? "at most" : "at least",
                         limit, unit, of));
    }

    std::vector<Run> _reported;
};

inline int Main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace plinth::targets

/// In place of the library's own main, so that the figures past their targets are listed at the end.
#define PLINTH_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return plinth::targets::Main(argc, argv); }
