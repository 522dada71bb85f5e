#include "screens/about.hpp"

#include <string>

#include "screens/screens_layout.hpp"

namespace lodestone {
namespace {

// The program as it names itself, and its version.
constexpr const char* program_title = "Lodestone";
constexpr int version_major = 2;
constexpr int version_minor = 0;
constexpr int version_revision = 0;

// OK is both the default and the cancel button.
constexpr int key_enter = 13;
constexpr int key_escape = 27;

} // namespace

About::About(Machine& m)
    : ScreenWindow(m, about_layout()), ok_(element("ok")), sysinfo_(element("sysinfo")) {}

void About::open() {
    load();
    surface.set_caption(std::string("About ") + program_title);
    element("title").set_caption(program_title);
    element("version").set_caption("Version " + std::to_string(version_major) + "." +
                                   std::to_string(version_minor) + "." +
                                   std::to_string(version_revision));
    show();
}

void About::press(Element& element) {
    if (&element == &ok_)
        close();
    else if (&element == &sysinfo_)
        system_info();
}

void About::key(int code) {
    if (code == key_enter || code == key_escape) close();
}

// The system's own information viewer when one is installed; otherwise the message.
void About::system_info() {
    if (m_.platform.start_system_info()) return;
    m_.ask(program_title, "System Information Is Unavailable At This Time", Icon::none,
           Buttons::ok);
}

} // namespace lodestone
