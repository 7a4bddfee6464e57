include(${CMAKE_CURRENT_LIST_DIR}/Layering.cmake)

# A project library: sources of one folder, include root at the repository top.
function(domvale_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE domvale_warnings)
  domvale_layering_register(${name})
endfunction()

# A project library of headers only: the headers of the folder it is declared in.
function(domvale_header_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  domvale_layering_register(${name})
endfunction()

# The tests' time limits, multiplied where everything runs slower: tools/test-arm64.sh sets the
# scale under emulation and hands the same factor to the tests, for their own waits, in the
# environment variable of that name.
set(DOMVALE_WALL_CLOCK_SCALE 1 CACHE STRING "How many times the tests' time limits are multiplied")
math(EXPR DOMVALE_TEST_TIMEOUT "300 * ${DOMVALE_WALL_CLOCK_SCALE}")
math(EXPR DOMVALE_TEST_DISCOVERY_TIMEOUT "60 * ${DOMVALE_WALL_CLOCK_SCALE}")

# A GoogleTest executable registered with CTest.
function(domvale_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main
                        domvale_warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT ${DOMVALE_TEST_DISCOVERY_TIMEOUT}
    PROPERTIES TIMEOUT ${DOMVALE_TEST_TIMEOUT})
endfunction()
