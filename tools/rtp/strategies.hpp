// The five players the simulator knows, each in a file of its own.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <random>
#include <utility>

#include "strategy.hpp"

namespace lodestone::rtp {

class PlainStrategy : public Strategy {
  public:
    std::string name() const override { return "plain"; }
    void act(Table& t) override;
};

class HolderStrategy : public Strategy {
  public:
    std::string name() const override { return "holder"; }
    void act(Table& t) override;

  private:
    bool nudge(Table& t);
    bool hold_pair(Table& t);
    std::array<bool, 4> tried_{}; // hold buttons pressed since the last start
    std::size_t seen_ = 0;        // presses looked at
};

class GamblerStrategy : public Strategy {
  public:
    explicit GamblerStrategy(float gamble_to) : gamble_to_(gamble_to) {}
    std::string name() const override { return "gambler"; }
    void act(Table& t) override;

  private:
    float gamble_to_;
};

class LadderStrategy : public Strategy {
  public:
    std::string name() const override { return "ladder"; }
    void act(Table& t) override;
    void ladder_outcome(const LadderChoice& choice, double money) override;

  private:
    double estimate(Ladder ladder, int rung, bool& tried) const;
    // Money paid after each (ladder, rung) taken: the sum and the count.
    std::map<std::pair<int, int>, std::pair<double, long>> paid_;
    std::optional<LadderChoice> taken_;
    float held_at_take_ = 0;
};

class RandomStrategy : public Strategy {
  public:
    explicit RandomStrategy(std::uint64_t seed) : draws_(seed) {}
    std::string name() const override { return "random"; }
    void act(Table& t) override;
    Answer answer() override;

  private:
    Millis next_ = 0;
    std::mt19937_64 draws_;
    std::uniform_real_distribution<double> answers_{0, 1};
};

} // namespace lodestone::rtp
