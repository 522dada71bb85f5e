/*
 * Builds the machine: it makes the two boards, then every game and helper, each handed this
 * Machine so they reach one another through its members. It also holds the services they share:
 * the LED line, sounds gated by the sound option, window changes reported to the platform,
 * per-board focus and menu choices. Input reaches a board's BoardInput only through deliver, which
 * drops it once the program has ended or the window is closed. Otherwise it runs the input as an
 * event on the loop.
 */
#include "machine/machine.hpp"

#include <array>

#include "core/money.hpp"
#include "featureboard/awards.hpp"
#include "featureboard/dice.hpp"
#include "featureboard/exit_sequence.hpp"
#include "featureboard/extra_life.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/feature_button_flash.hpp"
#include "featureboard/feature_keys.hpp"
#include "featureboard/feature_launch.hpp"
#include "featureboard/feature_opening.hpp"
#include "featureboard/gamble.hpp"
#include "featureboard/jackpot_chase.hpp"
#include "featureboard/ladders.hpp"
#include "featureboard/stop_feature.hpp"
#include "featureboard/thin_ice_flasher.hpp"
#include "featureboard/walk.hpp"
#include "games/fast_cash.hpp"
#include "games/feature_spin.hpp"
#include "games/lucky_sevens.hpp"
#include "games/money_belt.hpp"
#include "games/mystery_panel.hpp"
#include "games/pick_a_prize.hpp"
#include "games/pick_a_win.hpp"
#include "games/random_stop.hpp"
#include "games/shots.hpp"
#include "games/skill_stop.hpp"
#include "games/win_spins.hpp"
#include "games/win_streak.hpp"
#include "machine/accounts.hpp"
#include "machine/menus.hpp"
#include "machine/splash.hpp"
#include "machine/startup.hpp"
#include "machine/state_files.hpp"
#include "mainboard/attract.hpp"
#include "mainboard/holds.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/main_input.hpp"
#include "mainboard/play_cycle.hpp"
#include "mainboard/reels.hpp"
#include "mainboard/stop_button.hpp"
#include "screens/info_screens.hpp"
#include "trail/bonus.hpp"
#include "trail/feature_start.hpp"
#include "trail/nudges.hpp"
#include "trail/number_runner.hpp"
#include "trail/number_trail.hpp"
#include "trail/reel_skill.hpp"
#include "trail/repeat_chance.hpp"
#include "trail/roll_em.hpp"
#include "trail/trail_climber.hpp"
#include "trail/trail_selector.hpp"
#include "trail/trail_skill.hpp"
#include "trail/trail_stopper.hpp"

