# Test labels and the build targets that go with them. Each test target is registered under its
# labels; numarix_label_targets() then makes one build target per label, tests_LABEL, which builds
# every executable the tests of that label run. The test stages build tests_LABEL and run
# ctest -L LABEL, so a new test target is built and run by every stage that runs its label.
#
# A test whose executable is missing still carries its labels (it fails as "Not Run"), and a
# selection of a target's tests that matches none of them fails as a test of its own: a stage
# never passes on tests it did not run.
include(GoogleTest)

# numarix_label_tests(TARGET LABELS label... [FILTERS gtest-filter...] [PREFIX p]
#                     [PROPERTIES name value...]): the target's Google Test cases as tests with these
# labels (discovered when ctest runs); with FILTERS only the cases each filter selects, and each
# filter must select at least one.
function(numarix_label_tests target)
  cmake_parse_arguments(ARG "" "PREFIX" "LABELS;FILTERS;PROPERTIES" ${ARGN})
  numarix_label_needs(${target} LABELS ${ARG_LABELS})
  set(filter_args)
  if(ARG_FILTERS)
    list(JOIN ARG_FILTERS ":" joined)
    set(filter_args TEST_FILTER "${joined}")
  endif()
  # The discovery passes one label only (a list would come apart into properties); the guard
  # below gives each test all of them.
  list(GET ARG_LABELS 0 first)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    TEST_PREFIX "${ARG_PREFIX}" ${filter_args} TEST_LIST ${target}_TESTS
    PROPERTIES LABELS ${first} ${ARG_PROPERTIES})

  # Runs when ctest reads the tests, after the discovery above: GoogleTest's stand-in for an
  # executable that is not there has no labels, which would leave it out of every selection.
  set(exe "$<TARGET_FILE:${target}>")
  set(guard "if(NOT EXISTS \"${exe}\")\n")
  string(APPEND guard "  set_tests_properties(${target}_NOT_BUILT PROPERTIES LABELS \"${ARG_LABELS}\")\n")
  string(APPEND guard "else()\n")
  string(APPEND guard "  foreach(test IN LISTS ${target}_TESTS)\n")
  string(APPEND guard "    set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${ARG_LABELS}\")\n")
  string(APPEND guard "  endforeach()\n")
  if(ARG_FILTERS)
    set(index 0)
    foreach(filter IN LISTS ARG_FILTERS)
      math(EXPR index "${index} + 1")
      string(APPEND guard
        "  execute_process(COMMAND \"${exe}\" --gtest_list_tests \"--gtest_filter=${filter}\"\n"
        "    OUTPUT_VARIABLE listed RESULT_VARIABLE status)\n"
        "  if(NOT status EQUAL 0 OR NOT listed MATCHES \"\\n  \")\n"
        "    add_test(${target}_filter_${index}_selects_no_test \"${CMAKE_COMMAND}\" -E echo\n"
        "      \"no test of ${target} matches the filter ${filter}\")\n"
        "    set_tests_properties(${target}_filter_${index}_selects_no_test PROPERTIES\n"
        "      LABELS \"${ARG_LABELS}\" WILL_FAIL TRUE)\n"
        "  endif()\n")
    endforeach()
  endif()
  string(APPEND guard "endif()\n")
  get_property(count GLOBAL PROPERTY NUMARIX_LABEL_GUARDS)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY NUMARIX_LABEL_GUARDS ${count})
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${target}_labels_${count}.cmake")
  file(GENERATE OUTPUT "${file}" CONTENT "${guard}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()

# numarix_label_needs(TARGET... LABELS label...): tests of these labels run these targets (for
# tests added with add_test that name a program of the build).
function(numarix_label_needs)
  cmake_parse_arguments(ARG "" "" "LABELS" ${ARGN})
  foreach(label IN LISTS ARG_LABELS)
    set_property(GLOBAL APPEND PROPERTY NUMARIX_LABELS ${label})
    set_property(GLOBAL APPEND PROPERTY NUMARIX_LABEL_TARGETS_${label} ${ARG_UNPARSED_ARGUMENTS})
  endforeach()
endfunction()

# numarix_label_targets(): tests_LABEL for every label registered so far.
function(numarix_label_targets)
  get_property(labels GLOBAL PROPERTY NUMARIX_LABELS)
  list(REMOVE_DUPLICATES labels)
  foreach(label IN LISTS labels)
    get_property(targets GLOBAL PROPERTY NUMARIX_LABEL_TARGETS_${label})
    list(REMOVE_DUPLICATES targets)
    add_custom_target(tests_${label})
    if(targets)
      add_dependencies(tests_${label} ${targets})
    endif()
  endforeach()
endfunction()
