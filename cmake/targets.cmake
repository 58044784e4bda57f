# The few kinds of target that the project has. Each takes its sources from its folder.

include(GoogleTest)

function(plinth_add_subdirectories folder)
  file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH subdirectory)
    add_subdirectory(${subdirectory})
  endforeach()
endfunction()

# The sources below the current folder, but for the sub-folders named after the variable.
function(plinth_sources variable)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  foreach(folder IN LISTS ARGN)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# plinth_library(NAME [PUBLIC libraries...] [PRIVATE libraries...] [WITHOUT folders...]) makes plinth::NAME.
function(plinth_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE;WITHOUT")
  plinth_sources(sources ${arg_WITHOUT})
  add_library(plinth_${name} STATIC ${sources})
  add_library(plinth::${name} ALIAS plinth_${name})
  target_include_directories(plinth_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(plinth_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# Every program of a sanitized build carries the sanitizer's defaults, as an object of its own that no linker leaves out.
function(plinth_add_executable name)
  add_executable(${name} ${ARGN})
  if(PLINTH_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
  endif()
endfunction()

# plinth_program(NAME libraries...)
function(plinth_program name)
  plinth_sources(sources)
  plinth_add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# plinth_test_library(NAME libraries...) makes test::NAME: fixtures, included by their path below tests/.
function(plinth_test_library name)
  if(NOT GTest_FOUND)
    return()
  endif()
  plinth_sources(sources)
  add_library(test_${name} STATIC EXCLUDE_FROM_ALL ${sources})
  add_library(test::${name} ALIAS test_${name})
  target_include_directories(test_${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PUBLIC GTest::gmock ${ARGN})
endfunction()

# plinth_tests(NAME libraries... [WITHOUT folders...] [DEPENDS targets...]) makes the program NAME-tests.
function(plinth_tests name)
  if(NOT GTest_FOUND)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "WITHOUT;DEPENDS")
  plinth_sources(sources ${arg_WITHOUT})
  plinth_add_executable(${name}-tests ${sources})
  target_link_libraries(${name}-tests PRIVATE test::main test::support ${arg_UNPARSED_ARGUMENTS})
  if(arg_DEPENDS)
    add_dependencies(${name}-tests ${arg_DEPENDS})
  endif()
  gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# plinth_benchmark(NAME libraries...) makes the program NAME-bench.
function(plinth_benchmark name)
  if(benchmark_FOUND AND GTest_FOUND AND NOT PLINTH_SANITIZE)
    plinth_program(${name}-bench benchmark::benchmark ${ARGN})
    # For the bare programs that the figures are read against.
    target_include_directories(${name}-bench PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  endif()
endfunction()
