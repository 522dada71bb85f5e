// Random draws. Every draw of the machine takes r in [0, 1) from one injected source and
// turns it into a number from 1 to n. The game seeds a good generator once from the
// system's entropy; tests seed it or queue the values they want.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace lodestone {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0; // uniform in [0, 1)
};

// A seeded generator; a queue of scripted values is served first when one is given.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t seed) { engine_.seed(seed); }
    void queue(double r) { queued_.push_back(r); }
    std::size_t queued() const { return queued_.size(); }
    double next() override;

  private:
    std::mt19937_64 engine_;
    std::deque<double> queued_;
};

// Seeded once from the system's entropy: the game's source.
std::uint64_t entropy_seed();

// Int(r * n) + 1: a whole number from 1 to n.
int draw_1_to(RandomSource& source, int n);

// A draw from 1 to n that is not `last`: a draw equal to it is drawn again, at most
// `redraws` times; should the source keep repeating it, the number after it (n wrapping to
// 1) stands instead.
int draw_unlike(RandomSource& source, int n, int last, int redraws);

} // namespace lodestone
