// The words the machine writes for its two-way settings and flags. Code names them through
// these constants, so a misspelt word is a compile error rather than a flag that never
// matches.
#pragma once

namespace lodestone {

namespace word {
inline constexpr const char* yes = "yes";
inline constexpr const char* no = "no";
inline constexpr const char* on = "on";
inline constexpr const char* off = "off";
inline constexpr const char* true_ = "true";
inline constexpr const char* false_ = "false";
} // namespace word

// How a variable held as bool is written: the word for true, then the word for false.
struct FlagWords {
    const char* yes;
    const char* no;
};
inline constexpr FlagWords yes_no{word::yes, word::no};
inline constexpr FlagWords true_false{word::true_, word::false_};

} // namespace lodestone
