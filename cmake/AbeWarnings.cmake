# Strict warnings for the project's own targets: abe_strict(target)
function(abe_strict target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
        $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast>
        # clang knows only the plain -Wshadow, which also flags constructor parameters
        $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
    get_target_property(_libs ${target} LINK_LIBRARIES)
    if(_libs MATCHES "Qt6::")
        target_compile_definitions(${target} PRIVATE
            QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
            QT_NO_FOREACH QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
    endif()
endfunction()
