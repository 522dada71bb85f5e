// A build without Qt's painter: the tool runs, and says it cannot plot.
#include "plots.hpp"

namespace lodestone::rtp {

bool plots_available() {
    return false;
}

bool write_plots(const std::string&, const std::vector<Summary>&, std::string& error) {
    error = "this build has no plotting";
    return false;
}

} // namespace lodestone::rtp
