# Fails when a file of a library includes a header of a folder that its own folder does not link, directly or through
# what it links; when a folder links one that is made after it; or when one of the folders that stand side by side
# reaches another. Every library has src/ as a public include folder, so such an include would build; it would still
# turn the layers upside down.
#
#   cmake -DLAYERS=<the facts that tests/layers/CMakeLists.txt wrote> -P CheckIncludes.cmake

cmake_minimum_required(VERSION 3.25)

include(${LAYERS})

set(faults 0)
macro(fault text)
    message(SEND_ERROR "${text}")
    math(EXPR faults "${faults} + 1")
endmacro()

# What each folder reaches: itself and, transitively, what it links; and the include folders that its compiler looks
# in, its own first.
foreach(folder IN LISTS folders)
    set(reached "")
    set(pending ${folder})
    while(pending)
        list(POP_FRONT pending next)
        if(NOT next IN_LIST reached)
            list(APPEND reached ${next})
            list(APPEND pending ${links_${next}})
        endif()
    endwhile()
    set("reaches_${folder}" ${reached})
    set(roots "")
    foreach(next IN LISTS reached)
        list(APPEND roots ${includes_${next}})
    endforeach()
    list(REMOVE_DUPLICATES roots)
    set("roots_${folder}" ${roots})
endforeach()

# The order in which the folders are made is the order of the layers: a folder links only to those before it.
set(before "")
foreach(folder IN LISTS folders)
    foreach(linked IN LISTS links_${folder})
        if(NOT linked IN_LIST before)
            fault("${folder} links ${linked}, a layer above it")
        endif()
    endforeach()
    list(APPEND before ${folder})
endforeach()

# Folders side by side are one layer: none of them reaches another.
foreach(folder IN LISTS side_by_side)
    foreach(other IN LISTS side_by_side)
        if(NOT other STREQUAL folder AND other IN_LIST reaches_${folder})
            fault("${folder} reaches ${other}, which stands beside it")
        endif()
    endforeach()
endforeach()

# The folder that holds a path below the project: the longest folder that is a prefix of it, or nothing.
set(by_length ${folders})
list(SORT by_length COMPARE STRING ORDER DESCENDING)
function(folder_of path out)
    foreach(folder IN LISTS by_length)
        string(FIND "${path}" "${folder}/" at)
        if(at EQUAL 0)
            set(${out} ${folder} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

# The text as the preprocessor sees its directives: lines spliced at a backslash, each comment one space. A string or
# a character literal is matched first where it starts, so that a comment mark inside one stays; neither crosses a line.
function(directives_of path out)
    file(READ ${path} text)
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE "\\\n" "" text "${text}")
    # Each literal and comment goes between two marks that no text holds; then the comments between them go.
    string(ASCII 1 open)
    string(ASCII 2 close)
    string(REGEX REPLACE
        "\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*'|/\\*([^*]|\\*+[^*/])*\\*+/|//[^\n]*"
        "${open}\\0${close}" text "${text}")
    string(REGEX REPLACE "${open}/[*/][^${close}]*${close}" " " text "${text}")
    string(REGEX REPLACE "[${open}${close}]" "" text "${text}")
    # A list would take `[`, `]`, `;` and a backslash as its own marks; none of them belongs in a plain name.
    string(REGEX REPLACE "[][;\\\\]" "<?>" text "${text}")
    string(REGEX MATCHALL "(^|\n)[ \t]*(#|%:)[ \t]*(include|import)[^\n]*" lines "${text}")
    list(TRANSFORM lines STRIP)
    set(${out} ${lines} PARENT_SCOPE)
endfunction()

set(files "")
foreach(folder IN LISTS areas)
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${PROJECT} ${PROJECT}/${folder}/*)
    list(APPEND files ${found})
endforeach()
list(FILTER files EXCLUDE REGEX "(^|/)CMakeLists\\.txt$|\\.cmake$")
list(REMOVE_DUPLICATES files)

set(checked 0)
foreach(file IN LISTS files)
    folder_of(${file} own)
    if(NOT own)
        fault("${file} belongs to no library")
        continue()
    endif()
    cmake_path(GET file PARENT_PATH directory)
    directives_of(${PROJECT}/${file} lines)
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^(#|%:)[ \t]*include[ \t]*(\"[^\"<>]+\"|<[^\"<>]+>)$")
            fault("${file} has `${line}`, which names no header plainly")
            continue()
        endif()
        set(included "${CMAKE_MATCH_2}")
        string(SUBSTRING "${included}" 1 -1 included)
        string(REGEX REPLACE ".$" "" included "${included}")
        # As the compiler finds it: beside the file for a quoted name, then in the include folders. A header found in
        # none, such as one of Qt's or the standard library's, is in no layer.
        set(found "")
        set(look ${roots_${own}})
        if(line MATCHES "\"$")
            list(PREPEND look ${PROJECT}/${directory})
        endif()
        foreach(root IN LISTS look)
            if(EXISTS ${root}/${included})
                set(found ${root}/${included})
                break()
            endif()
        endforeach()
        if(NOT found)
            continue()
        endif()
        cmake_path(RELATIVE_PATH found BASE_DIRECTORY ${PROJECT})
        cmake_path(NORMAL_PATH found)
        folder_of(${found} theirs)
        math(EXPR checked "${checked} + 1")
        if(NOT theirs)
            fault("${file} includes ${found}, of no library")
        elseif(NOT theirs IN_LIST reaches_${own})
            fault("${file} includes ${found}, of ${theirs}, which ${own} does not link")
        endif()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} against the layers")
endif()
list(LENGTH files count)
message(STATUS "${checked} includes of ${count} files follow the layers")
