#pragma once
#include <string>

namespace CLI {
class App;
}

// The manual page (roff, section 6) of the executable, made from its command line: the options are
// the ones --help lists, with the same names, value labels and descriptions, so the two cannot drift.
// `version` goes into the page's header ("huck 0.1.0"), `date` too (YYYY-MM-DD, may be empty).
std::string ManPage(const CLI::App& app, const std::string& version, const std::string& date);
