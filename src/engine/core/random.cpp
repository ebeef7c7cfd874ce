/*
 * Turns one 64-bit state into ints, floats and list positions; a successful draw advances it once,
 * except an int range with equal ends, so the order of calls decides the results.
 */
#include "engine/core/random.h"

#include "engine/core/errors.h"

namespace orbwright::engine {

// SplitMix64. The standard library's distributions differ between versions, which would change recorded runs.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int a, int b) {
    if (a == b) return a;
    // Widened first, since b - a can overflow an int. Range(5, 2) has a span of -3 and a step of 0
    // to 2, giving 5, 4 or 3.
    const std::int64_t span = static_cast<std::int64_t>(b) - a;
    const auto step = static_cast<std::int64_t>(Index(static_cast<std::size_t>(span < 0 ? -span : span)));
    return static_cast<int>(a < b ? a + step : a - step);
}

float RandomStream::Range(float a, float b) {
    constexpr std::uint64_t kSteps = (1U << 24) - 1;  // all that a float tells apart
    const double fraction = static_cast<double>(Bits() & kSteps) / kSteps;
    return static_cast<float>(a + (static_cast<double>(b) - a) * fraction);
}

std::size_t RandomStream::Index(std::size_t count) {
    if (count == 0) throw Fault("picked from an empty list");
    return Bits() % count;
}

}  // namespace orbwright::engine
