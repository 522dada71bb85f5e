// A board notes what changed since it was last drawn: each changed element once, where
// moved elements stood before, or the whole board when it was opened or shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/event_loop.hpp"
#include "core/surface.hpp"

namespace lodestone {
namespace {

// A 200 by 100 window just large enough for the four elements below.
const WindowDesign window{.name = "tiny", .caption = "Tiny", .width = 200, .height = 100};
// One element of each kind the change tracking handles: an image, a button with lit and dark
// pictures, an outline rectangle and an LED line.
const std::vector<ElementDesign> designs{
    {.name = "panel",
     .kind = ElementKind::image,
     .left = 0,
     .top = 50,
     .width = 200,
     .height = 50,
     .picture = "panel"},
    {.name = "lamp",
     .kind = ElementKind::button,
     .left = 10,
     .top = 60,
     .width = 20,
     .height = 20,
     .picture = "dark",
     .lit = "lit",
     .dark = "dark"},
    {.name = "frame",
     .kind = ElementKind::outline_rect,
     .left = 40,
     .top = 10,
     .width = 30,
     .height = 30},
    {.name = "line", .kind = ElementKind::led, .left = 0, .top = 0, .width = 200, .height = 10},
};

struct Tiny {
    EventLoop loop;
    Board board{window, designs, {}, loop};
    Tiny() {
        board.mark_open();
        // Taking the opening's whole-board change here lets each case start with nothing noted.
        board.take_changes();
    }
    Element& at(const char* name) { return board.element(name); }
};

// Element names in the order the changes noted them.
std::vector<std::string> names(const BoardChanges& changes) {
    std::vector<std::string> out;
    for (const Element* e : changes.elements)
        out.push_back(e->name());
    return out;
}

TEST(BoardChanges, EachChangeIsNotedOnceUntilTaken) {
    struct Case {
        const char* what;
        std::function<void(Tiny&)> change;
        bool whole;
        std::vector<std::string> elements;
        std::vector<Area> vacated;
    };
    const Case cases[] = {
        {"nothing", [](Tiny&) {}, false, {}, {}},
        {"a lamp lit", [](Tiny& t) { t.at("lamp").light(); }, false, {"lamp"}, {}},
        {"lit twice and darkened: once",
         [](Tiny& t) {
             // Lit twice and darkened again ends where it began, yet after the first change the
             // lamp stays noted, once.
             t.at("lamp").light();
             t.at("lamp").light();
             t.at("lamp").darken();
         },
         false,
         {"lamp"},
         {}},
        {"set to what it was", [](Tiny& t) { t.at("lamp").darken(); }, false, {}, {}},
        {"two elements, in order",
         [](Tiny& t) {
             // Elements are listed in the order of their first change.
             t.at("line").set_caption("HELLO");
             t.at("lamp").set_visible(false);
         },
         false,
         {"line", "lamp"},
         {}},
        {"a frame moved down: where it stood too",
         [](Tiny& t) { t.at("frame").set_top(20); },
         false,
         {"frame"},
         {{40, 10, 30, 30}}},
        {"the board opened again",
         [](Tiny& t) {
             // Reopening marks the whole board, which covers element changes before and after it,
             // so no list is kept.
             t.at("lamp").light();
             t.board.mark_open();
             t.at("frame").set_left(0);
         },
         true,
         {},
         {}},
        {"a new background", [](Tiny& t) { t.board.set_background("other"); }, true, {}, {}},
        {"moves nobody takes stay bounded",
         [](Tiny& t) {
             // A thousand untaken moves end as one whole-board change with no element list and no
             // vacated areas.
             for (int i = 0; i < 1000; ++i)
                 t.at("frame").set_top(i % 2 ? 10 : 20);
         },
         true,
         {},
         {}},
    };
    for (const Case& c : cases) {
        Tiny t;
        // The revision must move exactly when something was noted.
        const std::uint64_t before = t.board.revision();
        c.change(t);
        const BoardChanges changes = t.board.take_changes();
        EXPECT_EQ(changes.whole, c.whole) << c.what;
        EXPECT_EQ(names(changes), c.elements) << c.what;
        EXPECT_EQ(changes.vacated, c.vacated) << c.what;
        const bool changed = c.whole || !c.elements.empty();
        EXPECT_EQ(t.board.revision() != before, changed) << c.what;
        // Taken: the next look finds nothing, and a change after it is noted afresh.
        const BoardChanges again = t.board.take_changes();
        EXPECT_FALSE(again.whole || !again.elements.empty() || !again.vacated.empty()) << c.what;
        // Disabling the lamp after the take is noted afresh, as the only change.
        t.at("lamp").set_enabled(false);
        EXPECT_EQ(names(t.board.take_changes()), std::vector<std::string>{"lamp"}) << c.what;
    }
}

} // namespace
} // namespace lodestone
