#include "machine/machine.hpp"

#include <array>

#include "machine/accounts.hpp"
#include "core/layouts.hpp"
#include "machine/menus.hpp"
#include "core/money.hpp"
#include "machine/startup.hpp"
#include "machine/state_files.hpp"
#include "mainboard/attract.hpp"
#include "mainboard/holds.hpp"
#include "mainboard/main_input.hpp"
#include "mainboard/play_cycle.hpp"
#include "mainboard/reels.hpp"
#include "screens/info_screens.hpp"
#include "trail/feature_start.hpp"
#include "trail/nudges.hpp"
#include "trail/number_trail.hpp"
#include "mainboard/stop_button.hpp"

namespace lodestone {

namespace {

// The LED colours by the option: red, purple, pink, blue, yellow, green.
constexpr std::array<Colour, 7> led_colours{0,        0xFF,   0xFF80FF, 0x8080FF,
                                            0xFFFF00, 0xFFFF, 0x80FF80};

} // namespace

Colour led_colour_value(int led_colour) {
    return (led_colour >= 1 && led_colour <= 6) ? led_colours[led_colour] : 0;
}

Machine::Machine(Platform& p, RandomSource& r, std::filesystem::path folder,
                 std::filesystem::path data)
    : platform(p), random(r), program_folder(std::move(folder)),
      data_folder(data.empty() ? program_folder : std::move(data)),
      splash_board(splash_layout().window, splash_layout().elements, splash_layout().timers, loop) {
    accounts = std::make_unique<Accounts>(*this);
    reels = std::make_unique<Reels>(*this);
    play = std::make_unique<PlayCycle>(*this);
    holds = std::make_unique<Holds>(*this);
    attract = std::make_unique<Attract>(*this);
    trail = std::make_unique<NumberTrail>(*this);
    nudges = std::make_unique<Nudges>(*this);
    feature = std::make_unique<FeatureStart>(*this);
    stopper = std::make_unique<Stopper>(*this);
    startup = std::make_unique<Startup>(*this);
    menus = std::make_unique<Menus>(*this);
    files = std::make_unique<StateFiles>(*this);
    splash = std::make_unique<Splash>(*this);
    main_input = std::make_unique<MainInput>(*this);
    set_input(main.surface, main_input.get());
    register_names();
    screen_boards = std::make_unique<Screens>(*this);
}

Machine::~Machine() = default;

void Machine::register_names() {
    Registry& r = registry;
    MachineState& s = state;
    r.add("bank", bind_float(s.bank));
    r.add("credits", bind_float(main.v.credits));
    r.add("win_amount", bind_float(s.win_amount));
    r.add("last_win", bind_float(s.last_win));
    r.add("money_in", bind_float(s.money_in));
    r.add("money_out", bind_float(s.money_out));
    r.add("payout_percent", bind_float(s.payout_percent));
    r.add("hopper", bind_float(s.hopper));
    r.add("cashbox", bind_float(s.cashbox));
    r.add("drift", bind_float(s.drift));
    r.add("streak", bind_float(s.streak));
    r.add("pot_c", bind_float(s.pot_c));
    r.add("saved_value9", bind_float(s.saved_value9));
    r.add("final_score", bind_float(s.final_score));
    r.add("reel_speed", bind_int(s.reel_speed));
    r.add("sound", bind_text(s.sound));
    r.add("flashing_logo", bind_text(s.flashing_logo));
    r.add("led_colour", bind_int(s.led_colour));
    r.add("current_feature", bind_text(s.current_feature));
    r.add("closing", bind_int(s.closing));
    r.add("version_text", bind_text(s.version_text));
    r.add("music_path", bind_text(s.music_path));
    r.add("board_mode", bind_text(s.board_mode));
    r.add("winstreak_total", bind_float(s.winstreak_total));
    for (int i = 1; i <= 3; ++i) {
        r.add("reel_position(" + std::to_string(i) + ")", bind_int(s.reel_position[i]));
        r.add("reel_symbol(" + std::to_string(i) + ")", bind_text(s.reel_symbol[i]));
    }
    for (int i = 0; i < static_cast<int>(s.counters.size()); ++i)
        r.add("counters(" + std::to_string(i) + ")", bind_int(s.counters[i]));
    for (int i = 1; i <= 10; ++i) {
        r.add("hiscore_value(" + std::to_string(i) + ")", bind_int(s.hiscore_value[i]));
        r.add("hiscore_name(" + std::to_string(i) + ")", bind_text(s.hiscore_name[i]));
    }
    main.register_names(r);
    r.add_board(splash_board);
}

void Machine::play_sound(const std::string& file) {
    if (state.sound == "on") platform.play_sound(file);
}

void Machine::show_money_line() {
    led(money_line(state.bank, main.v.credits));
}

void Machine::show_win_line() {
    led(win_line(state.bank, state.win_amount, main.v.credits));
}

void Machine::apply_led_colour() {
    if (const Colour c = led_colour_value(state.led_colour); c != 0) main.displayline.set_colour(c);
}

Answer Machine::ask(const std::string& title, const std::string& text, Icon icon, Buttons buttons) {
    return platform.message_box(title, text, icon, buttons);
}

void Machine::open_window(Board& board) {
    board.mark_open();
    platform.window_changed(board, WindowEvent::opened);
}

void Machine::show_window(Board& board) {
    if (!board.open()) open_window(board);
    board.mark_shown(true);
    platform.window_changed(board, WindowEvent::shown);
}

void Machine::hide_window(Board& board) {
    board.mark_shown(false);
    platform.window_changed(board, WindowEvent::hidden);
}

void Machine::close_window(Board& board) {
    if (!board.open()) return;
    board.mark_closed();
    platform.window_changed(board, WindowEvent::closed);
}

void Machine::end_program() {
    if (ended_) return;
    ended_ = true;
    // Nothing more ticks once the program has ended.
    for (std::size_t i = 0; i < loop.timer_count(); ++i)
        loop.stop(loop.timer_at(i));
    platform.program_ended();
}

BoardInput* Machine::input_of(Board& board) {
    const auto it = inputs_.find(&board);
    return it == inputs_.end() ? nullptr : it->second;
}

void Machine::set_focus(Board& board, Element* element) {
    focus_[&board] = element;
    board.touch();
}

Element* Machine::focus(const Board& board) const {
    const auto it = focus_.find(&board);
    return it == focus_.end() ? nullptr : it->second;
}

void Machine::launch() {
    loop.run_event([this] { splash->open(); });
}

void Machine::deliver(Board& board, const std::function<void(BoardInput&)>& event) {
    // An ended program and a closed window take no input, like the screen.
    if (ended_ || !board.open()) return;
    if (BoardInput* in = input_of(board)) loop.run_event([&] { event(*in); });
}

void Machine::press(Board& board, Element& element) {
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
    if (ended_ || !board.open()) return;
    element.set_caption(text);
    deliver(board, [&](BoardInput& in) { in.text_changed(element); });
}

bool Machine::choose_menu(const std::string& path) {
    if (ended_) return menus->find(path) != nullptr;
    return menus->choose(path);
}

} // namespace lodestone
