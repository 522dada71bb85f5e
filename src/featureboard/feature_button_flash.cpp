#include "featureboard/feature_button_flash.hpp"

#include <array>

#include "featureboard/feature_board.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// When a button lights in the flasher's lit phase. In the dark phase every one goes dark,
// enabled or not.
enum class LitWhen {
    enabled,              // lit while enabled
    enabled_not_shocking, // lit while enabled, unless the mystery panel's shock is running
    stop_button,          // lit while enabled; the shots game shows the start picture on it
};

struct FlashRow {
    const char* button;
    LitWhen when;
};
// clang-format off
constexpr std::array<FlashRow, flashed_buttons> flash_rows{{
    {"startbutton",    LitWhen::enabled_not_shocking},
    {"collect",        LitWhen::enabled},
    {"exchangebutton", LitWhen::enabled},
    {"stopfeature",    LitWhen::stop_button},
    {"shotbutton",     LitWhen::enabled},
    {"featurebutton",  LitWhen::enabled},
    {"cashbutton",     LitWhen::enabled},
}};
// clang-format on

} // namespace

FeatureButtonFlash::FeatureButtonFlash(Machine& m)
    : m_(m), b_(m.feature), butflash_(b_.timer("butflash")) {
    for (std::size_t i = 0; i < flash_rows.size(); ++i)
        buttons_[i] = &b_.element(flash_rows[i].button);
    m_.loop.set_handler(butflash_, [this] { tick(); });
}

void FeatureButtonFlash::tick() {
    // By butphase: 1 lights, 2 darkens; 0 (before the first tick of the program's run) only
    // counts.
    int& phase = b_.v.butphase;
    if (phase == 1) lit_phase();
    if (phase == 2) dark_phase();
    phase = phase >= 2 ? 1 : phase + 1;
}

bool FeatureButtonFlash::stop_shows_shot() const {
    return m_.state.current_feature == feature_name::shots && b_.v.shotstate == "stop";
}

void FeatureButtonFlash::lit_phase() {
    for (std::size_t i = 0; i < flash_rows.size(); ++i) {
        const FlashRow& row = flash_rows[i];
        Element& button = *buttons_[i];
        if (!button.enabled()) continue;
        if (row.when == LitWhen::enabled_not_shocking &&
            m_.state.current_feature == feature_name::electricshock)
            continue;
        if (row.when == LitWhen::stop_button && stop_shows_shot())
            button.show("fstartpiclight");
        else
            button.light();
    }
}

void FeatureButtonFlash::dark_phase() {
    for (std::size_t i = 0; i < flash_rows.size(); ++i) {
        const FlashRow& row = flash_rows[i];
        Element& button = *buttons_[i];
        if (row.when == LitWhen::stop_button && stop_shows_shot())
            button.show("fstartpicdark");
        else
            button.darken();
    }
}

} // namespace lodestone
