# A folder is a target: these functions make one from all the sources below the current folder.

# holdem_folders(folder...): adds, in order, those of the folders that hold a target.
function(holdem_folders)
    foreach(folder IN LISTS ARGN)
        file(GLOB present CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
        if(present)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# holdem_side_by_side(folder...): folders of one layer, none of which may link another, as tests/layers checks.
function(holdem_side_by_side)
    foreach(folder IN LISTS ARGN)
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        set_property(GLOBAL APPEND PROPERTY HOLDEM_SIDE_BY_SIDE ${path})
    endforeach()
endfunction()

# One precompiled header for the code without a screen, one for the code with one, one for the tests.
function(holdem_header_set name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    if(HOLDEM_PCH)
        file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
        add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
        target_link_libraries(${name} PRIVATE ${arg_LINKS})
        target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
    endif()
endfunction()

set(HOLDEM_CORE_HEADERS
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <variant> <vector>
    <QDateTime> <QDebug> <QHash> <QLoggingCategory> <QObject> <QPointer> <QRect> <QStringList> <QUrl> <QVariant>)
set(HOLDEM_GUI_HEADERS ${HOLDEM_CORE_HEADERS} <QEasingCurve> <QGraphicsObject> <QPainter> <QPainterPath>)

holdem_header_set(pch_core HEADERS ${HOLDEM_CORE_HEADERS} LINKS Qt6::Core)
holdem_header_set(pch_gui HEADERS ${HOLDEM_GUI_HEADERS} LINKS Qt6::Widgets)

function(holdem_sources target header_set)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    if(HOLDEM_PCH)
        target_precompile_headers(${target} REUSE_FROM ${header_set})
    endif()
endfunction()

# holdem_library(name [GUI] [LINKS target...]): everything in the folder but a main.cpp. The libraries are listed, in
# the order they are made, in the global property HOLDEM_LIBRARIES, from which tests/layers learns the layers.
function(holdem_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "GUI" "" "LINKS")
    add_library(${name} STATIC)
    set_property(GLOBAL APPEND PROPERTY HOLDEM_LIBRARIES ${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_LINKS} Qt6::Core)
    if(arg_GUI)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        holdem_sources(${name} pch_gui)
    else()
        holdem_sources(${name} pch_core)
    endif()
endfunction()

# holdem_program(name LINKS target...): the folder's main.cpp, with the assets beside it.
function(holdem_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    add_dependencies(${name} assets)
endfunction()

# holdem_tests(name LINKS target...): a GoogleTest program whose cases carry its name as their CTest label.
function(holdem_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    add_executable(${name})
    holdem_sources(${name} pch_tests)
    target_link_libraries(${name} PRIVATE ${arg_LINKS} test_main)
    add_dependencies(${name} assets)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${name})
endfunction()
