// Seeded random numbers that are the same on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace orbwright::engine {

class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    // From a up to but not including b; a when a == b; above b up to and including a when a > b.
    int Range(int a, int b);
    // Both ends included.
    float Range(float a, float b);
    float Value() { return Range(0.0F, 1.0F); }
    std::uint64_t Bits();

    // Throws a Fault on an empty list.
    template <class List>
    auto& Pick(List& list) {
        return list[Index(std::size(list))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (std::size_t count = std::size(list); count > 1; --count) std::swap(list[count - 1], list[Index(count)]);
    }

private:
    std::size_t Index(std::size_t count);

    std::uint64_t state;
};

// The stream of the game's rules.
RandomStream& Random();
// The stream of what is only seen, such as particles, so that changing an effect never changes a game.
RandomStream& DecorRandom();

}  // namespace orbwright::engine
