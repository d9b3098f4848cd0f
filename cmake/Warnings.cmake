# Flags every target of the project shares. Floating point stays strict so that
# two devices computing the same gameplay values agree bit for bit.
add_library(vantrel_options INTERFACE)
target_compile_options(vantrel_options INTERFACE
  -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
  -ffp-contract=off -fno-fast-math)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Known false positives of g++ 12: coroutine frames, string concatenation inlined at -O3, and
  # default-built strings inside aggregates at -O3 (clang, which has no such false positives, keeps
  # the uninitialised-value checks).
  target_compile_options(vantrel_options INTERFACE -Wno-mismatched-new-delete -Wno-restrict -Wno-maybe-uninitialized)
endif()
if(VANTREL_WERROR)
  target_compile_options(vantrel_options INTERFACE -Werror)
endif()
if(VANTREL_SANITIZE AND VANTREL_TSAN)
  message(FATAL_ERROR "VANTREL_TSAN cannot share a build with VANTREL_SANITIZE (the tsan and asan presets)")
endif()
if(VANTREL_TSAN)
  target_compile_options(vantrel_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(vantrel_options INTERFACE -fsanitize=thread)
endif()
if(VANTREL_SANITIZE)
  target_compile_options(vantrel_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(vantrel_options INTERFACE -fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang 14 cannot place the function sanitizer's prologue data in split coroutine bodies
    # ("Cannot represent a difference across sections").
    target_compile_options(vantrel_options INTERFACE -fno-sanitize=function)
  endif()
  if(VANTREL_FUZZ)
    target_compile_options(vantrel_options INTERFACE -fsanitize=fuzzer-no-link)
  endif()
endif()
