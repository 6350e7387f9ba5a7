# A build must not write into the builder's home. Configures the project afresh with a home
# of its own and checks that configuring left it empty and that no build step registers
# anything there.
set(work "${WORK_DIR}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/home")
set(ENV{HOME} "${work}/home")
set(ENV{XDG_DATA_HOME} "${work}/home/.local/share")
set(ENV{XDG_CONFIG_HOME} "${work}/home/.config")
set(ENV{XDG_CACHE_HOME} "${work}/home/.cache")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${work}/build" -G Ninja
        -DCMAKE_MAKE_PROGRAM=${NINJA}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Configuring failed:\n${output}")
endif()
execute_process(COMMAND ${NINJA} -C "${work}/build" -t commands all
    OUTPUT_VARIABLE commands RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ninja could not list the build's commands")
endif()
file(GLOB_RECURSE written LIST_DIRECTORIES true "${work}/home/*")
file(REMOVE_RECURSE "${work}")
if(written)
    list(JOIN written "\n  " listed)
    message(FATAL_ERROR "Configuring wrote into the home folder:\n  ${listed}")
endif()
string(REGEX MATCHALL "[^\n]*fensterkit-register [^\n]*libfensterkit[^\n]*" registering "${commands}")
if(registering)
    list(JOIN registering "\n  " listed)
    message(FATAL_ERROR "The build registers Fensterkit in the user's registry file:\n  ${listed}")
endif()
