#include "mainboard/strip.hpp"

namespace lodestone {

// A window is named by the initials of its three symbols, above, on and below the line
// (c cherry, b bell or bar, p pound, s seven, m melon).
const std::array<Stop, 17> strip{{
    {"", "", 0},
    {"cbp", "bell", 0},   // 1
    {"bps", "pound", 0},  // 2
    {"psb", "bseven", 0}, // 3
    {"sbc", "bar", 1},    // 4
    {"bcm", "cherry", 3}, // 5
    {"cmp", "melon", 0},  // 6
    {"mps", "pound", 0},  // 7
    {"psc", "rseven", 0}, // 8: this red seven adds no steps
    {"scp", "cherry", 3}, // 9
    {"cpb", "pound", 0},  // 10
    {"pbs", "bar", 1},    // 11
    {"bsm", "bseven", 0}, // 12
    {"sms", "melon", 0},  // 13
    {"msp", "rseven", 2}, // 14
    {"spc", "pound", 0},  // 15
    {"pcb", "cherry", 0}, // 16: this cherry adds no steps
}};

bool same_kind(const std::string& a, const std::string& b) {
    const auto tail = [](const std::string& s) {
        return s.size() <= 3 ? s : s.substr(s.size() - 3);
    };
    return tail(a) == tail(b);
}

bool is_stop_window(const std::string& picture) {
    for (int p = 1; p <= 16; ++p)
        if (picture == strip[p].window) return true;
    return false;
}

bool is_reel_picture(const std::string& picture) {
    return is_stop_window(picture) || picture == "effect1" || picture == "effect2" ||
           picture == "effect3" || picture == "effect4";
}

} // namespace lodestone
