option(PURRVANA_STRICT "Warnings as errors, AddressSanitizer and UBSan" OFF)
option(PURRVANA_TESTS "Build the tests" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# Where the programs land: purrvana, purrvana-server and the tests.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(PURRVANA_CCACHE ccache)
if(PURRVANA_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PURRVANA_CCACHE})
endif()
find_program(PURRVANA_MOLD mold)
if(PURRVANA_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_library(purrvana_options INTERFACE)
target_include_directories(purrvana_options INTERFACE
  ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
# Designated initialisers leave out the fields that have defaults; that is their point.
target_compile_options(purrvana_options INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
# Every program links this itself: the sanitizers' settings would never be pulled from a static library.
add_library(purrvana_sanitizer_options OBJECT cmake/SanitizerOptions.cpp)
if(PURRVANA_STRICT)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(purrvana_options INTERFACE -Werror -fno-omit-frame-pointer ${sanitizers})
  target_compile_definitions(purrvana_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(purrvana_options INTERFACE ${sanitizers})
endif()
