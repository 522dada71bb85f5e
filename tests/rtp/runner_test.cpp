// The simulator's runs: the same seed gives the same figures, every strategy keeps the money
// balanced, and a strategy that presses what the screen does not offer stops the run.
#include <gtest/gtest.h>

#include "runner.hpp"
#include "strategy.hpp"

namespace lodestone::rtp {
namespace {

RunOptions short_run(const std::string& strategy, long plays) {
    RunOptions o;
    o.strategy = strategy;
    o.plays = plays;
    o.series_every = 10;
    return o;
}

TEST(RtpRunner, TheSameSeedAndStrategyGiveTheSameFigures) {
    for (const char* name : {"holder", "random"}) {
        const SeedResult a = run_seed(short_run(name, 150), 11);
        const SeedResult b = run_seed(short_run(name, 150), 11);
        EXPECT_EQ(a.plays, b.plays) << name;
        EXPECT_EQ(a.events, b.events) << name;
        EXPECT_EQ(a.money_in, b.money_in) << name;
        EXPECT_EQ(a.money_out, b.money_out) << name;
        EXPECT_EQ(a.outcomes, b.outcomes) << name;
        EXPECT_EQ(a.payout, b.payout) << name;
        EXPECT_EQ(a.virtual_ms, b.virtual_ms) << name;
        // Another seed is another run.
        const SeedResult c = run_seed(short_run(name, 150), 12);
        EXPECT_NE(a.events, c.events) << name;
    }
}

// Every strategy plays its plays with every accounting event balanced (the run stops with a
// RunFailure otherwise), and what it counts as staked is a stake per play plus the repeat
// chances taken.
TEST(RtpRunner, EveryStrategyKeepsTheMoneyBalanced) {
    for (const std::string& name : strategy_names()) {
        SeedResult r;
        ASSERT_NO_THROW(r = run_seed(short_run(name, 120), 3)) << name;
        EXPECT_GE(r.plays, 120) << name;
        const auto repeats =
            r.outcomes.count("repeat chance taken") ? r.outcomes.at("repeat chance taken") : 0;
        EXPECT_DOUBLE_EQ(r.money_in, 0.25 * static_cast<double>(r.plays + repeats)) << name;
        EXPECT_GE(r.money_out, 0) << name;
        EXPECT_FALSE(r.stakes.empty()) << name;
        EXPECT_EQ(r.payout.size(), static_cast<std::size_t>(r.plays / 10)) << name;
    }
}

// A player who presses start again while the reels still spin: the screen has it disabled.
class ImpatientStrategy : public Strategy {
  public:
    std::string name() const override { return "impatient"; }
    void act(Table& t) override {
        if (t.offered("main", "start")) {
            t.press("main", "start");
            pressed_once_ = true;
        } else if (pressed_once_) {
            t.press("main", "start");
        }
    }

  private:
    bool pressed_once_ = false;
};

// A player who gambles with the feature board shut.
class DreamerStrategy : public Strategy {
  public:
    std::string name() const override { return "dreamer"; }
    void act(Table& t) override { t.press("feature", "hibutton"); }
};

TEST(RtpRunner, APressTheScreenDoesNotOfferStopsTheRunAndNamesTheElement) {
    try {
        run_seed(short_run("plain", 10), 1, std::make_unique<ImpatientStrategy>());
        FAIL() << "the run went on";
    } catch (const RunFailure& f) {
        EXPECT_NE(std::string(f.what()).find("pressed main.start, which is disabled"),
                  std::string::npos)
            << f.what();
        EXPECT_NE(std::string(f.what()).find("impatient"), std::string::npos) << f.what();
    }
    try {
        run_seed(short_run("plain", 10), 1, std::make_unique<DreamerStrategy>());
        FAIL() << "the run went on";
    } catch (const RunFailure& f) {
        EXPECT_NE(
            std::string(f.what()).find("feature.hibutton while its window is not on the screen"),
            std::string::npos)
            << f.what();
    }
}

// A player who never presses anything: the run ends with a failure, not a loop for ever.
class FrozenStrategy : public Strategy {
  public:
    std::string name() const override { return "frozen"; }
    void act(Table&) override {}
};

TEST(RtpRunner, AMachineLeftWaitingForeverEndsTheRun) {
    try {
        run_seed(short_run("plain", 10), 1, std::make_unique<FrozenStrategy>());
        FAIL() << "the run went on";
    } catch (const RunFailure& f) {
        EXPECT_NE(std::string(f.what()).find("no paid play for two hours"), std::string::npos)
            << f.what();
    }
}

} // namespace
} // namespace lodestone::rtp
