// The characters the LED line can show: the printable ASCII characters and the pound sign.
// The desktop's LED font draws each of them; text meant for the LED line keeps to them.
#pragma once

#include <string>

namespace lodestone {

// Every character the LED line shows, in order.
const std::u32string& led_characters();
bool led_can_show(char32_t c);

// The first `most` characters of a UTF-8 text that the LED line can show, in UTF-8; every
// other character (a control character, an accented letter, a broken byte) is left out.
std::string led_text(const std::string& utf8, int most);

} // namespace lodestone
