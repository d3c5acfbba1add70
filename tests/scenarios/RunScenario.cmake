# FLAGS may hold several flags apart by blanks.
separate_arguments(FLAGS)

# Plays SCRIPT with DRIVER in FOLDER, which is emptied first.
function(play answers)
    file(REMOVE_RECURSE ${FOLDER})
    file(MAKE_DIRECTORY ${FOLDER})
    execute_process(COMMAND ${DRIVER} --strict --verbose ${FLAGS} --data ${FOLDER}/data ${SCRIPT}
                    WORKING_DIRECTORY ${FOLDER} OUTPUT_VARIABLE output ERROR_VARIABLE log ECHO_OUTPUT_VARIABLE
                    ECHO_ERROR_VARIABLE COMMAND_ERROR_IS_FATAL ANY)
    expect_no_token("${output}${log}" "the driver's output or log")
    set(${answers} "${output}" PARENT_SCOPE)
endfunction()

# The social sandbox's tokens all begin alike. The game may only hold them in memory.
function(expect_no_token text where)
    string(FIND "${text}" "sandbox-token-" found)
    if(NOT found EQUAL -1)
        message(FATAL_ERROR "A token appears in ${where}")
    endif()
endfunction()

function(expect_no_token_in_files)
    file(GLOB_RECURSE files ${FOLDER}/*)
    foreach(file IN LISTS files)
        file(STRINGS ${file} lines REGEX "sandbox-token-")
        if(lines)
            message(FATAL_ERROR "A token appears in ${file}")
        endif()
    endforeach()
endfunction()

play(first)
expect_no_token_in_files()
file(STRINGS ${SCRIPT} twice REGEX "^# twice$")
if(twice)
    play(second)
    if(NOT first STREQUAL second)
        message(FATAL_ERROR "The two runs answered differently")
    endif()
endif()

# With LUMBROOK_SCENARIO_PICTURES=failed, a run that passed leaves no pictures: the tours of every screen in every
# language and shape take gigabytes, more than a small machine's disk holds beside the builds.
if("$ENV{LUMBROOK_SCENARIO_PICTURES}" STREQUAL "failed")
    file(GLOB pictures ${FOLDER}/*.png)
    if(pictures)
        file(REMOVE ${pictures})
    endif()
endif()
