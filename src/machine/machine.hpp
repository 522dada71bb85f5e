// The machine: one object that owns the machine-wide state, every board, the event loop
// and the services, and that takes the player's input. Each subject of the machine is a
// small object of its own, reached from here by its name.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/board_input.hpp"
#include "core/board_module.hpp"
#include "core/event_loop.hpp"
#include "core/platform.hpp"
#include "core/random.hpp"
#include "core/registry.hpp"
#include "core/surface.hpp"
#include "machine/machine_state.hpp"

namespace lodestone {

// Each subject is known here by name only: its header is included by the files that use it,
// so changing one subject rebuilds that subject's users and not the whole machine.
class MainBoard;
class FeatureBoard;
class Ladders;
class Dice;
class Gamble;
class ExitSequence;
class FeatureOpening;
class FeatureKeys;
class JackpotChase;
class FeatureButtonFlash;
class ExtraLife;
class ThinIceFlasher;
class Awards;
class MoneyBelt;
class FastCash;
class Shots;
class FeatureLaunch;
class Walk;
class StopFeature;
class SkillStop;
class RandomStop;
class PickAPrize;
class MysteryPanel;
class Accounts;
class Reels;
class PlayCycle;
class Holds;
class Attract;
class NumberTrail;
class Bonus;
class Nudges;
class FeatureStart;
class RollEm;
class ReelSkill;
class RepeatChance;
class StopButton;
class FeatureSpin;
class LuckySevens;
class WinStreak;
class PickAWin;
class WinSpins;
class TrailSkill;
class TrailSelector;
class TrailClimber;
class TrailStopper;
class NumberRunner;
class Startup;
class Menus;
class StateFiles;
class Splash;
class InfoScreens;

class Machine {
  public:
    // The program's folder holds its sounds; game.dat and hscore.dat live in data_folder
    // (the program's folder too, unless that one cannot be written).
    Machine(Platform& platform, RandomSource& random, std::filesystem::path program_folder,
            std::filesystem::path data_folder = {});
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    Platform& platform;
    RandomSource& random;
    const std::filesystem::path program_folder;
    const std::filesystem::path data_folder;
    EventLoop loop;
    Registry registry{loop};
    MachineState state;

  private:
    BoardInputs inputs_;
    std::unique_ptr<MainBoard> main_board_;
    std::unique_ptr<FeatureBoard> feature_board_;

  public:
    // Boards.
    MainBoard& main;
    FeatureBoard& feature; // closed until the main board opens it

