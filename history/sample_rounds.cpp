/*
 * Plays whole rounds through the engine, each one dealt, advised on, held, drawn, paid and valued,
 * and returns them as records. Two random sources drive it, both started from the play's seed: one
 * picks games, bets, times and mistakes, the other deals the cards. A single record is filled
 * again for each round and copied out at its end, so the game and bets last until the next block
 * and the clock runs on from round to round.
 */
#include "history/sample_rounds.h"

#include "engine/evaluation.h"
#include "engine/game_catalogue.h"
#include "engine/game_random.h"
#include "engine/hand.h"
#include "strategy/hold_advisor.h"

#include <random>

namespace vexley {

std::vector<RoundRecord> playSampleRounds(const SamplePlay& play, const ExactAnalyzer& analyzer) {
    std::mt19937 choices(play.seed);
    RoundRecord round;
    round.playedAtMs = play.firstPlayedAtMs;
    // The game's own random source, seeded from the play's seed instead of
    // the system's entropy so that a seed gives the same rounds; each deal
    // mixes in the time the round is played at.
    GameRandom random(GameRandom::Seed{play.seed, 0, 0, 0},
                      [&round] { return round.playedAtMs * 1'000'000; });
    Hands hands{};
    for (Hand& hand : hands) {
        initHand(hand);
    }
    // Blocks of rounds at one game, pay table and bet, as a player would sit.
    constexpr RoundBets kBets[] = {{5, 5, 5}, {1, 1, 1}, {20, 20, 20}, {2, 2, 1}, {5, 5, 5}};
    constexpr int kGames[] = {game::JacksOrBetter, game::BonusDeluxe};

    std::vector<RoundRecord> rounds;
    rounds.reserve(static_cast<std::size_t>(play.rounds));
    for (int n = 0; n < play.rounds; ++n) {
        if (n % 40 == 0) {
            round.gameId = kGames[choices() % std::size(kGames)];
            round.altPayTable = choices() % 2 == 0;
            round.bets = kBets[choices() % std::size(kBets)];
            round.creditCents = round.bets[0] == 20 ? 5 : 25;
        }
        // Also true for round 0, so the first session starts an hour after firstPlayedAtMs.
        // roundsPerSession must not be zero.
        if (n % play.roundsPerSession == 0) {
            round.playedAtMs += 3'600'000;
            round.session = round.playedAtMs;
        }
        // Adds 4 to just under 10 seconds. This comes before the deal because the random source
        // reads the time through its reference to the record.
        round.playedAtMs += 4'000 + static_cast<std::int64_t>(choices() % 6'000);

        const PayTable row = payTableFor(round.gameId, round.altPayTable);
        for (int h = 0; h < kHandCount; ++h) {
            hands[static_cast<std::size_t>(h)].bet = round.bets[static_cast<std::size_t>(h)];
            hands[static_cast<std::size_t>(h)].active = round.bets[static_cast<std::size_t>(h)] > 0;
        }
        dealHands(hands, random);
        round.dealt = hands[0].cards();
        const HoldAdvice advice = adviseHold(evaluateCards(round.dealt).analysis,
                                             *strategyGameFor(round.gameId), round.altPayTable);
        round.advisedMask = holdMask(advice.advisedHold);
        // The random hold is drawn from all the masks, so it can happen to be the advised one.
        round.heldMask = std::uniform_real_distribution<>(0, 1)(choices) < play.mistakeShare
                             ? static_cast<unsigned>(choices() % kHoldCount)
                             : round.advisedMask;
        drawReplacements(hands, HeldFlags::fromBits(static_cast<std::uint8_t>(round.heldMask)),
                         random);
        round.win = 0;
        for (int h = 0; h < kHandCount; ++h) {
            Hand& hand = hands[static_cast<std::size_t>(h)];
            // The hands are reused, so the last round's win is cleared before this one is paid and
            // added up.
            hand.win = 0;
            payHand(gameRules(round.gameId), hand, row);
            round.finals[static_cast<std::size_t>(h)] = hand.cards();
            round.win += hand.win;
        }
        valueRound(round, &analyzer);
        rounds.push_back(round);
    }
    return rounds;
}

} // namespace vexley
