# How a GoogleTest program's cases become CTest tests.
#
# By default each case is a test of its own, run in a process of its own, so that `ctest -R`
# finds one case by name. A process costs little in an ordinary build, but under the sanitizers
# starting one takes longer than most cases: there TEST_SHARDS=N runs each program as N tests,
# each a process that runs its share of the cases (GoogleTest's sharding), side by side.
set(TEST_SHARDS 0 CACHE STRING
    "0: one CTest test per test case; N: each test program run as N tests that share its cases")

# add_gtest_cases(TARGET [EACH_ALONE] [TEST_FILTER filter] [PROPERTIES name value ...])
# EACH_ALONE keeps every case in a process of its own whatever TEST_SHARDS says, for a program
# whose cases change the process in ways that the next case would meet.
function(add_gtest_cases target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EACH_ALONE" "TEST_FILTER" "PROPERTIES")
  # Parameterised cases are named by their suite's name generator alone: CMake's "pretty values"
  # would append the parameter's printed bytes, which hold addresses and change every run.
  if(TEST_SHARDS LESS 1 OR arg_EACH_ALONE)
    set(filter)
    if(arg_TEST_FILTER)
      set(filter TEST_FILTER "${arg_TEST_FILTER}")
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES ${filter}
                         PROPERTIES ${arg_PROPERTIES})
    return()
  endif()
  set(filter_argument)
  if(arg_TEST_FILTER)
    set(filter_argument "--gtest_filter=${arg_TEST_FILTER}")
  endif()
  foreach(shard RANGE 1 ${TEST_SHARDS})
    set(name ${target}.shard-${shard}-of-${TEST_SHARDS})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${name} COMMAND ${target} ${filter_argument})
    set_tests_properties(${name} PROPERTIES ${arg_PROPERTIES})
    # Appended, so that the shard's place is added to whatever environment the caller gave.
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
                 GTEST_TOTAL_SHARDS=${TEST_SHARDS} GTEST_SHARD_INDEX=${index})
  endforeach()
endfunction()
