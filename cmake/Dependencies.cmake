# Third-party code, as targets. `./run` fetches it into build/deps and builds the large libraries there once.
set(deps "${PROJECT_SOURCE_DIR}/build/deps")
if(NOT EXISTS "${deps}/gsoap/stdsoap2.cpp")
  message(FATAL_ERROR "The dependencies have not been fetched yet: run ./run build first.")
endif()

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

add_library(gsoap STATIC "${deps}/gsoap/stdsoap2.cpp")
target_include_directories(gsoap SYSTEM PUBLIC "${deps}/gsoap")
target_compile_definitions(gsoap PUBLIC WITH_GZIP)
target_compile_options(gsoap PRIVATE -w "--include=${CMAKE_CURRENT_LIST_DIR}/gsoap-options.h")
target_link_libraries(gsoap PUBLIC ZLIB::ZLIB $<$<PLATFORM_ID:Windows>:ws2_32>)

function(qdn_import_library target name)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${deps}/mingw/lib/lib${name}.a")
  target_include_directories(${target} INTERFACE "${deps}/mingw/include")
endfunction()

if(WIN32)
  qdn_import_library(cryptopp cryptopp)
  target_compile_definitions(cryptopp INTERFACE CRYPTOPP_DISABLE_ASM)
  qdn_import_library(GTest::gtest gtest)
  qdn_import_library(GTest::gmock gmock)
  qdn_import_library(GTest::gtest_main gtest_main)
  target_link_libraries(GTest::gmock INTERFACE GTest::gtest)
  target_link_libraries(GTest::gtest_main INTERFACE GTest::gtest)
else()
  find_package(GTest REQUIRED)
endif()
