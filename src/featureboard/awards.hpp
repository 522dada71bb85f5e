// The three ladder awards: the player takes the cash ladder's value, the feature ladder's
// game or the shots game with the shots ladder's count.
#pragma once

namespace lodestone {

class Machine;
class FeatureBoard;

class Awards {
  public:
    explicit Awards(Machine& m);

    // Presses on cashbutton, featurebutton and shotbutton.
    void cash_press();
    void feature_press();
    void shot_press();

    // The awards themselves; pick a prize calls them too.
    void award_cash();    // pays the cash value of cashrung (the Jackpot rung pays 15)
    void award_feature(); // starts the game of featurerung
    void award_shots();   // starts the shots game

    // What taking a feature ladder rung does.
    enum class Launch {
        game,        // a game of its own, started by its launch timer
        money_belt,  // the money belt, played on the board's LED line
        super_money, // the super money belt
        jackpot,     // the Jackpot rung
    };
    struct FeaturePrize {
        int rung;
        const char* prize;
        const char* launch_timer; // the game's launch (games only)
        Launch launch;
    };

  private:
    void pay_cash_ladder();

    Machine& m_;
    FeatureBoard& b_;
};

} // namespace lodestone
