# Instrumented builds, each in a build folder of its own:
#   VORN_SANITIZE=address  AddressSanitizer and UndefinedBehaviorSanitizer (scripts/test --sanitize)
#   VORN_SANITIZE=thread   ThreadSanitizer (scripts/test --thread)
#   VORN_FUZZ=ON           libFuzzer instrumentation with both of the first two (scripts/fuzz; clang)
set(VORN_SANITIZE "" CACHE STRING "address, thread or empty")
option(VORN_FUZZ "Build the fuzz targets for libFuzzer (needs clang)" OFF)

set(vorn_sanitizers "")
if(VORN_SANITIZE STREQUAL "address" OR VORN_FUZZ)
    set(vorn_sanitizers address,undefined)
elseif(VORN_SANITIZE STREQUAL "thread")
    set(vorn_sanitizers thread)
elseif(NOT VORN_SANITIZE STREQUAL "")
    message(FATAL_ERROR "VORN_SANITIZE must be address, thread or empty")
endif()

if(vorn_sanitizers)
    add_compile_options(-fsanitize=${vorn_sanitizers} -fno-omit-frame-pointer
        -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${vorn_sanitizers})
endif()
if(VORN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
