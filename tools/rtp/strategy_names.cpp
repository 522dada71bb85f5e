// The strategies by the names the command line takes.
#include "strategies.hpp"

namespace lodestone::rtp {

const std::vector<std::string>& strategy_names() {
    // Every name listed here is accepted by make_strategy below.
    static const std::vector<std::string> names{"plain", "holder", "gambler", "ladder", "random"};
    return names;
}

std::unique_ptr<Strategy> make_strategy(const std::string& name, double gamble_to,
                                        std::uint64_t seed) {
    if (name == "plain") return std::make_unique<PlainStrategy>();
    if (name == "holder") return std::make_unique<HolderStrategy>();
    // The rung is narrowed to float for GamblerStrategy; only the random player uses the seed.
    if (name == "gambler") return std::make_unique<GamblerStrategy>(static_cast<float>(gamble_to));
    if (name == "ladder") return std::make_unique<LadderStrategy>();
    if (name == "random") return std::make_unique<RandomStrategy>(seed);
    // For an unknown name the caller gets null and must check for it.
    return nullptr;
}

} // namespace lodestone::rtp
