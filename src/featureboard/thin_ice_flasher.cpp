#include "featureboard/thin_ice_flasher.hpp"

#include <array>

#include "featureboard/feature_board.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// The answer on show and its LED text, by `yesnophase`.
struct AnswerRow {
    const char* answer;
    const char* led;
};
// clang-format off
constexpr std::array<AnswerRow, 2> answers{{
    {"no",  "          CONTINUE       NO"}, // 1
    {"yes", " YES      CONTINUE"},          // 2
}};
// clang-format on

} // namespace

ThinIceFlasher::ThinIceFlasher(Machine& m) : m_(m), b_(m.feature), yesorno_(b_.timer("yesorno")) {
    m_.loop.set_handler(yesorno_, [this] { tick(); });
}

void ThinIceFlasher::start() {
    m_.loop.start(yesorno_);
}

void ThinIceFlasher::stop() {
    m_.loop.stop(yesorno_);
}

void ThinIceFlasher::tick() {
    m_.loop.set_interval(yesorno_, m_.state.shock_mode == word::yes ? lucky_ms : plain_ms);
    int& phase = b_.v.yesnophase;
    if (phase >= 1 && phase <= static_cast<int>(answers.size())) {
        const AnswerRow& row = answers[static_cast<std::size_t>(phase - 1)];
        b_.v.thinice_answer = row.answer;
        b_.displayline.set_caption(row.led);
    }
    // 0 (the first time in the program's run) only counts.
    phase = phase >= static_cast<int>(answers.size()) ? 1 : phase + 1;
}

} // namespace lodestone
