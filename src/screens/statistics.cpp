#include "screens/statistics.hpp"

#include <cstdio>

#include "core/money.hpp"
#include "machine/accounts.hpp"
#include "machine/startup.hpp"
#include "screens/screens_layout.hpp"

namespace lodestone {
namespace {

constexpr float target_percent = 80.0f;

// The first five characters, cut without rounding.
std::string first_five(const std::string& text) {
    return text.substr(0, 5);
}

std::string amount(float value) {
    return " " + format_currency(value);
}

// The difference from the target: " 0" on target, " +3.333" above it, " -3.33" below it
// (the minus sign is one of the five characters).
std::string difference_text(float percent) {
    const float d = percent - target_percent;
    if (d == 0) return " 0";
    if (d > 0) return " +" + first_five(plain_number(d));
    return " " + first_five(plain_number(d));
}

} // namespace

std::string plain_number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    std::string out = text;
    // Very large and very small numbers keep the exponent, written with a capital E.
    if (const auto e = out.find('e'); e != std::string::npos) out[e] = 'E';
    return out;
}

Statistics::Statistics(Machine& m)
    : ScreenWindow(m, statistics_layout()), moneyin_(element("moneyin")),
      moneyout_(element("moneyout")), pcent_(element("pcent")), text1_(element("text1")),
      text2_(element("text2")), text3_(element("text3")), text6_(element("text6")),
      text5_(element("text5")), difference_(element("difference")), back_(element("Picture1")),
      reset_(element("Picture2")) {
    m_.loop.set_handler(timer("Timer2"), [this] { refresh(); });
    m_.loop.set_handler(timer("Timer1"), [this] { flash_buttons(); });
}

void Statistics::open() {
    load();
    show();
}

void Statistics::refresh() {
    m_.accounts->recompute_payout_guarded();
    const MachineState& s = m_.state;
    moneyin_.set_caption(amount(s.money_in));
    moneyout_.set_caption(amount(s.money_out));
    pcent_.set_caption(" " + first_five(plain_number(s.payout_percent)) + "%");
    text1_.set_caption(amount(s.last_win));
    text2_.set_caption(amount(s.hopper));
    text3_.set_caption(amount(s.cashbox));
    text6_.set_caption(amount(s.streak));
    text5_.set_caption(amount(s.drift));
    difference_.set_caption(difference_text(s.payout_percent));
}

// Both start dark and flash together.
void Statistics::flash_buttons() {
    for (Element* button : {&back_, &reset_}) {
        if (button->picture() == button->design().dark)
            button->light();
        else
            button->darken();
    }
}

void Statistics::press(Element& element) {
    if (&element == &back_)
        close();
    else if (&element == &reset_)
        m_.startup->reset_statistics_asked();
}

} // namespace lodestone
