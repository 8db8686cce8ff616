#pragma once
#include <string>

// What the executable was built from. The values are written at build time (cmake/BuildInfo.cmake).
namespace build_info {

extern const char* const VERSION;      // the project's version, e.g. "0.1.0"
extern const char* const COMMIT;       // git describe of the source tree, or "unknown"
extern const char* const COMMIT_DATE;  // the commit's date (YYYY-MM-DD), or empty

// "huck 0.1.0 (commit 1a2b3c4)", as --version prints it.
inline std::string VersionLine() { return std::string("huck ") + VERSION + " (commit " + COMMIT + ")"; }

}  // namespace build_info
