# The replay tool prints what each calculator shows: the same bytes whatever the desktop's language
# and locale, since what a model shows is data (numbers with a point, unit names as the replay
# tokens and reports name them). The arbitrary-precision time label, a measurement, is left out.
# Run by ctest:
#   cmake -DREPLAY=build/bin/numarix-replay -P tests/replay_languages.cmake
set(runs
  "standard 1 . 5 + 2 = MR"
  "scientific 1 . 5 + 2 = #1504 #1513 #1534 sin"
  "programmer base:HEX A F + 1 = base:BIN"
  "converter category:6 upper-unit:2 lower-unit:4 1 . 5 click:lower 2"
  "converter category:9 upper-unit:33 7"
  "precise 1 / 3 = #1504 digits:30 #1505")
set(languages
  "LANGUAGE=de LC_ALL=de_DE.UTF-8"
  "LANGUAGE=fr LC_ALL=C.UTF-8"
  "LANGUAGE=es LC_ALL=C.UTF-8"
  "LANGUAGE=xx LC_ALL=C.UTF-8")
foreach(run ${runs})
  separate_arguments(tokens UNIX_COMMAND "${run}")
  execute_process(COMMAND env -u LANG -u LC_MESSAGES LANGUAGE=en LC_ALL=C.UTF-8 ${REPLAY} ${tokens}
    OUTPUT_VARIABLE english RESULT_VARIABLE status)
  string(REGEX REPLACE "\"time\":\"[0-9]+ msec\"" "\"time\":\"\"" english "${english}")
  if(NOT status EQUAL 0 OR english STREQUAL "")
    message(FATAL_ERROR "numarix-replay ${run}: exit status ${status}")
  endif()
  foreach(language ${languages})
    separate_arguments(settings UNIX_COMMAND "${language}")
    execute_process(COMMAND env -u LANG -u LC_MESSAGES ${settings} ${REPLAY} ${tokens}
      OUTPUT_VARIABLE shown RESULT_VARIABLE status)
    string(REGEX REPLACE "\"time\":\"[0-9]+ msec\"" "\"time\":\"\"" shown "${shown}")
    if(NOT shown STREQUAL english)
      message(FATAL_ERROR "numarix-replay ${run} under ${language} shows\n${shown}\n"
        "in English:\n${english}")
    endif()
  endforeach()
  message(STATUS "${run}: ${english}")
endforeach()
