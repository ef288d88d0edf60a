ostrevan_add_test(tst_resources tst_resources.cpp)
target_compile_definitions(tst_resources PRIVATE
    OSTREVAN_QML_SOURCE_DIR="${PROJECT_SOURCE_DIR}/qml")

# The Windows resource script is compiled for real only by Windows builds; here Debian's MinGW
# windres compiles it so that a broken script fails on every CI run. MSVC hosts compile the
# script with their own build and have neither windres nor a GCC-style preprocessor.
if(NOT MSVC)
    # Left NOTFOUND on purpose when missing: the check then fails rather than being skipped.
    find_program(OSTREVAN_WINDRES NAMES x86_64-w64-mingw32-windres)
    add_test(NAME windows_resources
        COMMAND ${CMAKE_COMMAND}
            -DWINDRES=${OSTREVAN_WINDRES}
            -DPREPROCESSOR=${CMAKE_CXX_COMPILER}
            -DRC_FILE=${PROJECT_BINARY_DIR}/resources/appOstrevan.rc
            -DVERSION=${PROJECT_VERSION}
            -DICON_FILE=${PROJECT_SOURCE_DIR}/resources/favicon.ico
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/windows_resources
            -P ${CMAKE_CURRENT_SOURCE_DIR}/check_windows_resources.cmake)
endif()
