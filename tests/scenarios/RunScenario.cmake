# Plays SCRIPT with DRIVER in FOLDER, which is emptied first.
function(play answers)
    file(REMOVE_RECURSE ${FOLDER})
    file(MAKE_DIRECTORY ${FOLDER})
    execute_process(COMMAND ${DRIVER} --strict ${FLAGS} --data ${FOLDER}/data ${SCRIPT} WORKING_DIRECTORY ${FOLDER}
                    OUTPUT_VARIABLE output ECHO_OUTPUT_VARIABLE COMMAND_ERROR_IS_FATAL ANY)
    set(${answers} "${output}" PARENT_SCOPE)
endfunction()

play(first)
file(STRINGS ${SCRIPT} twice REGEX "^# twice$")
if(twice)
    play(second)
    if(NOT first STREQUAL second)
        message(FATAL_ERROR "The two runs answered differently")
    endif()
endif()
