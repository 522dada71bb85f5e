#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "featureboard/feature_board.hpp"
#include "machine/splash.hpp"
#include "mainboard/main_board.hpp"
#include "screens/screens_layout.hpp"

namespace lodestone {
namespace {

// Every window the machine draws, by the name a failure prints.
struct Window {
    const char* name;
    const Layout& (*layout)();
};
const Window windows[] = {
    {"main", main_layout},
    {"feature", feature_layout}, // closed until the main board opens it
    {"software", splash_layout},
    {"Highscore", highscore_layout},
    {"Entername", entername_layout},
    {"statistics", statistics_layout},
    {"reelguide", reelguide_layout},
    {"wintable", wintable_layout},
    {"keyboard", keyboard_layout},
    {"About", about_layout},
};

// The names of the pictures the art generator draws.
std::set<std::string> image_library() {
    std::ifstream in(LODESTONE_IMAGE_LIST);
    std::set<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name;
        if (words >> name) names.insert(name);
    }
    return names;
}

// A picture wider than its window is clipped at the frame (the title banners are): an
// element may reach past the outer size by at most this much.
constexpr int frame_slack = 10;

TEST(Layouts, EveryWindowHoldsTogether) {
    const std::set<std::string> library = image_library();
    ASSERT_GT(library.size(), 100u) << "cannot read " << LODESTONE_IMAGE_LIST;
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        const Layout& l = w.layout();
        EXPECT_EQ(lower(l.window.name), lower(w.name));
        if (*l.window.background) {
            EXPECT_TRUE(library.count(l.window.background)) << l.window.background;
        }

        std::set<std::string> names; // elements and timers share one name space
        for (const ElementDesign& e : l.elements) {
            SCOPED_TRACE(e.name);
            EXPECT_TRUE(names.insert(lower(e.name)).second) << "named twice";
            if (*e.picture) {
                EXPECT_TRUE(library.count(e.picture)) << e.picture;
            }
            if (e.kind == ElementKind::button) {
                EXPECT_TRUE(library.count(e.lit)) << "lit image \"" << e.lit << "\"";
                EXPECT_TRUE(library.count(e.dark)) << "dark image \"" << e.dark << "\"";
            }
            EXPECT_GE(e.left, 0);
            EXPECT_GE(e.top, 0);
            EXPECT_GT(e.width, 0);
            EXPECT_GT(e.height, 0);
            EXPECT_LE(e.left + e.width, l.window.width + frame_slack);
            EXPECT_LE(e.top + e.height, l.window.height + frame_slack);
        }
        for (const TimerDesign& t : l.timers) {
            EXPECT_TRUE(names.insert(lower(t.name)).second) << t.name << " named twice";
            EXPECT_GE(t.interval_ms, 0) << t.name;
        }
    }
}

} // namespace
} // namespace lodestone
