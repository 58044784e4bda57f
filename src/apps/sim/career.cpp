/*
 * Simulates whole careers on a simulated clock and compares the fastest and the slowest with the
 * wanted spans. PlayCareer lets a PlainPlayer climb in short daily visits, reads its progress back
 * through TheProfile() and notes when each grade came. ReportCareers plays all careers first, then
 * measures them one figure at a time.
 */
#include "apps/sim/career.h"

#include <algorithm>

#include "apps/sim/plain_player.h"
#include "core/tables/economy_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/rules/card_rules.h"
#include "data/rules/deck_rules.h"

namespace plinth::sim {
namespace {

using Clock::kDay;
using Clock::kHour;
using Clock::kMinute;
using Clock::Ticks;
using GameConstant::GRADE_MAX;

constexpr std::array kVisitsAfterTheFirst{0 * kHour, 5 * kHour, 12 * kHour};
constexpr Ticks kVisit = 10 * kMinute;
// Ends a career that gets stuck, and also stands for a grade that was never reached.
constexpr Ticks kPatience = 180 * kDay;
constexpr int kMatchesBetweenTries = 4;
constexpr int kNewcomers = 100;
constexpr int kEarlyMatches = 10;

/// Each career begins at another moment, which is where all its chance comes from.
Ticks StartOf(int career) {
    // Career 2, for example, starts 74.226 seconds after career 0.
    return Clock::ToTicks({2030, 1, 1, 8}) + career * (37 * Clock::kSecond + 113 * Clock::kMillisecond);
}

struct Career {
    /// The time played until each grade; kPatience for one that was never reached.
    std::array<Ticks, GRADE_MAX + 1> reached;
    bool boughtEveryStatue = false;

    // A career that reaches grade 10 on day 60 and never grade 11 gets 180 - 60 = 120 days here;
    // the unreached grades after that add differences of zero.
    Ticks LongestGrade() const {
        Ticks longest = 0;
        for (int grade = 2; grade <= GRADE_MAX; ++grade)
            longest = std::max(longest, reached[grade] - reached[grade - 1]);
        return longest;
    }
};

double InDays(Ticks span) { return static_cast<double>(span) / kDay; }

Career PlayCareer(Ticks start, bool showGrades) {
    Career career;
    career.reached.fill(kPatience);
    // Grade 1 is held from the start, so the stay there counts from zero.
    career.reached[1] = 0;

    PlainPlayer player(start);
    const Profile& profile = TheProfile();
    for (int visit = 0; profile.Grade < GRADE_MAX && Clock::Now() - start < kPatience; ++visit) {
        // Three visits make a day. Visit 4 gives 4 / 3 = 1 day and 4 % 3 = 1, so it falls 5 hours
        // into the second day.
        player.WaitUntil(start + visit / 3 * kDay + kVisitsAfterTheFirst[visit % 3]);
        // The time is looked at only between rounds, so a round begun before the end is finished.
        for (const Ticks end = Clock::Now() + kVisit; Clock::Now() < end && profile.Grade < GRADE_MAX;) {
            if (player.TryLadder()) {
                // Filed under the grade that the profile holds after the successful try.
                career.reached[profile.Grade] = Clock::Now() - start;
                const int power = GameHelper::CalDeckPower(GameHelper::GetCardsInMyDeck(TheProfile().GetCurrentDeck()));
                if (showGrades) {
                    fmt::print("grade {:>2} on day {:>5.1f} with power {:>5} and {:>4} gems\n", profile.Grade,
                               InDays(career.reached[profile.Grade]), power, profile.Gem());
                }
            } else {
                for (int match = 0; match < kMatchesBetweenTries; ++match) player.PlayMatch();
            }
            player.KeepHouse();
        }
    }

    // Statues that are unlocked in other ways than the shop do not count against the career.
    career.boughtEveryStatue = std::ranges::all_of(GameData::Instance().CardUnlockDict, [&](const auto& unlock) {
        return unlock.second.type != UnlockType::Shop || profile.IsUnlocked(unlock.first);
    });
    return career;
}

int GradeOfFirstUnlock() {
    // Takes the first such row in the table's own order, and the top grade if no row unlocks a
    // card.
    for (const auto& [grade, row] : TableDataManager::GetRawDataTable<LadderTableData>()) {
        if (row.CardUnlock > 0) return grade;
    }
    return GRADE_MAX;
}

void ReportEarlyMatches(Report& report) {
    int wins = 0;
    for (int newcomer = 0; newcomer < kNewcomers; ++newcomer) {
        PlainPlayer player(StartOf(newcomer));
        for (int match = 0; match < kEarlyMatches; ++match) wins += player.PlayMatch();
    }
    report.Share("Early matches won by the starting formation", wins, kNewcomers * kEarlyMatches, 70, 100);
}

}  // namespace

void ReportCareers(Report& report, int careers, bool showGrades) {
    std::vector<Career> played;
    // At least one career is needed, since std::ranges::minmax below must not get an empty range.
    for (int i = 0; i < careers; ++i) played.push_back(PlayCareer(StartOf(i), showGrades));

    const auto span = [&](std::string_view what, auto measure, Ticks least, Ticks most, Ticks unit,
                          std::string_view unitName) {
        // Compares by the measured time but returns whole careers, so the measure is applied again
        // for printing. If both extremes lie within the bounds, every career does.
        const auto [fastest, slowest] = std::ranges::minmax(played, {}, measure);
        const auto inUnits = [unit](Ticks time) { return static_cast<double>(time) / unit; };
        report.Figure(what, fmt::format("{:.1f} to {:.1f}", inUnits(measure(fastest)), inUnits(measure(slowest))),
                      fmt::format("{} to {} {}", least / unit, most / unit, unitName),
                      measure(fastest) >= least && measure(slowest) <= most);
    };
    // The inner lambda copies the grade, because it outlives this call.
    const auto until = [](int grade) { return [grade](const Career& career) { return career.reached[grade]; }; };

    ReportEarlyMatches(report);
    // The limit equals the length of a visit, so grade 2 has to come in the first one.
    span("Grade 2 after", until(2), 0, 10 * kMinute, kMinute, "minutes");
    // The third visit starts after 12 hours and the fourth after 24, so the unlock has to come on
    // the first day.
    span("First unlock after", until(GradeOfFirstUnlock()), 0, 16 * kHour, kHour, "hours");
    span(
        "Longest stay at a grade", [](const Career& career) { return career.LongestGrade(); }, 0, 7 * kDay, kDay,
        "days");
    // An unreached top grade counts as 180 days and so breaks the upper bound.
    span("Grade 25 after", until(GRADE_MAX), 30 * kDay, 90 * kDay, kDay, "days");
    report.Share("Careers that bought every shop statue",
                 static_cast<int>(std::ranges::count(played, true, &Career::boughtEveryStatue)), careers, 100, 100);
}

}  // namespace plinth::sim
