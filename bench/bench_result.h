// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One row of the benchmark table, printed on a line of its own for bench/bench_table.sh:
//   RESULT|benchmark|figure|measured|floor|ratio|goal|holds
// Each benchmark still prints what it likes around these lines; only they reach the table.
#include <cstddef>
#include <cstdio>
#include <string>

namespace BenchResult {

// FloorTooSlow: the program beat its floor by more than noise allows, so the floor is not the
// cheapest way to do the work and the row could not show the program getting slower.
enum class Holds { Yes, No, NoGoal, FloorTooSlow };

// Below this, cost / floor cost says that the floor does more than it must.
constexpr double LowestHonestRatio = 0.9;

// Three significant digits at most, without exponents: 0.594, 12.3, 355, 1685.
inline std::string number(double value) {
    const double size = value < 0 ? -value : value;
    const int decimals = size >= 100 ? 0 : size >= 10 ? 1 : size >= 1 ? 2 : 3;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A count with its thousands grouped: 100,000.
inline std::string grouped(long long count) {
    const std::string digits = std::to_string(count);
    std::string result;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        const std::size_t left = digits.size() - at;
        if (at > 0 && left % 3 == 0 && digits[at - 1] != '-')
            result.push_back(',');
        result.push_back(digits[at]);
    }
    return result;
}

inline std::string withUnit(double value, const char* unit) {
    return number(value) + " " + unit;
}

inline std::string times(double ratio) {
    return number(ratio) + "×";
}

inline std::string atMost(double goal) {
    char text[32];
    std::snprintf(text, sizeof text, "≤ %g×", goal);
    return text;
}

inline void row(const char* benchmark, const std::string& figure, const std::string& measured,
                const std::string& floor, const std::string& ratio, const std::string& goal,
                Holds holds) {
    const char* verdict = holds == Holds::Yes            ? "yes"
                          : holds == Holds::No           ? "NO"
                          : holds == Holds::FloorTooSlow ? "BENCHMARK BUG: floor slower"
                                                         : "—";
    std::printf("RESULT|%s|%s|%s|%s|%s|%s|%s\n", benchmark, figure.c_str(), measured.c_str(),
                floor.c_str(), ratio.c_str(), goal.c_str(), verdict);
    std::fflush(stdout);
}

inline Holds holdsAtMost(double ratio, double goal) {
    if (ratio < LowestHonestRatio)
        return Holds::FloorTooSlow;
    return ratio <= goal ? Holds::Yes : Holds::No;
}

// The usual row: a cost beside its floor, with the goal on cost / floor cost.
inline void costRow(const char* benchmark, const std::string& figure, const std::string& measured,
                    const std::string& floor, double ratio, double goal) {
    row(benchmark, figure, measured, floor, times(ratio), atMost(goal) + " floor",
        holdsAtMost(ratio, goal));
}

// A figure the earlier work set no goal for: measured and shown, nothing to hold.
inline void reportRow(const char* benchmark, const std::string& figure, const std::string& measured,
                      const std::string& floor = "—", const std::string& ratio = "—") {
    row(benchmark, figure, measured, floor, ratio, "none (reported)", Holds::NoGoal);
}

// A figure without a goal beside a floor: a ratio below the honest one is still flagged.
inline void reportRow(const char* benchmark, const std::string& figure, const std::string& measured,
                      const std::string& floor, double ratio) {
    row(benchmark, figure, measured, floor, times(ratio), "none (reported)",
        ratio < LowestHonestRatio ? Holds::FloorTooSlow : Holds::NoGoal);
}

} // namespace BenchResult
