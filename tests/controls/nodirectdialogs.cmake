# Fails when a window outside the control kit opens the file, colour or font dialog itself:
# every window goes through the dialog helpers, which tests can answer.
file(GLOB_RECURSE sources "${SOURCE_DIR}/reader/*.cpp" "${SOURCE_DIR}/reader/*.h"
    "${SOURCE_DIR}/updater/*.cpp" "${SOURCE_DIR}/updater/*.h")
set(offenders "")
foreach(source IN LISTS sources)
    if(source MATCHES "/reader/controls/")
        continue()
    endif()
    file(STRINGS "${source}" hits REGEX "Q(File|Color|Font)Dialog")
    if(hits)
        list(APPEND offenders "${source}")
    endif()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " listed)
    message(FATAL_ERROR "Dialogs opened directly instead of through the dialog helpers:\n  ${listed}")
endif()
