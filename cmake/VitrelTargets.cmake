# Helpers that give every folder the same shape: one static library per
# source folder, one GoogleTest executable per test folder, one benchmark
# program per file under bench/.

set(VITREL_WARNINGS -Wall -Wextra -Wpedantic)
if(VITREL_WERROR)
  list(APPEND VITREL_WARNINGS -Werror)
endif()

set(VITREL_SANITIZER_FLAGS "")
if(VITREL_SANITIZE)
  set(VITREL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # clang's function sanitizer rejects the coroutine frames (clang 14).
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    list(APPEND VITREL_SANITIZER_FLAGS -fno-sanitize=function)
  endif()
elseif(VITREL_TSAN)
  set(VITREL_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
endif()
if(VITREL_SANITIZER_FLAGS)
  add_compile_options(${VITREL_SANITIZER_FLAGS})
  add_link_options(${VITREL_SANITIZER_FLAGS})
endif()

# Sanitized test trees link one large program per test folder: position-
# dependent code (no dynamic relocation per instrumented global) and
# compressed debug sections make them about 40% smaller, so several trees
# fit on one disk. Address builds only: the thread sanitizer expects PIE.
if(VITREL_SANITIZER_FLAGS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_link_options(-Wl,--compress-debug-sections=zlib)
  if(VITREL_SANITIZE)
    add_link_options(-no-pie)
  endif()
endif()

# Fuzz builds instrument every library for the fuzzer's coverage feedback,
# not only the entry points: the fuzzer steers by what the code under test
# does. Only the fuzz_* programs link libFuzzer's driver (vitrel_fuzz_target).
if(VITREL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VITREL_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Headless defaults for every test: offscreen video over Mesa's software GL,
# no audio device.
set(VITREL_TEST_ENV
  "SDL_VIDEODRIVER=offscreen"
  "SDL_AUDIODRIVER=dummy"
  "LIBGL_ALWAYS_SOFTWARE=1"
  "GALLIUM_DRIVER=llvmpipe"
  "VITREL_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content"
  "VITREL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")

# Precompiled headers. Much of a compile here is parsing the standard
# headers (and GoogleTest in the tests): without it a library object
# compiles in about a quarter to a third less time, a test object in a
# fifth less. Each tree precompiles them once, one
# header for the libraries and one for the test programs, and every library
# and test program reuses it (their compile flags are the same). The list
# holds only headers that never change, so a change in the code never
# rebuilds a precompiled header, and it covers what most files include
# anyway. VITREL_PCH=OFF compiles without them.
option(VITREL_PCH "Precompile the standard headers and GoogleTest once per build tree" ON)
set(VITREL_PCH_HEADERS
  <algorithm> <array> <atomic> <cmath> <coroutine> <cstddef> <cstdint> <cstring>
  <functional> <limits> <map> <memory> <mutex> <optional> <ostream> <span>
  <stdexcept> <string> <string_view> <tuple> <typeindex> <unordered_map>
  <utility> <variant> <vector>)
set(VITREL_TEST_PCH_HEADERS ${VITREL_PCH_HEADERS} <chrono> <filesystem> <sstream> <gtest/gtest.h>)
# ccache caches compiles that use a precompiled header only when gcc
# preprocesses with a mark of it and clang leaves the time out of it.
if(VITREL_PCH AND CCACHE_PROGRAM)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-Xclang -fno-pch-timestamp)
  endif()
endif()

# vitrel_use_pch(<target> LIBRARY|TEST): <target> reuses the tree's
# precompiled header of that kind, made by a target of its own on first use.
function(vitrel_use_pch target kind)
  if(NOT VITREL_PCH)
    return()
  endif()
  if(kind STREQUAL "TEST")
    set(holder vitrel_pch_tests)
    set(headers ${VITREL_TEST_PCH_HEADERS})
  else()
    set(holder vitrel_pch_libraries)
    set(headers ${VITREL_PCH_HEADERS})
  endif()
  if(NOT TARGET ${holder})
    set(source ${CMAKE_BINARY_DIR}/${holder}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The object that carries ${holder}'s precompiled header.\n")
    add_library(${holder} OBJECT ${source})
    target_compile_options(${holder} PRIVATE ${VITREL_WARNINGS})
    if(kind STREQUAL "TEST")
      target_compile_options(${holder} PRIVATE ${VITREL_TEST_COMPILE_OPTIONS})
      target_link_libraries(${holder} PRIVATE GTest::gtest)
    endif()
    target_precompile_headers(${holder} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# Target name for a folder: "core/kvs" -> "vitrel_core_kvs".
function(vitrel_target_name out dir)
  string(REPLACE "/" "_" name "${dir}")
  set(${out} "vitrel_${name}" PARENT_SCOPE)
endfunction()

# vitrel_library(DEPS <targets...> [PRIVATE_DEPS <targets...>])
# Builds every .cpp of the current folder into vitrel_<folder>.
function(vitrel_library)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(RELATIVE_PATH dir ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  vitrel_target_name(target "${dir}")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${VITREL_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    vitrel_use_pch(${target} LIBRARY)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Test programs compile in unity batches: a few test files of one program
# in one compile, so the headers they share (the engine's, GoogleTest's
# templates) are parsed and instantiated once a batch instead of once a
# file. The files of a batch share one translation unit, so two files of a
# program that define the same name in an anonymous namespace (a helper, a
# fixture, a constant) fail to compile with "redefinition of ...", naming
# both files. Give one of them another name, or compile it on its own: in
# its folder's CMakeLists.txt,
#   set_source_files_properties(FooTest.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# Which files share a batch moves as files come and go, so
# tools/unity-check.sh checks each program as one batch.
# VITREL_UNITY=OFF compiles every file on its own (a quicker rebuild of one
# edited file).
option(VITREL_UNITY "Compile the test programs in unity batches" ON)
set(VITREL_UNITY_BATCH 8 CACHE STRING "Test files per unity batch")

# Extra compile options for the test programs' own files only, after the
# build type's: the ThreadSanitizer tree (tools/test.sh) compiles its tests
# at -O1 while the code they test keeps -O2.
set(VITREL_TEST_COMPILE_OPTIONS "" CACHE STRING "Extra compile options for the test programs' own files")

# vitrel_test(DEPS <targets...> [LABELS <labels...>] [ENV <VAR=value...>])
# Builds every .cpp of the current test folder into one GoogleTest program.
# A program that runs code on more than one thread carries LABELS threads.
function(vitrel_test)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS;ENV" ${ARGN})
  file(RELATIVE_PATH dir ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name "${dir}")
  set(target "test_${name}")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${VITREL_WARNINGS} ${VITREL_TEST_COMPILE_OPTIONS})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  vitrel_use_pch(${target} TEST)
  if(VITREL_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VITREL_UNITY_BATCH})
    # gcc takes an included .cpp for a header and warns of every fixture in
    # an anonymous namespace that a test derives from; in its own file, as
    # written, that is the ordinary way to keep a fixture private.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  set(labels ${ARG_LABELS})
  if(NOT labels)
    set(labels unit)
  endif()
  # Programs with threads: the vitrel_thread_tests target (tests/CMakeLists.txt)
  # builds just them, for a quick ThreadSanitizer tree by hand.
  if("threads" IN_LIST labels)
    set_property(GLOBAL APPEND PROPERTY VITREL_THREAD_TESTS ${target})
  endif()
  # Headless defaults come from tests/TestEnvironment.cpp (gtest discovery
  # cannot carry a list-valued ENVIRONMENT); extra variables go one by one.
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/TestEnvironment.cpp)
  # Pictures and other files a test writes to look at go to its build folder.
  # Only TestEnvironment.cpp holds the checkout's and the build folder's paths
  # (it puts them in the environment before main); the other files read them
  # from there, so their objects do not depend on where either folder is and
  # ccache finds them for a clone anywhere.
  target_compile_definitions(${target} PRIVATE
    "VITREL_TEST_SOURCE_DIR=std::getenv(\"VITREL_TEST_SOURCE_DIR\")"
    "VITREL_TEST_OUTPUT_DIR=std::getenv(\"VITREL_TEST_OUTPUT_DIR\")")
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/TestEnvironment.cpp PROPERTIES COMPILE_DEFINITIONS
    "VITREL_TEST_SOURCE_PATH=\"${CMAKE_SOURCE_DIR}\";VITREL_TEST_OUTPUT_PATH=\"${CMAKE_CURRENT_BINARY_DIR}\"")
  set(properties LABELS "${labels}" TIMEOUT 300)
  foreach(var IN LISTS ARG_ENV)
    list(APPEND properties ENVIRONMENT "${var}")
  endforeach()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# vitrel_fuzz_target(<name> SOURCES <files...> DEPS <targets...>)
# A libFuzzer program fuzz_<name> (VITREL_FUZZ builds only; tools/fuzz.sh
# builds and runs them). Its deterministic mutation loop is an ordinary test.
function(vitrel_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT VITREL_FUZZ)
    return()
  endif()
  add_executable(fuzz_${name} ${ARG_SOURCES})
  target_compile_options(fuzz_${name} PRIVATE ${VITREL_WARNINGS})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
endfunction()

# vitrel_benchmark(<name> SOURCES <files...> DEPS <targets...>)
function(vitrel_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(bench_${name} ${ARG_SOURCES})
  target_compile_options(bench_${name} PRIVATE ${VITREL_WARNINGS})
  target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
