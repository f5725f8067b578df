#pragma once

// Runs vexley-analyze's command line on string streams and keeps what it
// answered: the exit status and both output streams.

#include "tools/analyze/commands.h"

#include <sstream>
#include <string>
#include <vector>

namespace vexley::analyze::test_support {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline Outcome run(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    CommandIo io{in, out, err};
    const int status = runAnalyze(args, io);
    return {status, out.str(), err.str()};
}

} // namespace vexley::analyze::test_support
