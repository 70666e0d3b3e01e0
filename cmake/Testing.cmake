# Tests are found by their file names and are called <folder>/<name>: tests/utils/tst_thread.cpp is utils/thread.

set(TYX_TEST_ENVIRONMENT
    "QML2_IMPORT_PATH=${TYX_IMPORT_ROOT}"
    "QT_MESSAGE_PATTERN=[%{type}] %{if-category}%{category}: %{endif}%{message}"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/leaks.supp:print_suppressions=0"
    "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/races.supp"
    "UBSAN_OPTIONS=print_stacktrace=1"
    "LP_NUM_THREADS=2"
    "QTEST_DISABLE_STACK_DUMP=1")
if(CMAKE_CROSSCOMPILING)
    # Mesa's default software driver draws nothing that is blended when it runs under qemu.
    list(APPEND TYX_TEST_ENVIRONMENT GALLIUM_DRIVER=softpipe)
endif()

# What fails a test: every warning but the two with which the SVG cache reports each field that it makes,
# "tyx.svg: Creating texture for" and "tyx.svg: Generation took". CMake's expressions cannot say "not".
set(TYX_UNEXPECTED_MESSAGE
    "\\[critical\\]|\\[warning\\] ([^t]|t[^y]|ty[^x]|tyx[^.]|tyx\\.[^s]|tyx\\.svg: ([^CG]|C[^r]))")

# The OpenGL flavours, render loops and hash that tyx_add_test_variant() can repeat a test with.
set(TYX_VARIANT_basic "QSG_RENDER_LOOP=basic")
set(TYX_VARIANT_gles "TYX_TEST_GLES=1" "QT_XCB_GL_INTEGRATION=xcb_egl")
set(TYX_VARIANT_gles-basic ${TYX_VARIANT_gles} ${TYX_VARIANT_basic})
# Qt's string hash as a sum of multiples of 31, which it is on a processor without SSE 4.2, such as ARMv7.
set(TYX_VARIANT_sums "QT_NO_CPU_FEATURE=sse4.2")

# tyx_register_test(<name> [NO_DISPLAY] COMMAND <target or program> [<argument>...] [ENVIRONMENT <NAME=value>...])
#
# The test runs on an X server of its own. It fails on any warning that it did not announce with
# QTest::ignoreMessage() or, in QML, ignoreWarning().
function(tyx_register_test name)
    cmake_parse_arguments(arg "NO_DISPLAY" "" "COMMAND;ENVIRONMENT" ${ARGN})
    list(POP_FRONT arg_COMMAND program)
    if(TARGET ${program})
        set(program ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${program}>)
    endif()
    if(arg_NO_DISPLAY)
        list(PREPEND program --no-display)
    endif()
    list(PREPEND program ${PROJECT_SOURCE_DIR}/scripts/headless)
    tyx_test_folder(folder)
    add_test(NAME ${folder}/${name} COMMAND ${program} ${arg_COMMAND})
    set_tests_properties(${folder}/${name} PROPERTIES
        ENVIRONMENT "${TYX_TEST_ENVIRONMENT};${arg_ENVIRONMENT}"
        FAIL_REGULAR_EXPRESSION "${TYX_UNEXPECTED_MESSAGE}")
endfunction()

# tyx_add_tests([NO_DISPLAY] [LIBRARIES <library>...])
#
# Makes a test of each tst_*.cpp in the current folder. The folder's other C++ files are helpers
# that its tests share. The target tests_<folder> builds them all; TEST_DATA_DIR is the folder's data/.
function(tyx_add_tests)
    cmake_parse_arguments(arg "NO_DISPLAY" "" "LIBRARIES" ${ARGN})
    if(arg_NO_DISPLAY)
        set(display NO_DISPLAY)
    endif()
    if(NOT arg_LIBRARIES)
        set(arg_LIBRARIES tyx_testsupport)
    endif()
    tyx_test_group(group)

    file(GLOB helpers CONFIGURE_DEPENDS *.cpp *.h)
    file(GLOB programs CONFIGURE_DEPENDS tst_*.cpp)
    list(REMOVE_ITEM helpers ${programs})
    if(helpers)
        add_library(${group}_helpers STATIC ${helpers})
        set(scope PUBLIC)
    else()
        add_library(${group}_helpers INTERFACE)
        set(scope INTERFACE)
    endif()
    target_link_libraries(${group}_helpers ${scope} Qt5::Test ${arg_LIBRARIES})
    target_compile_definitions(${group}_helpers ${scope} TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")

    if(CMAKE_CROSSCOMPILING)
        tyx_leave_out_process_starters(programs)
    endif()
    foreach(source IN LISTS programs)
        tyx_test_name(name ${source})
        add_executable(tst_${name} ${source})
        target_link_libraries(tst_${name} PRIVATE ${group}_helpers)
        add_dependencies(${group} tst_${name})
        tyx_register_test(${name} ${display} COMMAND tst_${name})
    endforeach()
endfunction()

# tyx_add_qml_tests()
#
# Makes a Qt Quick Test of each tst_*.qml in the current folder.
function(tyx_add_qml_tests)
    tyx_test_group(group)
    add_dependencies(${group} quicktestrunner)
    file(GLOB cases CONFIGURE_DEPENDS tst_*.qml)
    foreach(case IN LISTS cases)
        tyx_test_name(name ${case})
        tyx_register_test(${name} COMMAND quicktestrunner -input ${case})
    endforeach()
endfunction()

# tyx_add_test_variant(<name> <variant>...)
#
# Runs tst_<name> again for each of basic, gles, gles-basic and sums that is named.
function(tyx_add_test_variant name)
    foreach(variant IN LISTS ARGN)
        tyx_register_test(${name}.${variant} COMMAND tst_${name} ENVIRONMENT ${TYX_VARIANT_${variant}})
    endforeach()
endfunction()

# A test that starts another process is neither built nor registered in a cross build. Under qemu, QProcess
# misses that its fork has failed, and may then kill every process of the user in place of its child.
function(tyx_leave_out_process_starters list)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${${list}})
    foreach(source IN LISTS ${list})
        file(STRINGS ${source} mentions REGEX "QProcess|ChildProcess")
        if(NOT mentions STREQUAL "")
            list(REMOVE_ITEM ${list} ${source})
        endif()
    endforeach()
    set(${list} ${${list}} PARENT_SCOPE)
endfunction()

function(tyx_test_folder result)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    set(${result} ${folder} PARENT_SCOPE)
endfunction()

# The target that builds what the current folder's tests need.
function(tyx_test_group result)
    tyx_test_folder(folder)
    string(REPLACE "/" "_" group tests_${folder})
    if(NOT TARGET ${group})
        add_custom_target(${group})
    endif()
    set(${result} ${group} PARENT_SCOPE)
endfunction()

function(tyx_test_name result source)
    cmake_path(GET source STEM stem)
    string(REGEX REPLACE "^tst_" "" name ${stem})
    set(${result} ${name} PARENT_SCOPE)
endfunction()
