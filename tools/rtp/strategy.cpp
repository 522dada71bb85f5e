#include "strategy.hpp"

#include <algorithm>
#include <array>

#include "core/surface.hpp"
#include "mainboard/strip.hpp"

namespace lodestone::rtp {
namespace {

// How long a player takes to press a stop button, once it is offered: a human's moment,
// so the running games are not always stopped on their first step.
constexpr Millis stop_low = 250, stop_high = 1'500;
// Start, a throw of the dice, a collect: no thought needed.
constexpr Millis quick_low = 100, quick_high = 400;
// A game this player does not know waits this long for its own press before any offered
// button is tried.
constexpr Millis puzzled_ms = 4'000;

// The reel skill stops its running reels by the hold buttons.
struct SkillStop {
    const char* timer;
    const char* button;
};
// clang-format off
const std::array<SkillStop, 2> skill_stops{{
    {"reelskill",  "hold1"}, // reel 1
    {"reelskill2", "hold3"}, // reel 3
}};

// Presses that are a choice of money, left to each strategy's own rules: never poked at.
const std::array<const char*, 10> money_choices{{
    "main.start", "main.transfer", "main.cancelbutton",
    "feature.hibutton", "feature.lobutton", "feature.exchangebutton", "feature.collect",
    "feature.cashbutton", "feature.featurebutton", "feature.shotbutton",
}};
// clang-format on

} // namespace

bool Strategy::press_in_time(Table& t, const std::string& board, const std::string& element,
                             Millis low, Millis high) {
    const std::string key = board + "." + element;
    if (!t.offered(board, element)) {
        due_.erase(key);
        return false;
    }
    auto it = due_.find(key);
    if (it == due_.end()) it = due_.emplace(key, t.now() + t.between(low, high)).first;
    if (t.now() >= it->second) {
        due_.erase(it);
        t.press(board, element);
        return true;
    }
    t.wake_at(it->second);
    return true;
}

bool Strategy::keep_playing(Table& t) {
    for (const SkillStop& s : skill_stops)
        if (t.running("main", s.timer) && press_in_time(t, "main", s.button, stop_low, stop_high))
            return true;
    if (press_in_time(t, "main", "stopper", stop_low, stop_high)) return true;
    if (press_in_time(t, "feature", "stopfeature", stop_low, stop_high)) return true;
    if (t.board_game() && press_in_time(t, "feature", "startbutton", quick_low, quick_high))
        return true;
    if (t.credits() >= 0.25f && press_in_time(t, "main", "start", quick_low, quick_high))
        return true;
    // A whole pound from the bank once the play is over: a bank below it stays where it
    // is.
    if (t.credits() < 0.25f && t.bank() >= 1.0f && t.play_over() &&
        press_in_time(t, "main", "transfer", quick_low, quick_high))
        return true;
    return false;
}

bool Strategy::poke_unknown(Table& t) {
    if (t.now() - t.last_press() < puzzled_ms) {
        t.wake_at(t.last_press() + puzzled_ms);
        return false;
    }
    std::vector<std::pair<Board*, Element*>> pokes;
    for (const auto& [b, e] : t.on_offer()) {
        if (e->kind() != ElementKind::button) continue; // lamps, reels and squares take no part
        const std::string name = b->name() + "." + e->name();
        if (std::none_of(money_choices.begin(), money_choices.end(),
                         [&](const char* c) { return name == c; }))
            pokes.emplace_back(b, e);
    }
    if (pokes.empty()) return false;
    const auto [b, e] =
        pokes[std::uniform_int_distribution<std::size_t>(0, pokes.size() - 1)(t.player())];
    t.press(*b, *e);
    return true;
}

std::pair<int, int> pair_on_line(const Table& t) {
    for (int a = 1; a <= 3; ++a)
        for (int b = a + 1; b <= 3; ++b)
            if (!t.reel_symbol(a).empty() && same_kind(t.reel_symbol(a), t.reel_symbol(b)))
                return {a, b};
    return {0, 0};
}

} // namespace lodestone::rtp
