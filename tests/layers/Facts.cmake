# Writes the facts that CheckIncludes.cmake judges, for the project being configured.
#
# holdem_layer_facts(file): once every folder of the project has been read, since a target made later may still add
# to an earlier one, writes `file` by file(GENERATE), so that CMake itself evaluates each property, generator
# expressions and usage requirements handed on through links included. The layers are the libraries in the global
# property HOLDEM_LIBRARIES, lowest first; the folders in HOLDEM_SIDE_BY_SIDE are one layer.

# Every target that the project's own CMake files make, below `directory`.
function(holdem_targets_below directory out)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(below DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS below)
        holdem_targets_below(${subdirectory} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(holdem_write_layers)
    get_property(output GLOBAL PROPERTY HOLDEM_LAYERS_FACTS)
    get_property(libraries GLOBAL PROPERTY HOLDEM_LIBRARIES)
    get_property(side_by_side GLOBAL PROPERTY HOLDEM_SIDE_BY_SIDE)
    holdem_targets_below(${PROJECT_SOURCE_DIR} targets)
    # A property is read as CMake reads it, `$<BUILD_INTERFACE:…>` and `$<LINK_ONLY:…>` opened.
    macro(evaluated target property)
        set(value "[==[$<TARGET_GENEX_EVAL:${target},$<TARGET_PROPERTY:${target},${property}>>]==]")
    endmacro()
    # A link may hang on the language that links, which only a link step knows, and which no file(GENERATE) may ask
    # for: a copy of the links takes it as the language of every library here, so that such a link counts whatever
    # the language.
    macro(evaluated_links target property)
        get_target_property(raw ${target} ${property})
        if(NOT raw)
            set(raw "")
        endif()
        string(REGEX REPLACE "\\$<LINK_LANG_AND_ID:[^>]*>|\\$<LINK_LANGUAGE:[^>]*>" "1" raw "${raw}")
        string(REPLACE "$<LINK_LANGUAGE>" "CXX" raw "${raw}")
        string(REGEX REPLACE "\\$<(HOST|DEVICE)_LINK:" "$<1:" raw "${raw}")
        set_property(TARGET ${target} PROPERTY HOLDEM_LAYERS_${property} "${raw}")
        # An alias is named as a link and stands for the library it aliases.
        string(REGEX MATCHALL "[A-Za-z0-9_.+:-]+" names "${raw}")
        foreach(name IN LISTS names)
            if(TARGET ${name})
                get_target_property(aliased ${name} ALIASED_TARGET)
                if(aliased)
                    string(APPEND facts "set(\"alias_${name}\" ${aliased})\n")
                endif()
            endif()
        endforeach()
        evaluated(${target} HOLDEM_LAYERS_${property})
    endmacro()
    set(facts "# Written by tests/layers/Facts.cmake.\n")
    set(others "")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "LIBRARY$" OR target IN_LIST libraries)
            continue()
        endif()
        list(APPEND others ${target})
        get_target_property(directory ${target} SOURCE_DIR)
        string(APPEND facts "set(\"type_of_${target}\" ${type})\nset(\"folder_of_${target}\" [==[${directory}]==])\n")
        evaluated_links(${target} LINK_LIBRARIES)
        string(APPEND facts "set(\"links_${target}\" ${value})\n")
        evaluated_links(${target} INTERFACE_LINK_LIBRARIES)
        string(APPEND facts "list(APPEND \"links_${target}\" ${value})\n")
    endforeach()
    foreach(library IN LISTS libraries)
        get_target_property(directory ${library} SOURCE_DIR)
        get_target_property(binary ${library} BINARY_DIR)
        # INCLUDE_DIRECTORIES, so evaluated, holds what every library that this one links hands on; SOURCES holds
        # what was added from anywhere, relative to the library's folder where it was named so.
        string(APPEND facts "set(\"folder_of_${library}\" [==[${directory}]==])\n"
                            "set(\"generated_of_${library}\" [==[${binary}/${library}_autogen]==])\n")
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            evaluated_links(${library} ${property})
            string(APPEND facts "set(\"${property}_of_${library}\" ${value})\n")
        endforeach()
        foreach(property INCLUDE_DIRECTORIES COMPILE_OPTIONS SOURCES PRECOMPILE_HEADERS)
            evaluated(${library} ${property})
            string(APPEND facts "set(\"${property}_of_${library}\" ${value})\n")
        endforeach()
    endforeach()
    string(APPEND facts "set(PROJECT [==[${PROJECT_SOURCE_DIR}]==])\nset(libraries ${libraries})\n"
                        "set(others ${others})\nset(side_by_side ${side_by_side})\n"
                        "set(system [==[${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES}]==])\n")
    # The flags that every compile of a configuration is given, which no target holds.
    foreach(suffix "" _DEBUG _RELEASE _RELWITHDEBINFO _MINSIZEREL)
        string(APPEND facts "list(APPEND flags [==[${CMAKE_CXX_FLAGS${suffix}}]==])\n")
    endforeach()
    file(GENERATE OUTPUT ${output} CONTENT "${facts}")
endfunction()

function(holdem_layer_facts file)
    set_property(GLOBAL PROPERTY HOLDEM_LAYERS_FACTS ${file})
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL holdem_write_layers)
endfunction()
