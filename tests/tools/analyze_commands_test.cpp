// vexley-analyze's commands, run on string streams: good answers, and every
// kind of bad input giving status 2, one line on stderr and nothing on stdout.

#include "tests/tools/run_analyze.h"
#include "tools/analyze/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vexley::analyze {
namespace {

using test_support::Outcome;
using test_support::run;

// Runs the tool's commands on argument lists and input text, and compares the exit status and the
// two captured texts. The tests keep their inputs and expected texts in local tables or strings
// and pass them to run(), whose Outcome is what they check. Answers are tab-separated lines on
// out, and problems go to err. A bad argument gives status 2 with nothing on out, while reading
// hands with "-" carries on after a bad line, so there status 2 can come with answers.
TEST(AnalyzeCommands, GoodAnswers) {
    // evaluate answers with the category and hand name, advise with the row's rank, its name, its
    // value and the hold. The digits of the hold follow the cards as typed: Ac Kd Qs Js 4h under
    // 8/5 gives 11110, so 4h is thrown. 10s and Ts are the same card, and an option takes its
    // value after a space or after =.
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"evaluate", "As", "Ks", "Qs", "Js", "10s"}, "9\tRoyal Flush\n"},
        {{"evaluate", "2c", "5d", "7h", "9s", "Tc"}, "0\tNo Winner\n"},
        {{"evaluate", "jh", "JD", "4c", "7s", "9d"}, "1\tJacks or Better\n"},
        // Each game ranks by its own categories.
        {{"evaluate", "--game", "deuces", "2c", "2d", "As", "Ks", "5h"}, "1\t3 of a Kind\n"},
        {{"evaluate", "--game", "double-double", "Ac", "Ad", "Ah", "As", "3c"},
         "11\t4-Ace's w/any 2,3,4\n"},
        {{"evaluate", "--game=triple-double", "Ac", "Ad", "Ah", "As", "9c"}, "10\t4-Ace's\n"},
        {{"evaluate", "--game", "super-double", "Qc", "Qd", "Qh", "Qs", "9c"},
         "9\t4-J's, Q's, K's\n"},
        {{"advise", "--game", "jacks", "--paytable", "9/6", "Ah", "Kh", "Qh", "7c", "7d"},
         "13\t3 Royal\t1.3201\t11100\n"},
        {{"advise", "--paytable=8/5", "--game=jacks", "Ac", "Kd", "Qs", "Js", "4h"},
         "23\tAKQJ\t0.5938\t11110\n"},
        {{"advise", "--game", "deluxe", "--paytable", "8/6", "8c", "9d", "Js", "Qh", "3c"},
         "34\t4 ST, Inside, 2 Hi Cards\t0.4681\t11110\n"},
        {{"advise", "--game", "deluxe", "--paytable", "8/5", "2c", "5d", "7h", "9s", "Tc"},
         "47\tRedraw\t0.3211\t00000\n"},
    };
    for (const auto& c : cases) {
        // front() and back() need at least one argument, so the empty command line stands in the
        // bad input table, which traces by its problem text.
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST(AnalyzeCommands, TablePrintsEveryRowInListFormat) {
    const struct {
        std::string game;
        std::string payTable;
        std::size_t rows;
        // Counts from 1, as the printed rank does. In shownLine the rank takes 5 columns, then
        // come 3 spaces, the name padded to 33 columns and the value in 10: AKQJ is 4 letters and
        // 29 spaces, Redraw 6 and 27.
        std::size_t shownRank;
        std::string shownLine;
    } cases[] = {
        {"jacks", "8/5", 45, 23, "   23   AKQJ" + std::string(29, ' ') + "    0.5938"},
        {"jacks", "9/6", 45, 1, "    1   Pat Royal" + std::string(24, ' ') + "  800.0000"},
        {"deluxe", "8/6", 47, 47, "   47   Redraw" + std::string(27, ' ') + "    0.3231"},
        {"deluxe", "8/5", 47, 19,
         "   19   4 ST, Open, 2345-789T" + std::string(12, ' ') + "    0.6809"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game + " " + c.payTable);
        const Outcome r = run({"table", "--game", c.game, "--paytable", c.payTable});
        EXPECT_EQ(r.status, 0);
        std::istringstream lines(r.out);
        std::vector<std::string> rows;
        for (std::string line; std::getline(lines, line);) {
            rows.push_back(line);
        }
        // Fatal, since the next line indexes rows and a short table would send it past the end.
        // The exact count also rules out a heading or a blank line.
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows[c.shownRank - 1], c.shownLine);
    }
}

