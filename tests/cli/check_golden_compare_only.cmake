# Configures a scratch build tree of the project with DENTELO_UPDATE_GOLDEN set in the
# environment, as a developer who once rewrote the expectations might still have it, and checks
# that its golden-output tests only compare: a test that rewrote its expectation would pass for
# ever. Only scripts/update-golden.sh rewrites them. It also checks that every design file in
# examples/ and tests/data has a golden-output test, since tests/cli lists them by name and a
# design added to a folder but not to the list would go unchecked.
#   cmake -DSOURCE_DIR=... -DSCRATCH=... -DGENERATOR=... -DCXX=... -DCTEST=... -P this file
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${SCRATCH})
set(ENV{DENTELO_UPDATE_GOLDEN} 1)
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${SCRATCH} -G ${GENERATOR}
            -DCMAKE_CXX_COMPILER=${CXX} -DDENTELO_BUILD_GUI=OFF -DDENTELO_BUILD_BENCHMARKS=OFF
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "configuring ${SCRATCH} failed:\n${out}")
endif()
execute_process(
    COMMAND ${CTEST} --test-dir ${SCRATCH} --show-only=json-v1 -R "^golden_report\\."
    RESULT_VARIABLE code
    OUTPUT_VARIABLE json
    ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "ctest could not list the tests of ${SCRATCH}:\n${err}")
endif()
string(JSON count LENGTH "${json}" tests)
if(count EQUAL 0)
    message(FATAL_ERROR "${SCRATCH} registers no golden-output test")
endif()
set(failures)
set(registered)
math(EXPR last "${count} - 1")
foreach(test RANGE ${last})
    string(JSON name GET "${json}" tests ${test} name)
    list(APPEND registered ${name})
    string(JSON arguments LENGTH "${json}" tests ${test} command)
    math(EXPR last_argument "${arguments} - 1")
    foreach(argument RANGE ${last_argument})
        string(JSON value GET "${json}" tests ${test} command ${argument})
        if(value MATCHES "^(-D)?UPDATE(:[A-Za-z]+)?=")
            list(APPEND failures "${name} is registered with ${value}")
        endif()
    endforeach()
endforeach()
file(GLOB designs ${SOURCE_DIR}/examples/*.dgn ${SOURCE_DIR}/tests/data/*.dgn)
foreach(design ${designs})
    get_filename_component(name ${design} NAME_WE)
    if(NOT "golden_report.${name}" IN_LIST registered)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${design})
        list(APPEND failures "${shown} has no golden-output test in tests/cli/CMakeLists.txt")
    endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
