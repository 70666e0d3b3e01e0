#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

/// Speed is shown as a ratio between things measured in the same run, which holds from machine to machine.
namespace tyxbench {

/// Runs the contestants in turn, once each per iteration of the benchmark, and gives each one's median time
/// in seconds. Taking turns spreads the machine's noise evenly over them.
std::vector<double> takeTurns(benchmark::State& state, const std::vector<std::function<void()>>& contestants);

/// Adds a row to the table of results: what was measured, the figure, and what it should be ("at most 5").
void report(const std::string& what, double figure, const std::string& goal);

} // namespace tyxbench
