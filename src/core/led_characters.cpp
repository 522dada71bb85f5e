/*
 * Builds the LED line's character set once, on first use, and filters UTF-8 text against it.
 * Single bytes are kept when the set holds them; of the longer sequences, only the two-byte pound
 * sign survives.
 */
#include "core/led_characters.hpp"

namespace lodestone {
namespace {

constexpr char32_t pound_sign = 0xA3;

std::u32string make_led_characters() {
    std::u32string all;
    for (char32_t c = 0x20; c < 0x7F; ++c)
        all += c;
    all += pound_sign;
    return all;
}

} // namespace

const std::u32string& led_characters() {
    static const std::u32string all = make_led_characters();
    return all;
}

bool led_can_show(char32_t c) {
    return led_characters().find(c) != std::u32string::npos;
}

std::string led_text(const std::string& utf8, int most) {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < utf8.size() && count < most;) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            if (led_can_show(byte)) {
                out += static_cast<char>(byte);
                ++count;
            }
            ++i;
            continue;
        }
        // A character of several bytes: the pound sign is the only one shown.
        std::size_t length = 1;
        // The lead byte and the continuation bytes after it (10xxxxxx) count as one character. A
        // stray continuation byte at i is taken together with any that follow it, and all are
        // dropped.
        while (i + length < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
            ++length;
        if (length == 2 && byte == 0xC2 && static_cast<unsigned char>(utf8[i + 1]) == 0xA3) {
            out += utf8.substr(i, 2);
            ++count;
        }
        i += length;
    }
    return out;
}

} // namespace lodestone
