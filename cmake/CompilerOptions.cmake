set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

foreach(language C CXX)
  set(CMAKE_${language}_FLAGS_RELEASE "-O2 -DNDEBUG")
  set(CMAKE_${language}_FLAGS_CHECKED "-O1 -fstack-protector-strong -D_GLIBCXX_ASSERTIONS")
  set(CMAKE_${language}_FLAGS_SANITIZED
      "-O1 -g -fno-omit-frame-pointer -fsanitize=address -D_GLIBCXX_ASSERTIONS")
endforeach()

if(WIN32)
  # Everything but the system's own DLLs is linked in.
  add_link_options(-static)
  add_compile_definitions(_WIN32_WINNT=0x0601 WIN32_LEAN_AND_MEAN NOMINMAX=1)
  # Use include paths as they are: tools that read the compile commands do not follow response files.
  set(CMAKE_C_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
  set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
endif()

# What every target of our own code links, and no dependency does.
add_library(qdn_options INTERFACE)
target_include_directories(qdn_options INTERFACE "${PROJECT_SOURCE_DIR}/src")
set(checks
    -Wall -Wextra -Wpedantic -Werror
    "$<$<CONFIG:Checked>:-fsanitize=undefined$<SEMICOLON>-fsanitize-undefined-trap-on-error>"
    "$<$<CONFIG:Sanitized>:-fsanitize=undefined$<SEMICOLON>-fno-sanitize-recover=all>")
target_compile_options(qdn_options INTERFACE "$<$<COMPILE_LANGUAGE:C,CXX>:${checks}>")
target_link_options(qdn_options INTERFACE "$<$<CONFIG:Sanitized>:-fsanitize=undefined>")
