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
#   WHOLE_SEED  when not empty: one test for the whole program instead,
#               named NAME, its cases shuffled with this seed, less the
#               suites that match APART (a test of their own each); it may
#               take TIMEOUT a case up to PROGRAM_CAP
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

# One test: its name, its arguments, and the most seconds it may take for
# `cases` cases of TIMEOUT each, up to `cap` (but never less than one case's).
function(add_one name arguments cases cap)
  math(EXPR limit "${TIMEOUT} * ${cases}")
  if(limit GREATER cap)
    set(limit ${cap})
  endif()
  if(limit LESS TIMEOUT)
    set(limit ${TIMEOUT})
  endif()
  set(quoted "")
  foreach(argument IN LISTS arguments)
    string(APPEND quoted " [==[${argument}]==]")
  endforeach()
  string(APPEND text
    "add_test([==[${name}]==] [==[${PROGRAM}]==]${quoted})\n"
    "set_tests_properties([==[${name}]==] PROPERTIES LABELS [==[${LABEL}]==] TIMEOUT ${limit}"
    " ENVIRONMENT [==[${ENVIRONMENT}]==] WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n")
  set(text "${text}" PARENT_SCOPE)
endfunction()

set(text "# Written by VrListSuites.cmake from ${PROGRAM}.\n")
if(WHOLE_SEED STREQUAL "")
  foreach(suite IN LISTS suites)
    add_one("${suite}" "--gtest_filter=${suite}.*${negative}" ${cases_${suite}} ${SUITE_CAP})
  endforeach()
else()
  set(apart "")
  set(together 0)
  foreach(suite IN LISTS suites)
    if(suite MATCHES "${APART}")
      add_one("${suite}" "--gtest_filter=${suite}.*${negative}" ${cases_${suite}} ${SUITE_CAP})
      string(APPEND apart ":${suite}.*")
    else()
      math(EXPR together "${together} + ${cases_${suite}}")
    endif()
  endforeach()
  if(together GREATER 0)
    # The cases left out and the suites apart, as one negative filter.
    set(left_out "${FILTER}${apart}")
    string(REGEX REPLACE "^:" "" left_out "${left_out}")
    set(filter "--gtest_filter=*")
    if(NOT left_out STREQUAL "")
      set(filter "--gtest_filter=*:-${left_out}")
    endif()
    add_one("${NAME}" "${filter};--gtest_shuffle;--gtest_random_seed=${WHOLE_SEED}" ${together} ${PROGRAM_CAP})
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
