/*
 * Formats amounts to two decimals and lays out the LED money and win lines, measuring widths with
 * text_length so that the pound sign's two bytes count once.
 */
#include "core/money.hpp"

#include <cmath>
#include <cstdio>

namespace lodestone {

std::string format_fixed(float amount) {
    char text[64];
    // The exact value of the float, rounded once to hundredths.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(amount));
    std::string out = text;
    if (out == "-0.00") out = "0.00";
    return out;
}

std::string format_currency(float amount) {
    const std::string fixed = format_fixed(amount);
    if (!fixed.empty() && fixed[0] == '-') return "-\xC2\xA3" + fixed.substr(1);
    return "\xC2\xA3" + fixed;
}

int text_length(const std::string& utf8) {
    int count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

bool is_nothing(float amount) {
    return std::fabs(amount) < 0.005f;
}

long round_half_even(double value) {
    return std::lrint(value);
}

std::string money_line(float bank, float credits) {
    const std::string b = format_fixed(bank);
    const std::string c = format_fixed(credits);
    // Each amount takes its width plus one space: a bank of 12.40 and credits of 3.00 give 26 - 6
    // - 5 = 15 spaces, a 25-character line.
    const int gap = 26 - (text_length(b) + 1) - (text_length(c) + 1);
    return " " + b + std::string(gap > 0 ? gap : 0, ' ') + c;
}

std::string win_line(float bank, float win, float credits) {
    const std::string b = format_fixed(bank);
    const std::string w = format_fixed(win);
    const std::string c = format_fixed(credits);
    std::string line = " " + b;
    const long g1 =
        round_half_even((26 - (text_length(w) + text_length(b) + 1 + text_length(c) + 1)) / 2.0);
    line += std::string(g1 > 0 ? g1 : 0, ' ');
    line += w;
    const int g2 = (26 - text_length(line)) - (text_length(c) + 1);
    line += std::string(g2 > 0 ? g2 : 0, ' ');
    return line + c;
}

} // namespace lodestone
