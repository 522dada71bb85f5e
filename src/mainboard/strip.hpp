// The reel strip: sixteen stops, the same on all three reels.
#pragma once

#include <array>
#include <string>

namespace lodestone {

struct Stop {
    const char* window; // the picture of the three visible symbols
    const char* symbol; // the symbol on the win line
    int trail_steps;    // steps the symbol adds to the number trail
};

// Stops 1..16 (index 0 unused).
extern const std::array<Stop, 17> strip;

inline bool valid_stop(int p) {
    return p >= 1 && p <= 16;
}

// Two symbols are of the same kind when their last three letters agree, which makes the
// blue and the red seven alike.
bool same_kind(const std::string& a, const std::string& b);

// A window of one of the sixteen stops (not a blur picture).
bool is_stop_window(const std::string& picture);
// Every reel window and blur picture a reel may show.
bool is_reel_picture(const std::string& picture);

} // namespace lodestone
