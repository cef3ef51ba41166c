include(GoogleTest)

# All builds are tested in one run, so each test's name starts with that of its build folder.
cmake_path(GET PROJECT_BINARY_DIR FILENAME build_name)
set(test_prefix "${build_name}.")

# qdn_add_test(<name> SOURCES <file>... [LIBRARIES <target>...] [ZONES <zone>... [ZONE_TESTS <filter>]])
#
# A GoogleTest program. Each of its tests is one ctest entry and so runs in a process of its own,
# under Wine with a Romanian locale and code page 1250. Wine takes Windows' time zone from TZ, so
# each zone in ZONES runs the tests once more with TZ set to it, under a name such as
# release.Australia_Sydney.Suite.Test: the results must not depend on the host's zone. ZONE_TESTS, a
# GoogleTest filter, limits those runs to the tests that deal with time.
function(qdn_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ZONE_TESTS" "SOURCES;LIBRARIES;ZONES")
  if(NOT DEFINED arg_ZONE_TESTS)
    set(arg_ZONE_TESTS "*")
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE qdn_options ${arg_LIBRARIES} GTest::gmock GTest::gtest_main)
  # Optimising the test macros' expansions costs more time than it wins back.
  target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O0>)
  set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${name} TEST_PREFIX ${test_prefix} ${discovery}
    PROPERTIES TIMEOUT 300 ENVIRONMENT LC_ALL=ro_RO.UTF-8)
  foreach(zone IN LISTS arg_ZONES)
    string(MAKE_C_IDENTIFIER "${zone}" zone_name)
    gtest_discover_tests(${name} TEST_PREFIX ${test_prefix}${zone_name}. TEST_FILTER ${arg_ZONE_TESTS} ${discovery}
      PROPERTIES TIMEOUT 300 ENVIRONMENT "LC_ALL=ro_RO.UTF-8;TZ=${zone}")
  endforeach()
endfunction()
