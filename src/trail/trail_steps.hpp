// The number trail's two named steps, for everything that moves the trail or reads it.
#pragma once

namespace lodestone {

inline constexpr int bonus_step = 4;   // BONUS
inline constexpr int feature_step = 9; // FEATURE START: a trail here or above is full

} // namespace lodestone
