/*
 * Times functions in turn within one benchmark run, returns their medians in the order the
 * functions were passed, and prints figures as rows of a table.
 */
#include "support/Ratio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace tyxbench {

std::vector<double> takeTurns(benchmark::State& state, const std::vector<std::function<void()>>& contestants)
{
    using Clock = std::chrono::steady_clock;

    std::vector<std::vector<double>> samples(contestants.size());
    while (state.KeepRunning()) {
        for (size_t i = 0; i < contestants.size(); ++i) {
            const auto start = Clock::now();
            contestants[i]();
            samples[i].push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
    }

    std::vector<double> medians;
    for (auto& times : samples) {
        std::sort(times.begin(), times.end());
        // The median is pushed only afterwards, so medians.size() is still this contestant's index
        // and the counters are named seconds0, seconds1 and so on.
        state.counters["seconds" + std::to_string(medians.size())] = times[times.size() / 2];
        medians.push_back(times[times.size() / 2]);
    }
    return medians;
}

void report(const std::string& what, double figure, const std::string& goal)
{
    std::printf("| %s | %.4g | %s |\n", what.c_str(), figure, goal.c_str());
}

} // namespace tyxbench
