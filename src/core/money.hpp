// How the machine writes money: the "fixed" and "currency" formats and the two LED
// layouts, the money line (bank left, credits right) and the win line (win in the middle).
#pragma once

#include <string>

namespace lodestone {

// At least one digit before the point, exactly two after, rounded; a minus sign when
// negative (0.00, 12.40, -0.60). An amount that rounds to nothing shows as 0.00.
std::string format_fixed(float amount);
// The fixed format with the pound sign: £1.20, -£0.60.
std::string format_currency(float amount);

// One space, the bank, spaces to fill 25 characters, the credits.
std::string money_line(float bank, float credits);
// One space, the bank, the win centred in the gap, the credits at the right.
std::string win_line(float bank, float win, float credits);

// The length of a text as the LED line counts it: characters, not bytes (the pound sign
// is one character).
int text_length(const std::string& utf8);

// Whether an amount is nothing to the machine: less than half a penny either side of 0.
// Float steps of 20p leave residues where the sum is really 0 (a £1.60 win counted out
// leaves -2.98e-08; £2.00 banked and moved to the credits leaves 2.4e-07 in the bank).
bool is_nothing(float amount);

// Rounds to the nearest whole number, halves to the even neighbour (5.5 -> 6, 6.5 -> 6).
long round_half_even(double value);

} // namespace lodestone
