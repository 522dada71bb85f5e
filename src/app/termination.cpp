#include "app/termination.hpp"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace lodestone::app {
namespace {

// The pipe the handler writes to; the handler may touch nothing else.
int signal_pipe[2] = {-1, -1};

constexpr int requests[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void on_signal(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request: losing this byte loses nothing.
    [[maybe_unused]] const ssize_t ignored = ::write(signal_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

Termination::Termination(std::function<void()> on_request) : on_request_(std::move(on_request)) {
    if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("lodestone: no pipe for the termination signals");
        return;
    }
    notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(signal_pipe[0], bytes, sizeof bytes) > 0) {}
        if (!on_request_) return;
        // Once only: a second signal while the first is handled changes nothing.
        const auto request = std::move(on_request_);
        on_request_ = nullptr;
        request();
    });
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : requests)
        ::sigaction(signal, &action, nullptr);
}

Termination::~Termination() {
    // Back to the system's handling: a signal after this ends the program at once.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : requests)
        ::sigaction(signal, &action, nullptr);
}

} // namespace lodestone::app