namespace lodestone {

namespace {

// The LED colours by the option: red, purple, pink, blue, yellow, green.
constexpr std::array<Colour, 7> led_colours{0,        0xFF,   0xFF80FF, 0x8080FF,
                                            0xFFFF00, 0xFFFF, 0x80FF80};

} // namespace

// Options 1 to 6 index the table, so option 3 gives 0x8080FF. Index 0 is never used, and any
// option outside 1 to 6 gives 0, which apply_led_colour takes as "leave the colour alone".
Colour led_colour_value(int led_colour) {
    return (led_colour >= 1 && led_colour <= 6) ? led_colours[led_colour] : 0;
}

// An empty data path makes the data folder the program folder.
Machine::Machine(Platform& p, RandomSource& r, std::filesystem::path folder,
                 std::filesystem::path data)
    : platform(p), random(r), program_folder(std::move(folder)),
      data_folder(data.empty() ? program_folder : std::move(data)),
      main_board_(std::make_unique<MainBoard>(board_host())),
      feature_board_(std::make_unique<FeatureBoard>(board_host())), main(*main_board_),
      feature(*feature_board_) {
    register_fields(registry, state);
    // Every part is built after the boards, which the initialiser list has already made, because
    // constructors such as SkillStop's and WinSpins' fetch board timers and set loop handlers.
    // Calls from one part into another, such as the win spins' calls into feature_spin, sit inside
    // timer handlers and are not made while parts are built.
    splash = std::make_unique<Splash>(*this);
    accounts = std::make_unique<Accounts>(*this);
    reels = std::make_unique<Reels>(*this);
    play = std::make_unique<PlayCycle>(*this);
    holds = std::make_unique<Holds>(*this);
    attract = std::make_unique<Attract>(*this);
    number_trail = std::make_unique<NumberTrail>(*this);
    bonus = std::make_unique<Bonus>(*this);
    nudges = std::make_unique<Nudges>(*this);
    feature_start = std::make_unique<FeatureStart>(*this);
    roll_em = std::make_unique<RollEm>(*this);
    reel_skill = std::make_unique<ReelSkill>(*this);
    repeat_chance = std::make_unique<RepeatChance>(*this);
    trail_skill = std::make_unique<TrailSkill>(*this);
    trail_selector = std::make_unique<TrailSelector>(*this);
    trail_climber = std::make_unique<TrailClimber>(*this);
    trail_stopper = std::make_unique<TrailStopper>(*this);
    number_runner = std::make_unique<NumberRunner>(*this);
    stop_button = std::make_unique<StopButton>(*this);
    feature_spin = std::make_unique<FeatureSpin>(*this);
    lucky_sevens = std::make_unique<LuckySevens>(*this);
    win_streak = std::make_unique<WinStreak>(*this);
    pick_a_win = std::make_unique<PickAWin>(*this);
    win_spins = std::make_unique<WinSpins>(*this);
    ladders = std::make_unique<Ladders>(*this);
    dice = std::make_unique<Dice>(*this);
    gamble = std::make_unique<Gamble>(*this);
    exit = std::make_unique<ExitSequence>(*this);
    feature_opening = std::make_unique<FeatureOpening>(*this);
    feature_keys = std::make_unique<FeatureKeys>(*this);
    jackpot_chase = std::make_unique<JackpotChase>(*this);
    feature_button_flash = std::make_unique<FeatureButtonFlash>(*this);
    extra_life = std::make_unique<ExtraLife>(*this);
    thin_ice_flasher = std::make_unique<ThinIceFlasher>(*this);
    feature_launch = std::make_unique<FeatureLaunch>(*this);
    awards = std::make_unique<Awards>(*this);
    walk = std::make_unique<Walk>(*this);
    skill_stop = std::make_unique<SkillStop>(*this);
    random_stop = std::make_unique<RandomStop>(*this);
    pick_a_prize = std::make_unique<PickAPrize>(*this);
    mystery_panel = std::make_unique<MysteryPanel>(*this);
    stop_feature = std::make_unique<StopFeature>(*this);
    money_belt = std::make_unique<MoneyBelt>(*this);
    fast_cash = std::make_unique<FastCash>(*this);
    shots = std::make_unique<Shots>(*this);
    startup = std::make_unique<Startup>(*this);
    menus = std::make_unique<Menus>(*this);
    files = std::make_unique<StateFiles>(*this);
    main_input = std::make_unique<MainInput>(*this);
    set_input(main.surface, main_input.get());
    info_screens = std::make_unique<InfoScreens>(*this);
}

Machine::~Machine() = default;

void Machine::led(const std::string& text) {
    main.displayline.set_caption(text);
}

void Machine::play_sound(const std::string& file) {
    if (state.sound == word::on) platform.play_sound(file);
}

// The money line shows bank and credits; the win line also shows the win still to be paid.
void Machine::show_money_line() {
    led(money_line(state.bank, main.v.credits));
}

void Machine::show_win_line() {
    led(win_line(state.bank, state.win_amount, main.v.credits));
}

void Machine::apply_led_colour() {
    // 0 stands for no colour, so the LED keeps the colour it already has.
    if (const Colour c = led_colour_value(state.led_colour); c != 0) main.displayline.set_colour(c);
}

Answer Machine::ask(const std::string& title, const std::string& text, Icon icon, Buttons buttons) {
    return platform.message_box(title, text, icon, buttons);
}

void Machine::open_window(Board& board) {
    board.mark_open();
    platform.window_changed(board, WindowEvent::opened);
}

// A window that was never opened is opened first, so the platform hears "opened" before "shown".
void Machine::show_window(Board& board) {
    if (!board.open()) open_window(board);
    board.mark_shown(true);
    platform.window_changed(board, WindowEvent::shown);
}

void Machine::hide_window(Board& board) {
    board.mark_shown(false);
    platform.window_changed(board, WindowEvent::hidden);
}

// Closing a window that isn't open does nothing, so the platform is told of each close once.
void Machine::close_window(Board& board) {
    if (!board.open()) return;
    board.mark_closed();
    platform.window_changed(board, WindowEvent::closed);
}

void Machine::end_program() {
    // A second call does nothing, so the timers are stopped and program_ended reaches the platform
    // only once.
    if (ended_) return;
    ended_ = true;
    // Nothing more ticks once the program has ended.
    for (std::size_t i = 0; i < loop.timer_count(); ++i)
        loop.stop(loop.timer_at(i));
    platform.program_ended();
}

void Machine::set_focus(Board& board, Element* element) {
    focus_[&board] = element;
    board.touch();
}

// A board with no focus recorded gives nullptr.
Element* Machine::focus(const Board& board) const {
    const auto it = focus_.find(&board);
    return it == focus_.end() ? nullptr : it->second;
}

void Machine::launch() {
    // The splash is opened inside a loop event, as input is, not directly from this call.
    loop.run_event([this] { splash->open(); });
}

void Machine::deliver(Board& board, const std::function<void(BoardInput&)>& event) {
    // An ended program and a closed window take no input, like the screen.
    if (ended_ || !board.open()) return;
    // A board with no BoardInput registered drops the event too.
    if (BoardInput* in = inputs_.of(board)) loop.run_event([&] { event(*in); });
}

void Machine::press(Board& board, Element& element) {
    // A press on a disabled or hidden element is dropped before delivery, as the screen would
    // ignore it.
    if (!element.enabled() || !element.visible()) return;
    deliver(board, [&](BoardInput& in) { in.press(element); });
}

void Machine::key(Board& board, int code) {
    deliver(board, [code](BoardInput& in) { in.key(code); });
}

void Machine::activate(Board& board) {
    deliver(board, [](BoardInput& in) { in.activated(); });
}

void Machine::deactivate(Board& board) {
    deliver(board, [](BoardInput& in) { in.deactivated(); });
}

void Machine::close_request(Board& board) {
    deliver(board, [](BoardInput& in) { in.close_request(); });
}

void Machine::type(Board& board, Element& element, const std::string& text) {
    // A display-only box takes no typing, as on screen.
    if (ended_ || !board.open() || element.design().locked) return;
    // The caption changes before text_changed is delivered, so the handler reads the new text. The
    // caption changes even if deliver then finds no BoardInput for the board.
    element.set_caption(text);
    deliver(board, [&](BoardInput& in) { in.text_changed(element); });
}

bool Machine::choose_menu(const std::string& path) {
    // After the end, a menu path is only looked up, never chosen; the result just says whether it
    // exists.
    if (ended_) return menus->find(path) != nullptr;
    return menus->choose(path);
}

} // namespace lodestone
