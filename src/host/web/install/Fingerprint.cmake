# Writes the service worker for the files in SITE: their list, and a fingerprint of their contents.
# usage: cmake -DSITE=folder -DFILES=a;b -DTEMPLATE=service-worker.js -P Fingerprint.cmake
# Every file under SITE/sounds is listed too.

set(contents "")
set(FILES_LIST "\"./\"")
file(GLOB_RECURSE sounds RELATIVE ${SITE} ${SITE}/sounds/*)
list(SORT sounds)
foreach(name IN LISTS FILES sounds)
    if(NOT EXISTS ${SITE}/${name})
        message(FATAL_ERROR "The page has no ${name}")
    endif()
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND contents "${name} ${hash}\n")
    string(APPEND FILES_LIST ", \"${name}\"")
endforeach()
string(SHA256 FINGERPRINT "${contents}")
string(SUBSTRING ${FINGERPRINT} 0 16 FINGERPRINT)
set(FILES ${FILES_LIST})
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
