# Fails when a file under src/ includes a header of a folder that its own folder does not link, directly or through
# what it links, or when a folder links one that is made after it. Every library has src/ as a public include folder,
# so such an include would build; it would still turn the layers upside down.
#
#   cmake -DLAYERS=<the facts that tests/layers/CMakeLists.txt wrote> -DSOURCES=<src> -P CheckIncludes.cmake

cmake_minimum_required(VERSION 3.25)

include(${LAYERS})

# What each folder reaches: itself and, transitively, what it links.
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
endforeach()

set(faults 0)

# The order in which the folders are made is the order of the layers: a folder links only to those before it.
set(before "")
foreach(folder IN LISTS folders)
    foreach(linked IN LISTS links_${folder})
        if(NOT linked IN_LIST before)
            message(SEND_ERROR "${folder} links ${linked}, a layer above it")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
    list(APPEND before ${folder})
endforeach()

# The folder that holds a path below src/: the longest folder that is a prefix of it, or nothing.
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

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
set(checked 0)
foreach(file IN LISTS files)
    folder_of(${file} own)
    if(NOT own)
        message(SEND_ERROR "${file} belongs to no library")
        math(EXPR faults "${faults} + 1")
        continue()
    endif()
    cmake_path(GET file PARENT_PATH directory)
    file(STRINGS ${SOURCES}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" included "${line}")
        # As the compiler finds it: beside the file for a quoted name, then below src/. A header found in neither,
        # such as one of Qt's or the standard library's, is in no layer.
        set(found "")
        if(line MATCHES "\"" AND EXISTS ${SOURCES}/${directory}/${included})
            set(found ${directory}/${included})
        elseif(EXISTS ${SOURCES}/${included})
            set(found ${included})
        endif()
        if(NOT found)
            continue()
        endif()
        cmake_path(NORMAL_PATH found)
        folder_of(${found} theirs)
        math(EXPR checked "${checked} + 1")
        if(NOT theirs IN_LIST reaches_${own})
            message(SEND_ERROR "${file} includes ${found}, of ${theirs}, which ${own} does not link")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} against the layers")
endif()
list(LENGTH files count)
message(STATUS "${checked} includes of ${count} files follow the layers")
