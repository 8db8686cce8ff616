# Writes the source file that tells the executable what it was built from: the project's version,
# the commit (git describe of the source tree, "-dirty" when it has changes) and the commit's date.
# Runs at build time (cmake -P), so a new commit shows without configuring again; the file is
# rewritten only when its text changes, so an unchanged tree rebuilds nothing.
#
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -DVERSION=... [-DCOMMIT=...] -P BuildInfo.cmake
#
# COMMIT is a packager's fixed value for a source tree without git; empty asks git. Without git, or
# when the source tree is not a repository of its own, the commit reads "unknown".
foreach(required SOURCE_DIR OUTPUT VERSION)
  if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
    message(FATAL_ERROR "BuildInfo.cmake: ${required} is not set")
  endif()
endforeach()

set(commit "${COMMIT}")
set(commit_date "")
if(commit STREQUAL "")
  set(commit "unknown")
  find_program(GIT_EXECUTABLE git)
  if(GIT_EXECUTABLE)
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --show-toplevel
      WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE top RESULT_VARIABLE failed
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # Only the source tree's own repository counts, not one it happens to be unpacked inside.
    if(NOT failed)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${SOURCE_DIR}" source)
    endif()
    if(NOT failed AND top STREQUAL source)
      execute_process(COMMAND "${GIT_EXECUTABLE}" describe --tags --always --dirty
        WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE described RESULT_VARIABLE failed
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(NOT failed AND NOT described STREQUAL "")
        set(commit "${described}")
        execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%cs
          WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE commit_date
          OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      endif()
    endif()
  endif()
endif()
# The values go into C++ string literals: keep to the characters a commit name is made of.
foreach(value IN ITEMS "${VERSION}" "${commit}" "${commit_date}")
  if(NOT value MATCHES "^[A-Za-z0-9._+~-]*$")
    message(FATAL_ERROR "BuildInfo.cmake: '${value}' is not a version, commit or date")
  endif()
endforeach()

set(text "// Made at build time by cmake/BuildInfo.cmake.
#include \"app/BuildInfo.hpp\"

namespace build_info {
const char* const VERSION = \"${VERSION}\";
const char* const COMMIT = \"${commit}\";
const char* const COMMIT_DATE = \"${commit_date}\";
}  // namespace build_info
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
