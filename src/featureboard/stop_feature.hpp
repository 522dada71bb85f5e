// The feature board's stop button, serving every game the board runs. The game in play is
// named by `current_feature`; each game is one case of an ordered table. The first cases
// are the games that take the press on their own; when none of them is in play, the
// chained cases are tried in turn, each on the value the case before it left, so one
// press can tell a fate and then act on what the fate started.
#pragma once

#include <vector>

namespace lodestone {

class Machine;

struct StopFeatureCase {
    const char* game;                  // what the case serves, for reading the table
    const char* named;                 // the current_feature value it serves
    const char* also_named;            // a second one, or nullptr
    bool chained = false;              // tried in turn after the own-press cases
    void (*press)(Machine&) = nullptr; // what a press does
};

// The machine's cases, in the order they are tried.
const std::vector<StopFeatureCase>& stop_feature_cases();

class StopFeature {
  public:
    explicit StopFeature(Machine& m,
                         const std::vector<StopFeatureCase>& cases = stop_feature_cases());
    // The press on stopfeature: the select sound, then the cases. False when none served.
    bool press();

  private:
    bool serves(const StopFeatureCase& row) const;

    Machine& m_;
    const std::vector<StopFeatureCase>& cases_;
};

} // namespace lodestone
