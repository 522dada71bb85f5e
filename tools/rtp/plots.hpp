// The charts of --plot, drawn with Qt's painter into PNG files: the return to player by
// strategy with its interval, payout_percent over the plays of a few seeds, and the
// survival curve of £5.
#pragma once

#include <string>
#include <vector>

#include "report.hpp"

namespace lodestone::rtp {

// False in a build without Qt's painter.
bool plots_available();
// Writes rtp_by_strategy.png, payout_percent.png and survival.png into dir (made when
// missing); false with a reason when a file cannot be written.
bool write_plots(const std::string& dir, const std::vector<Summary>& all, std::string& error);

} // namespace lodestone::rtp
