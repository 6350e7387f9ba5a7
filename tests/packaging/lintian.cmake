# The Debian package as a packager checks it: lintian reports no error and no warning (the
# package's own overrides explain what stays on purpose).
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND ${CPACK} -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}"
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
file(GLOB packages "${WORK_DIR}/*.deb")
if(NOT result EQUAL 0 OR NOT packages)
    message(FATAL_ERROR "cpack made no package:\n${output}")
endif()
execute_process(COMMAND ${LINTIAN} --no-tag-display-limit ${packages}
    OUTPUT_VARIABLE report ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${WORK_DIR}")
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" problems "${report}")
if(problems)
    string(REPLACE ";" "" problems "${problems}")
    message(FATAL_ERROR "lintian:${problems}")
endif()
message(STATUS "lintian: no errors, no warnings\n${report}")
