#include <gtest/gtest.h>

#include "featureboard/dice.hpp"

namespace lodestone {
namespace {

std::vector<int> values(unsigned set) {
    std::vector<int> v;
    for (int d = 1; d <= 6; ++d)
        if (set & (1u << d)) v.push_back(d);
    return v;
}

// Every state the board can be in keeps at least one throw, the lucky board with a payout
// above 85 on squares 14..18 included (F1 and F4 together forbid everything there).
TEST(Dice, EveryStateHasAnAllowedThrow) {
    for (float payout : {0.0f, 74.9f, 76.0f, 86.0f, 91.0f, 150.0f})
        for (bool hilo : {true, false})
            for (bool shock : {false, true})
                for (int square = 1; square <= 24; ++square)
                    for (int lastdice = 1; lastdice <= 6; ++lastdice)
                        for (const char* guess : {"hi", "lo"})
                            for (float win : {1.0f, 2.0f, 5.0f, 8.0f})
                                for (int rung : {1, 5, 7}) {
                                    ThrowState s;
                                    s.hilo = hilo;
                                    s.shock = shock;
                                    s.payout = payout;
                                    s.win = win;
                                    s.guess = guess;
                                    s.lastdice = lastdice;
                                    s.square = square;
                                    s.cashrung = s.featurerung = s.shotrung = rung;
                                    s.extra_life = rung == 5;
                                    EXPECT_NE(allowed_values(s), 0u)
                                        << "payout " << payout << " hilo " << hilo << " shock "
                                        << shock << " square " << square << " last " << lastdice
                                        << " " << guess << " win " << win;
                                }
}

TEST(Dice, RulesOfTheTable) {
    ThrowState s;
    // High payout at 2.00 on a 3: Hi only loses (and never repeats the 3).
    s.hilo = true;
    s.payout = 95;
    s.win = 2;
    s.guess = "hi";
    s.lastdice = 3;
    EXPECT_EQ(values(allowed_values(s)), (std::vector<int>{1, 2}));
    // The lucky board: Lo on a 4 only wins.
    s.shock = true;
    s.guess = "lo";
    s.lastdice = 4;
    EXPECT_EQ(values(allowed_values(s)), (std::vector<int>{1, 2, 3}));
    // Board game, lucky board, square 16: only the 3 to SKILL STOP.
    s = ThrowState{};
    s.hilo = false;
    s.shock = true;
    s.square = 16;
    EXPECT_EQ(values(allowed_values(s)), (std::vector<int>{3}));
    // ... and with a payout above 85 F4 gives way, so the 3 stays.
    s.payout = 90;
    EXPECT_EQ(values(allowed_values(s)), (std::vector<int>{3}));
    // From START never 2 or 5; with cash at 5 and a ladder at 7, only 3, 4 or 6.
    s = ThrowState{};
    s.hilo = false;
    s.square = 1;
    EXPECT_EQ(values(allowed_values(s)), (std::vector<int>{1, 3, 4, 6}));
    s.cashrung = 7;
    EXPECT_EQ(values(allowed_values(s)), (std::vector<int>{3, 4, 6}));
}

// A source stuck on a forbidden value: the draw gives up after its bound and takes the
// lowest allowed value.
struct StuckRandom : RandomSource {
    int draws = 0;
    double next() override {
        ++draws;
        return 0.99; // always a 6
    }
};

TEST(Dice, TheRedrawIsBounded) {
    ThrowState s;
    s.hilo = true;
    s.guess = "lo";
    s.lastdice = 6;
    StuckRandom random;
    EXPECT_EQ(steered_throw(random, s), 1);
    EXPECT_EQ(random.draws, max_redraws);
}

} // namespace
} // namespace lodestone
