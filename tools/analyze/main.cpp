// vexley-analyze: evaluate hands, ask the hold advisor, print strategy tables,
// read the round history.

#include "tools/analyze/commands.h"

#include <QCoreApplication>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Qt SQL finds its SQLite driver through the application object.
    QCoreApplication app(argc, argv);
    vexley::analyze::CommandIo io{std::cin, std::cout, std::cerr};
    const int status = vexley::analyze::runAnalyze(args, io);
    std::cout.flush();
    return status;
}
