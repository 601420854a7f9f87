#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace monkey {

/// All of a monkey's chance, so that a seed plays the same game again.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator_(seed) {}

    int below(std::size_t count) { return static_cast<int>(generator_() % count); }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(generator_); }

    template <class Range>
    auto among(const Range& choices) {
        return *std::next(std::begin(choices), below(std::size(choices)));
    }
    template <class T>
    T among(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

private:
    std::mt19937_64 generator_;
};

}  // namespace monkey