TEST(AnalyzeCommands, BadInputIsStatusTwoWithOneErrorLineAndNoOutput) {
    // Pay tables are looked up within the game: 8/6 is good for deluxe and 9/6 for jacks, and each
    // is refused for the other. Cards are compared by meaning, so "as" repeats "As", and the
    // message gives the normal spelling.
    const struct {
        std::vector<std::string> args;
        std::string problem; // part of the error line
    } cases[] = {
        {{}, "no command"},
        {{"shuffle"}, "unknown command \"shuffle\""},
        {{"evaluate", "As", "Ks", "Qs", "Js"}, "five cards"},
        {{"evaluate", "As", "Ks", "Qs", "Js", "Ts", "9s"}, "five cards"},
        {{"evaluate", "As", "Ks", "Qs", "Js", "Xs"}, "\"Xs\""},
        {{"evaluate", "As", "Ks", "Qs", "Js", "Tx"}, "\"Tx\""},
        {{"evaluate", "As", "Ks", "Qs", "Js", "as"}, "duplicated card As"},
        {{"evaluate", "--game", "keno", "As", "Ks", "Qs", "Js", "Ts"},
         // The keys the message offers start with the first page's games.
         "unknown game \"keno\" (jacks, bonus, deluxe, deuces, double-bonus, double-double, "
         "super-double, triple-double, super-aces, "},
        {{"evaluate", "--paytable", "9/6", "As", "Ks", "Qs", "Js", "Ts"},
         "unknown option --paytable"},
        // --derive is a flag.
        {{"table", "--game", "jacks", "--paytable", "9/6", "--derive=yes"}, "takes no value"},
        {{"table", "--game", "jacks", "--paytable", "9/6", "--derive", "--derive"}, "twice"},
        {{"advise", "--game", "jacks", "--pays", "0,1,2,3,4,6,9,25,50,250", "As", "Ks", "Qs", "Js",
          "Ts"},
         "unknown option --pays"},
        {{"advise", "--game", "jacks", "--paytable", "8/6", "As", "Ks", "Qs", "Js", "Ts"},
         "no pay table \"8/6\""},
        {{"advise", "--game", "deluxe", "--paytable", "9/6", "As", "Ks", "Qs", "Js", "Ts"},
         "no pay table \"9/6\""},
        {{"advise", "--game", "keno", "--paytable", "9/6", "As", "Ks", "Qs", "Js", "Ts"},
         "unknown game"},
        {{"advise", "--paytable", "9/6", "As", "Ks", "Qs", "Js", "Ts"}, "missing --game"},
        {{"advise", "--game", "jacks", "As", "Ks", "Qs", "Js", "Ts"}, "missing --paytable"},
        {{"advise", "--game", "jacks", "--paytable"}, "needs a value"},
        {{"advise", "--fast", "--game", "jacks", "--paytable", "9/6", "As", "Ks", "Qs", "Js", "Ts"},
         "unknown option --fast"},
        {{"table", "--game", "jacks", "--paytable", "9/6", "As"}, "no cards"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
        // The first newline must be the last character. An empty text would pass here too, as npos
        // equals the wrapped size() - 1, but it already fails the check above.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

TEST(AnalyzeCommands, StandardInputAnswersEachLineAndReportsBadOnes) {
    const std::string input = "As Ks Qs Js Ts\n"
                              "\n"
                              "7c 7d 7h\n"
                              "2c,5d,7h,9s,Tc\n"
                              "Ah Ah Kh Qh Jh\n"
                              "5h 5d Kc 5s 2c";
    const Outcome evaluate = run({"evaluate", "-"}, input);
    EXPECT_EQ(evaluate.status, 2);
    EXPECT_EQ(evaluate.out, "9\tRoyal Flush\n0\tNo Winner\n3\t3 of a Kind\n");
    EXPECT_NE(evaluate.err.find("line 3: "), std::string::npos) << evaluate.err;
    EXPECT_NE(evaluate.err.find("line 5: duplicated card Ah"), std::string::npos) << evaluate.err;

    // With no bad line the status is 0. The three fives stand at places 1, 2 and 4, hence 11010.
    const Outcome advise =
        run({"advise", "--game", "deluxe", "--paytable", "8/6", "-"}, "5h 5d Kc 5s 2c\n");
    EXPECT_EQ(advise.status, 0);
    EXPECT_EQ(advise.out, "6\tThree of a Kind\t6.5865\t11010\n");
    EXPECT_EQ(advise.err, "");
}

TEST(AnalyzeCommands, OutsideTextInAnErrorIsWrittenEscaped) {
    // Four good cards, so the fifth decides the error. The case with a zero byte passes the length
    // 3 to std::string, because reading the literal as a C string would stop after T.
    const std::string hand = "As Ks Qs Js ";
    const struct {
        std::vector<std::string> args;
        std::string input;   // standard input
        // The raw literals keep their backslashes and so spell the escapes as printed. Bytes that
        // are not valid UTF-8 are escaped one by one, characters such as U+0085 and U+202E by code
        // point, and a backslash is doubled so that it can't be taken for the start of an escape.
        std::string problem; // part of the error line, as written
    } cases[] = {
        {{"shuffle\x1b[2J\x07"}, "", R"(unknown command "shuffle\x1b[2J\x07")"},
        {{"shuffle\x7f\x01"}, "", R"(unknown command "shuffle\x7f\x01")"},
        {{"a\\b"}, "", R"(unknown command "a\\b")"},
        {{"evaluate", "--game", "\u202ekcaj", "As", "Ks", "Qs", "Js", "Ts"},
         "",
         R"(unknown game "\u202ekcaj")"},
        {{"evaluate", "--game", "jacks\u0085\u2028\ufeff\U000E0001"},
         "",
         R"(unknown game "jacks\u0085\u2028\ufeff\U000e0001")"},
        {{"evaluate", "--game", "caf\xe9\xc0\x80"}, "", R"(unknown game "caf\xe9\xc0\x80")"},
        {{"evaluate", "--game", "caf\u00e9 \ud55c\u00a0"},
         "",
         "unknown game \"caf\u00e9 \ud55c\u00a0\""},
        // A format character read as a card: the rank is cut inside it.
        {{"evaluate", "As", "Ks", "Qs", "Js", "\u202e"},
         "",
         R"(unknown card "\u202e": bad rank "\xe2\x80")"},
        {{"evaluate", "-"}, hand + std::string("T\0\n", 3), R"(line 1: unknown card "T\x00")"},
        {{"evaluate", "-"}, hand + "\x1b]0\n", R"(line 1: unknown card "\x1b]0")"},
        {{"advise", "--game", "jacks", "--paytable", "9/6", "-"},
         "\n" + hand + "T\x9b\n",
         R"(line 2: unknown card "T\x9b")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const Outcome r = run(c.args, c.input);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
        ASSERT_TRUE(r.err.ends_with('\n'));
        // Leaves out the closing newline, so a second one inside the text fails as a control byte.
        // The cast matters where char is signed: the bytes of an accented letter would be negative
        // and fail the 0x20 test, though bytes from 0x80 up are allowed.
        for (const char byte : r.err.substr(0, r.err.size() - 1)) {
            const auto code = static_cast<unsigned char>(byte);
            EXPECT_TRUE(code >= 0x20 && code != 0x7F) << "raw byte " << static_cast<int>(code);
        }
    }
}

TEST(AnalyzeCommands, AnOverlongInputLineIsPassedOverAndTheNextAnswered) {
    std::string limitLine = "As Ks Qs Js Ts";
    limitLine.resize(kMaxInputLine, ' ');
    // The last line is only spaces, one character too long and without a newline, and is reported
    // all the same.
    const std::string input = "As Ks Qs Js Ts\n" + std::string(300'000, 'A') + "\n" +
                              "2c 5d 7h 9s Tc\n" + limitLine + "\n" + limitLine + "Kd\n" +
                              "7c 7d 7h Kd 2s\n" + std::string(kMaxInputLine + 1, ' ');
    const Outcome r = run({"evaluate", "-"}, input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "9\tRoyal Flush\n0\tNo Winner\n9\tRoyal Flush\n3\t3 of a Kind\n");
    EXPECT_EQ(r.err, "vexley-analyze: line 2: longer than 4096 characters\n"
                     "vexley-analyze: line 5: longer than 4096 characters\n"
                     "vexley-analyze: line 7: longer than 4096 characters\n");
}

TEST(AnalyzeCommands, HelpPrintsUsage) {
    for (const auto& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"advise", "--help"}}) {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 0);
        // Both forms print the whole usage, so "advise --help" must name the other commands too.
        for (const Command& command : kCommands) {
            EXPECT_NE(r.out.find(command.name), std::string::npos) << command.name;
        }
        // Every command takes every game: no line keeps one to a few.
        EXPECT_EQ(r.out.find(" only"), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "");
    }
}

} // namespace
} // namespace vexley::analyze
