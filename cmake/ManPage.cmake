# Writes the manual page the executable prints with its hidden --man-page option.
#   cmake -DPROGRAM=... -DOUTPUT=... -P ManPage.cmake
# The page is written only when the program succeeds, so a failed run leaves no half page behind.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND "${PROGRAM}" --man-page OUTPUT_VARIABLE page RESULT_VARIABLE failed)
if(failed OR page STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --man-page failed (${failed})")
endif()
file(WRITE "${OUTPUT}" "${page}")
