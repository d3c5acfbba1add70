# Plays SCRIPT with DRIVER in FOLDER, which is emptied first.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND ${DRIVER} --strict ${FLAGS} --data ${FOLDER}/data ${SCRIPT}
                WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
