# abe_add_test(NAME n SOURCES s... [LIBS l...] [LABELS unit|widget|integration] [ENV K=V...] [TIMEOUT s])
# One executable per test, registered with CTest under its labels.
function(abe_add_test)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
    target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    abe_strict(${T_NAME})
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set(_env
        "QT_QPA_PLATFORM=offscreen"
        # English whatever the caller's desktop prefers (LANGUAGE outranks LC_ALL).
        "LANG=C.UTF-8" "LC_ALL=C.UTF-8" "LANGUAGE="
        "ABE_BIN_DIR=${CMAKE_BINARY_DIR}/bin"
        "ABE_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data"
        ${T_ENV})
    set_tests_properties(${T_NAME} PROPERTIES
        LABELS "${T_LABELS}" TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${_env}")
endfunction()
