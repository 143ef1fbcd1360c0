# Run after a test program is built (cmake -P, VR_TEST_BY_SUITE): writes
# OUTPUT, a CTest file with one test for each GoogleTest suite of PROGRAM,
# which runs every case of that suite in one process.
#
#   PROGRAM  the test program
#   OUTPUT   the CTest file to write
#   LABEL    the tests' label
#   TIMEOUT  seconds a case may take; a suite may take that for each of its
#            cases, up to SUITE_CAP (but never less than one case's)
#   SUITE_CAP
#   FILTER   the cases left out, GoogleTest patterns joined by ':' (may be empty)
#   WORKING_DIRECTORY  where the tests run
#   ENVIRONMENT        the tests' environment (NAME=value)
#
# A suite's test is named after the suite ("Chap01Scenes",
# "Seeds/GameWalk"); its cases are run with --gtest_filter=<suite>.*
# less FILTER.

foreach(var PROGRAM OUTPUT LABEL TIMEOUT SUITE_CAP WORKING_DIRECTORY ENVIRONMENT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "VrListSuites: ${var} is not set")
  endif()
endforeach()

set(negative "")
if(NOT FILTER STREQUAL "")
  set(negative ":-${FILTER}")
endif()
execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests "--gtest_filter=*${negative}"
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  TIMEOUT 120
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}${errors}")
endif()

# The listing: a suite's line ("Suite." and perhaps "  # TypeParam = ...")
# at the start, then its cases indented.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(cases_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND NOT suite STREQUAL "")
    math(EXPR cases_${suite} "${cases_${suite}} + 1")
  endif()
endforeach()

set(text "# Written by VrListSuites.cmake from ${PROGRAM}.\n")
foreach(suite IN LISTS suites)
  math(EXPR limit "${TIMEOUT} * ${cases_${suite}}")
  if(limit GREATER SUITE_CAP)
    set(limit ${SUITE_CAP})
  endif()
  if(limit LESS TIMEOUT)
    set(limit ${TIMEOUT})
  endif()
  string(APPEND text
    "add_test([==[${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*${negative}]==])\n"
    "set_tests_properties([==[${suite}]==] PROPERTIES LABELS [==[${LABEL}]==] TIMEOUT ${limit}"
    " ENVIRONMENT [==[${ENVIRONMENT}]==] WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
