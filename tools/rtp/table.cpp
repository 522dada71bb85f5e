/*
 * Gives a player's view of a Machine. Money, dice, ladders, reels and nudges are read straight
 * from the machine's state. Elements and timers are looked up by a "board.name" key and cached. A
 * press is checked against what the screen shows before it is passed to the machine's press. Each
 * accepted press is recorded in presses, marks the turn as pressed and sets last_press, which
 * poke_unknown reads for its delay before poking.
 */
#include "table.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "featureboard/feature_board.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone::rtp {
namespace {

// Any other kind of element is left out of on_offer.
bool takes_presses(const Element& e) {
    return e.kind() == ElementKind::picture || e.kind() == ElementKind::button ||
           e.kind() == ElementKind::reel || e.kind() == ElementKind::pushbutton;
}

} // namespace

Table::Table(Machine& m, std::uint64_t player_seed) : m_(m), player_(player_seed) {}

Millis Table::now() const {
    return m_.loop.now();
}

std::pair<Board*, Element*> Table::find(const std::string& board,
                                        const std::string& element) const {
    const std::string key = board + "." + element;
    const auto it = elements_.find(key);
    if (it != elements_.end()) return it->second;
    Board* b = m_.registry.board(board);
    Element* e = b ? b->find(element) : nullptr;
    // A miss is cached as well, with a null board or element, so a missing name is looked up only
    // once; offered then returns false for it and press throws.
    return elements_[key] = {b, e};
}

bool Table::offered(const std::string& board, const std::string& element) const {
    const auto [b, e] = find(board, element);
    // These are the same four checks that press enforces, so anything offered here passes press.
    if (!b || !e || !b->open() || !b->shown()) return false;
    return e->enabled() && e->visible();
}

std::vector<std::pair<Board*, Element*>> Table::on_offer() const {
    std::vector<std::pair<Board*, Element*>> live;
    for (Board* b : m_.registry.boards()) {
        if (!b->open() || !b->shown()) continue;
        for (const auto& e : b->elements())
            if (e->enabled() && e->visible() && takes_presses(*e)) live.emplace_back(b, e.get());
    }
    return live;
}

bool Table::feature_open() const {
    return m_.feature.surface.open();
}

bool Table::play_over() const {
    return m_.play->between_plays();
}

bool Table::hilo() const {
    return feature_open() && m_.state.board_mode == "hilo";
}

bool Table::board_game() const {
    return feature_open() && m_.state.board_mode == "feature";
}

float Table::credits() const {
    return m_.main.v.credits;
}

float Table::bank() const {
    return m_.state.bank;
}

float Table::win() const {
    return m_.state.win_amount;
}

int Table::dice() const {
    return m_.feature.v.dicevalue;
}

int Table::rung(Ladder ladder) const {
    switch (ladder) {
    case Ladder::cash:
        return m_.feature.v.cashrung;
    case Ladder::shots:
        return m_.feature.v.shotrung;
    case Ladder::features:
        return m_.feature.v.featurerung;
    }
    // Reached only for a Ladder value outside the three cases, which gives 0.
    return 0;
}

std::string Table::rung_text(Ladder ladder, int rung) const {
    // A rung outside bottom_rung..top_rung gives an empty caption without asking the feature
    // board.
    if (rung < bottom_rung || rung > top_rung) return "";
    return m_.feature.box(ladder, rung).caption();
}

int Table::nudges() const {
    return m_.state.counters[0];
}

bool Table::holds_offered() const {
    return m_.main.v.holdsoffered;
}

bool Table::held(int reel) const {
    return m_.main.v.held[static_cast<std::size_t>(reel)];
}

int Table::reel_stop(int reel) const {
    return m_.state.reel_position[static_cast<std::size_t>(reel)];
}

std::string Table::reel_symbol(int reel) const {
    return m_.state.reel_symbol[static_cast<std::size_t>(reel)];
}

bool Table::running(const std::string& board, const std::string& timer) const {
    const std::string key = board + "." + timer;
    auto it = timers_.find(key);
    if (it == timers_.end()) {
        Board* b = m_.registry.board(board);
        // A missing board or timer is cached as a default TimerId, which fails valid() below, so
        // running returns false.
        it = timers_.emplace(key, b ? b->find_timer(timer) : TimerId{}).first;
    }
    return it->second.valid() && m_.loop.running(it->second);
}

void Table::press(const std::string& board, const std::string& element) {
    const auto [b, e] = find(board, element);
    // An element the machine lacks throws instead of being dereferenced as null.
    if (!e)
        throw RefusedPress("the strategy pressed " + board + "." + element +
                           ", which the machine does not have");
    press(*b, *e);
}

void Table::press(Board& board, Element& element) {
    const std::string what = board.name() + "." + element.name();
    // The checks run in this order, so the message names the first that fails: the window, then
    // visibility, then enabled.
    if (!board.open() || !board.shown())
        throw RefusedPress("the strategy pressed " + what +
                           " while its window is not on the screen");
    if (!element.visible())
        throw RefusedPress("the strategy pressed " + what + ", which is hidden");
    if (!element.enabled())
        throw RefusedPress("the strategy pressed " + what + ", which is disabled");
    // Recording happens only after every check passes, so a refused press leaves presses, pressed_
    // and last_press_ unchanged.
    presses.emplace_back(board.name(), element.name());
    pressed_ = true;
    last_press_ = now();
    // When the variable is set to any value, each press is printed with the virtual time, and with
    // credits and bank as they were before the machine handles the press.
    if (std::getenv("LODESTONE_RTP_TRACE"))
        std::printf("%lld press %s credits %.2f bank %.2f\n", static_cast<long long>(now()),
                    what.c_str(), double(credits()), double(bank()));
    m_.press(board, element);
}

} // namespace lodestone::rtp
