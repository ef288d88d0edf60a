# Helpers shared by the tests: clips made and probed with ffmpeg, the fake
# tool's environment and record, tool processes read from /proc and a driver
# for the window. They know Qt only, not the program: a test links them with
# target_link_libraries(<test> PRIVATE ostrevan_test_support).
add_library(ostrevan_test_support STATIC
    support/mediafixtures.h support/mediafixtures.cpp
    support/toolprocesses.h support/toolprocesses.cpp
    support/faketoolscript.h support/faketoolscript.cpp
    support/windowdriver.h support/windowdriver.cpp
)
target_include_directories(ostrevan_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/support)
target_link_libraries(ostrevan_test_support PUBLIC Qt6::Core Qt6::Gui Qt6::Quick Qt6::Test)
if(OSTREVAN_SANITIZE)
    target_compile_options(ostrevan_test_support PRIVATE
        -fsanitize=address,undefined -fno-omit-frame-pointer)
endif()
