#pragma once
// One fuzz target: the check that every input must pass without crash,
// undefined behaviour, leak or hang, and the seeds of its corpus. Each
// target's source defines both; FuzzMain.cpp makes the check the libFuzzer
// entry point or, built with QV_FUZZ_SEEDS, makes a seed writer of them:
// `<writer> DIR` writes each seed as DIR/seed-<name>.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using FuzzSeed = std::pair<std::string, std::vector<std::uint8_t>>;

void FuzzCheck(const std::uint8_t* pData, std::size_t nSize);
std::vector<FuzzSeed> FuzzSeeds();
