# Lays the fixture project in a folder of its own with one way round the layers, configures it, and runs the layers
# check on it: the check has to pass with none and, with one, fail and say what it found.
#
# With BUILD, it builds the fixture as well, to show that the way round is one that builds.
#
#   cmake -DBYPASS=<name> -DFOUND=<what the check says> -DWORK=<folder> [-DGENERATOR=<name>] [-DBUILD=ON]
#         -P CheckBypass.cmake

cmake_minimum_required(VERSION 3.25)

set(source ${WORK}/source)
file(REMOVE_RECURSE ${WORK})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/fixture/ DESTINATION ${source})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/Facts.cmake DESTINATION ${WORK})
if(IS_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/cases/${BYPASS})
    file(COPY ${CMAKE_CURRENT_LIST_DIR}/cases/${BYPASS}/ DESTINATION ${source})
endif()
if(BYPASS STREQUAL "symbolic-link-to-a-later-layer")
    file(CREATE_LINK ../top ${source}/low/up SYMBOLIC)
endif()

set(generator "")
if(GENERATOR)
    set(generator -G ${GENERATOR})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${WORK}/build ${generator} -DBYPASS=${BYPASS}
                RESULT_VARIABLE configured OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "The fixture does not configure with ${BYPASS}:\n${said}")
endif()
if(BUILD)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build RESULT_VARIABLE built OUTPUT_VARIABLE said
                    ERROR_VARIABLE said)
    if(NOT built EQUAL 0)
        message(FATAL_ERROR "The fixture does not build with ${BYPASS}:\n${said}")
    endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DLAYERS=${WORK}/build/Layers.cmake -P ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake
                RESULT_VARIABLE checked OUTPUT_VARIABLE said ERROR_VARIABLE said)
# The check wraps its messages; one line of words is easier to match.
string(REGEX REPLACE "[ \t\n]+" " " said "${said}")
if(BYPASS STREQUAL "none")
    if(NOT checked EQUAL 0)
        message(FATAL_ERROR "The check fails the fixture without a bypass: ${said}")
    endif()
elseif(checked EQUAL 0)
    message(FATAL_ERROR "The check passes the fixture with ${BYPASS}: ${said}")
elseif(NOT said MATCHES "${FOUND}")
    message(FATAL_ERROR "The check fails the fixture with ${BYPASS}, but does not say `${FOUND}`: ${said}")
endif()
