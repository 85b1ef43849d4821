/*
 * Implements a splitmix64 generator and the local clock that seeds it. Seed folds the float's bit
 * pattern into the 64-bit state, and Next advances and mixes that state.
 */
#include "state/random.h"

#include <chrono>
#include <cstring>
#include <ctime>

namespace poekhali {

void MixRandom::Seed(float seed) {
    std::uint32_t bits = 0;
    // Copying the bytes gives the float's exact bit pattern, so seeds that differ only in their
    // last mantissa bits still differ.
    std::memcpy(&bits, &seed, sizeof bits);
    state_ = 0x9E3779B97F4A7C15ULL ^ (static_cast<std::uint64_t>(bits) * 0xBF58476D1CE4E5B9ULL);
}

float MixRandom::Next() {
    // splitmix64 step, then the top 24 bits as a float in [0, 1).
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // Keeps 24 bits, which a float holds exactly. The largest result is 16777215/16777216, just
    // under 1.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

float LocalTimeOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The sub-second part is the time since the epoch minus its whole seconds.
    const double fraction = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

}  // namespace poekhali