    // Subjects.
    std::unique_ptr<Accounts> accounts;
    std::unique_ptr<Reels> reels;
    std::unique_ptr<PlayCycle> play;
    std::unique_ptr<Holds> holds;
    std::unique_ptr<Attract> attract;
    std::unique_ptr<NumberTrail> number_trail;
    std::unique_ptr<Bonus> bonus;
    std::unique_ptr<Nudges> nudges;
    std::unique_ptr<FeatureStart> feature_start;
    std::unique_ptr<RollEm> roll_em;
    std::unique_ptr<ReelSkill> reel_skill;
    std::unique_ptr<RepeatChance> repeat_chance;
    std::unique_ptr<StopButton> stop_button;
    // The feature spins on the main board's reels.
    std::unique_ptr<FeatureSpin> feature_spin;
    std::unique_ptr<LuckySevens> lucky_sevens;
    std::unique_ptr<WinStreak> win_streak;
    std::unique_ptr<PickAWin> pick_a_win;
    std::unique_ptr<WinSpins> win_spins;
    // The trail games.
    std::unique_ptr<TrailSkill> trail_skill;
    std::unique_ptr<TrailSelector> trail_selector;
    std::unique_ptr<TrailClimber> trail_climber;
    std::unique_ptr<TrailStopper> trail_stopper;
    std::unique_ptr<NumberRunner> number_runner;
    std::unique_ptr<Ladders> ladders;
    // The feature board's gamble and its way out.
    std::unique_ptr<Dice> dice;
    std::unique_ptr<Gamble> gamble;
    std::unique_ptr<ExitSequence> exit;
    std::unique_ptr<FeatureOpening> feature_opening;
    std::unique_ptr<FeatureKeys> feature_keys;
    // The feature board's lights, rescue and awards.
    std::unique_ptr<JackpotChase> jackpot_chase;
    std::unique_ptr<FeatureButtonFlash> feature_button_flash;
    std::unique_ptr<ExtraLife> extra_life;
    std::unique_ptr<ThinIceFlasher> thin_ice_flasher;
    std::unique_ptr<FeatureLaunch> feature_launch;
    std::unique_ptr<Awards> awards;
    // The board game: the walk round the squares and the stop button's dispatcher.
    std::unique_ptr<Walk> walk;
    std::unique_ptr<StopFeature> stop_feature;
    // The feature board's stop games: skill stop, random stop, pick a prize, the mystery
    // panel.
    std::unique_ptr<SkillStop> skill_stop;
    std::unique_ptr<RandomStop> random_stop;
    std::unique_ptr<PickAPrize> pick_a_prize;
    std::unique_ptr<MysteryPanel> mystery_panel;
    // The feature board's own games: the money belts, fast cash and shots.
    std::unique_ptr<MoneyBelt> money_belt;
    std::unique_ptr<FastCash> fast_cash;
    std::unique_ptr<Shots> shots;
    std::unique_ptr<Startup> startup;
    std::unique_ptr<Menus> menus;
    std::unique_ptr<StateFiles> files;
    std::unique_ptr<Splash> splash;
    std::unique_ptr<BoardInput> main_input;
    // The information windows: high scores, name entry, statistics, guides, about.
    std::unique_ptr<InfoScreens> info_screens;

    // What a board module needs from the machine.
    BoardHost board_host() { return {loop, registry, inputs_}; }

    // --- Services the rules use ---
    // Plays x.wav when the sound option is "on".
    void play_sound(const std::string& file);
    // Int(r * n) + 1 from the machine's random source.
    int draw(int n) { return draw_1_to(random, n); }
    // A draw from 1 to n other than last, drawn again at most `redraws` times.
    int draw_unlike(int n, int last, int redraws) {
        return lodestone::draw_unlike(random, n, last, redraws);
    }
    void led(const std::string& text);
    void show_money_line();
    void show_win_line();
    void apply_led_colour();
    Answer ask(const std::string& title, const std::string& text, Icon icon, Buttons buttons);
    void open_url(const std::string& url) { platform.open_url(url); }

    // Windows.
    void open_window(Board& board); // load: the design state comes back
    void show_window(Board& board); // shown (and active)
    void hide_window(Board& board);
    void close_window(Board& board); // unload: its timers stop
    void end_program();
    bool ended() const { return ended_; }

    // --- The player's input, each one event ---
    void launch(); // the splash, then the main board
    void press(Board& board, Element& element);
    void key(Board& board, int code);
    void activate(Board& board);
    void deactivate(Board& board);
    void close_request(Board& board);
    void type(Board& board, Element& element, const std::string& text);
    bool choose_menu(const std::string& path); // false when no such entry

    // The input handlers of a board.
    void set_input(Board& board, BoardInput* input) { inputs_.set(board, input); }

    // The element of a window that takes the typing (a text box); nullptr while the
    // window itself has the keyboard. The desktop layer moves its keyboard focus there.
    void set_focus(Board& board, Element* element);
    Element* focus(const Board& board) const;

  private:
    // Runs one piece of input on a board's handlers as an event of the machine.
    void deliver(Board& board, const std::function<void(BoardInput&)>& event);

    std::map<const Board*, Element*> focus_;
    bool ended_ = false;
};

// LED colours by the option `led_colour` 1..6; 0 for any other value.
Colour led_colour_value(int led_colour);

} // namespace lodestone
