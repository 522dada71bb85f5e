// The reach counts: a staged game is counted once, when it begins, however many events it
// runs for and however often its own wait starts again; a prize is the one on show at the
// press; what follows the launch short cut is counted apart until the machine stands
// between plays again.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string_view>

#include "core/recording_platform.hpp"
#include "machine/accounts.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "reach.hpp"
#include "trail/bonus.hpp"

namespace lodestone::soak {

// A count as a failure shows it.
void PrintTo(const ReachCount& c, std::ostream* out) {
    *out << c.all << " (" << c.launched << " in the launch's wake)";
}

namespace {

// A machine on show with a Reach counting every event, as the soak drives it.
struct Staged {
    RecordingPlatform platform;
    SeededRandom random{7};
    Machine m{platform, random, "/opt/lodestone"};
    ReachCounts counts = empty_counts();
    std::unique_ptr<Reach> reach;

    Staged() {
        m.launch();
        for (int i = 0; i < 10'000 && !m.main.surface.shown(); ++i)
            m.loop.step_until(m.loop.next_due());
        reach = std::make_unique<Reach>(m, counts);
        m.accounts->set_observer([this](Entry e, bool after) { reach->on_entry(e, after); });
    }
    template <class F> void event(F&& f) {
        reach->before_event();
        f();
        reach->after_event();
    }
    // The next n ticks, each an event.
    void ticks(int n) {
        for (int i = 0; i < n && m.loop.next_due() != never; ++i)
            event([&] { m.loop.step_until(m.loop.next_due()); });
    }
    template <class Until> void tick_until(Until&& until) {
        for (int i = 0; i < 100'000 && !until() && m.loop.next_due() != never; ++i)
            ticks(1);
        ASSERT_TRUE(until());
    }
    ReachCount row(std::string_view group, std::string_view name) const {
        const auto& rows = reach_rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].group == group && rows[i].name == name) return counts[i];
        ADD_FAILURE() << "no row " << group << ": " << name;
        return {};
    }
    long group_total(std::string_view group) const {
        long total = 0;
        for (std::size_t i = 0; i < reach_rows().size(); ++i)
            if (reach_rows()[i].group == group) total += counts[i].all;
        return total;
    }
};

TEST(Reach, ABonusPrizeAndItsGameCountOnce) {
    Staged s;
    s.event([&] {
        s.m.state.win_amount = 0;
        s.m.bonus->enter();
    });
    s.tick_until([&] { return s.m.bonus->selecting(); });
    // The selector shows prize after prize: none of them is given yet.
    s.ticks(40);
    EXPECT_EQ(s.group_total("bonus prize"), 0);
    // TRAIL CLIMBER on show, then the press.
    s.event([&] { s.m.main.v.bonuspick = 3; });
    s.event([&] { s.m.bonus->stop_press(); });
    EXPECT_EQ(s.row("bonus prize", "TRAIL CLIMBER").all, 1);
    EXPECT_EQ(s.row("trail", "TRAIL CLIMBER").all, 1);
    // The climber blinks on for hundreds of events: still one of each.
    s.ticks(500);
    EXPECT_TRUE(s.m.loop.running(s.m.main.timer("trailclimb")));
    EXPECT_EQ(s.row("bonus", "entered (B O N U S)").all, 1);
    EXPECT_EQ(s.row("trail", "TRAIL CLIMBER").all, 1);
    EXPECT_EQ(s.group_total("bonus prize"), 1);
    EXPECT_EQ(s.group_total("trail"), 1);
    EXPECT_EQ(s.row("bonus prize", "TRAIL CLIMBER").launched, 0);
}

TEST(Reach, AGameOfFivePicksCountsOnceInTheLaunchShortCutsWake) {
    Staged s;
    // As the soak's launch starts Pick a Win.
    s.event([&] {
        s.reach->launch(LaunchKind::pick_a_win);
        s.m.main.start.disable();
        s.m.state.current_feature = feature_name::pickawin;
        s.m.state.pick_mode = "no";
        s.m.state.picks_left = 5;
        s.m.loop.start(s.m.main.timer("start_pickawin"));
    });
    // Five spins, its wait starting again after each, then the win paid into the bank.
    s.ticks(1);
    s.tick_until([&] { return s.m.state.win_amount == 0 && s.m.play->between_plays(); });
    EXPECT_EQ(s.m.state.picks_left, 0);
    EXPECT_EQ(s.row("launch short cut", "Pick a Win"), (ReachCount{1, 1}));
    EXPECT_EQ(s.row("game", "Pick a Win"), (ReachCount{1, 1}));
    // The next thing random play reaches is its own.
    s.event([&] { s.m.bonus->enter(); });
    EXPECT_EQ(s.row("bonus", "entered (B O N U S)"), (ReachCount{1, 0}));
}

TEST(Reach, CountsTravelAsOneLine) {
    ReachCounts counts = empty_counts();
    counts.front() = {12, 3};
    counts.back() = {7, 7};
    ReachCounts read;
    ASSERT_TRUE(decode_counts(encode_counts(counts) + "\n", read));
    EXPECT_EQ(read, counts);
    // A line cut short or with anything after the counts is refused.
    const std::string line = encode_counts(counts);
    EXPECT_FALSE(decode_counts(line.substr(0, line.size() - 2), read));
    EXPECT_FALSE(decode_counts(line + " 5", read));
    EXPECT_FALSE(decode_counts("x", read));
}

} // namespace
} // namespace lodestone::soak
