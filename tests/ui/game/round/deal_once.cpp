// Deals one round the way the game does and prints it: the random source is
// seeded when the program starts, as the game's is, and the deal waits for
// the moment given on the command line (milliseconds since 1970), so that
// several copies started together deal at once. Prints the second the deal
// was made in and the five cards.

#include "engine/card_text.h"
#include "engine/game_random.h"
#include "ui/game/round/card_source.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    using namespace std::chrono;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <deal at, ms since 1970>\n", argv[0]);
        return 2;
    }
    vexley::GameRandom random;
    vexley::DeckCardSource cards(random);
    vexley::Hands hands{};
    for (vexley::Hand& hand : hands) {
        vexley::initHand(hand);
    }
    std::this_thread::sleep_until(system_clock::time_point(milliseconds(std::atoll(argv[1]))));
    cards.deal(hands);
    const auto second = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    std::printf("%lld %s\n", static_cast<long long>(second),
                vexley::handText(hands[0].cards()).c_str());
    return 0;
}
