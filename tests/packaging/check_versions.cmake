# The version the project is built as is the one the metainfo's newest release and the man
# pages name.
#   cmake -DVERSION=... -DPACKAGING_DIR=... -P check_versions.cmake
set(failures)
file(READ ${PACKAGING_DIR}/org.example.dentelo.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" release "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    list(APPEND failures "metainfo's newest release is '${CMAKE_MATCH_1}', the project is ${VERSION}")
endif()
foreach(page dentelo.1 dentelo-report.1)
    file(STRINGS ${PACKAGING_DIR}/man/${page} title REGEX "^\\.TH ")
    if(NOT title MATCHES "\"Dentelo ${VERSION}\"")
        list(APPEND failures "${page} names another version: ${title}")
    endif()
endforeach()
if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
