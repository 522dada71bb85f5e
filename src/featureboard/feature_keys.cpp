#include "featureboard/feature_keys.hpp"

#include <array>
#include <initializer_list>

#include "featureboard/feature_board.hpp"
#include "featureboard/gamble.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// The key map: a key code, the buttons it presses in order, and whether each offered one
// acts (Space: start, then stop) or only the first offered (C: cash, else collect).
struct KeyRow {
    int code;
    std::initializer_list<const char*> buttons;
    bool all;
};
// clang-format off
const std::array<KeyRow, 7> key_map{{
    {32, {"startbutton", "stopfeature"}, true},  // Space: throw, then the stop press
    {67, {"cashbutton", "collect"},      false}, // C: take the cash ladder, else collect
    {69, {"exchangebutton"},             false}, // E: exchange
    {70, {"featurebutton"},              false}, // F: take the feature ladder
    {72, {"hibutton"},                   false}, // H: Hi
    {76, {"lobutton"},                   false}, // L: Lo
    {83, {"shotbutton"},                 false}, // S: take the shots ladder
}};
// clang-format on

} // namespace

FeatureKeys::FeatureKeys(Machine& m) : m_(m) {
    for (const KeyRow& row : key_map) {
        Key k{row.code, {}, row.all};
        for (const char* name : row.buttons)
            k.buttons.push_back(&m.feature.element(name));
        keys_.push_back(std::move(k));
    }
    FeatureBoard& b = m.feature;
    on_press(b.hibutton, [this] { m_.gamble->hi_press(); });
    on_press(b.lobutton, [this] { m_.gamble->lo_press(); });
    on_press(b.collect, [this] { m_.gamble->collect_press(); });
    on_press(b.exchangebutton, [this] { m_.gamble->exchange_press(); });
}

void FeatureKeys::on_press(Element& button, std::function<void()> action) {
    actions_.push_back({&button, std::move(action)});
}

void FeatureKeys::press(Element& element) {
    for (const Action& a : actions_)
        if (a.button == &element) {
            a.action();
            return;
        }
}

bool FeatureKeys::press_if_offered(Element& button) {
    if (!button.enabled() || !button.visible()) return false;
    press(button);
    return true;
}

void FeatureKeys::key(int code) {
    for (const Key& k : keys_) {
        if (k.code != code) continue;
        for (Element* button : k.buttons)
            if (press_if_offered(*button) && !k.all) return;
        return;
    }
}

} // namespace lodestone
