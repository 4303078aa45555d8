# The Windows vorn-cli (run under EMULATOR) and the native one write the same new file and print
# the same dump of it, byte for byte, "\n" line ends included.
#   cmake -DWINDOWS_CLI=... -DEMULATOR=... -DWORK_DIR=... -P DumpMatchesNative.cmake
# The native program is named by the environment variable VORN_NATIVE_CLI.
set(native $ENV{VORN_NATIVE_CLI})
if(NOT native OR NOT EXISTS "${native}")
    message(FATAL_ERROR "VORN_NATIVE_CLI does not name a native vorn-cli: \"${native}\"")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run_both name)
    execute_process(COMMAND ${native} ${ARGN} OUTPUT_FILE ${WORK_DIR}/native-${name}
        RESULT_VARIABLE native_result WORKING_DIRECTORY ${WORK_DIR})
    execute_process(COMMAND ${EMULATOR} ${WINDOWS_CLI} ${ARGN} OUTPUT_FILE ${WORK_DIR}/windows-${name}
        RESULT_VARIABLE windows_result WORKING_DIRECTORY ${WORK_DIR})
    if(NOT native_result EQUAL 0 OR NOT windows_result EQUAL 0)
        message(FATAL_ERROR "vorn-cli ${ARGN}: native exit ${native_result}, Windows exit ${windows_result}")
    endif()
endfunction()

function(expect_same_bytes first second)
    file(SHA256 ${first} first_hash)
    file(SHA256 ${second} second_hash)
    file(SIZE ${first} first_size)
    if(NOT first_hash STREQUAL second_hash OR first_size EQUAL 0)
        message(FATAL_ERROR "${first} and ${second} differ (or are empty)")
    endif()
endfunction()

foreach(band 0 3)
    execute_process(COMMAND ${native} new native-${band}.dat --band ${band}
        RESULT_VARIABLE native_result WORKING_DIRECTORY ${WORK_DIR})
    execute_process(COMMAND ${EMULATOR} ${WINDOWS_CLI} new windows-${band}.dat --band ${band}
        RESULT_VARIABLE windows_result WORKING_DIRECTORY ${WORK_DIR})
    if(NOT native_result EQUAL 0 OR NOT windows_result EQUAL 0)
        message(FATAL_ERROR "vorn-cli new --band ${band}: native exit ${native_result}, Windows exit ${windows_result}")
    endif()
    expect_same_bytes(${WORK_DIR}/native-${band}.dat ${WORK_DIR}/windows-${band}.dat)
    run_both(dump-${band}.json dump native-${band}.dat)
    expect_same_bytes(${WORK_DIR}/native-dump-${band}.json ${WORK_DIR}/windows-dump-${band}.json)
endforeach()
