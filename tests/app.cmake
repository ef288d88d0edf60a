ostrevan_add_test(tst_backend tst_backend.cpp)

ostrevan_add_test(tst_startup tst_startup.cpp)
target_compile_definitions(tst_startup PRIVATE
    STARTUP_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data/startup"
    APP_PATH="$<TARGET_FILE:appOstrevan>")
add_dependencies(tst_startup appOstrevan)
# Which renderer the window gets shows only where OpenGL is on offer: on an X
# server. The case skips itself offscreen.
find_program(OSTREVAN_XVFB_RUN xvfb-run)
if(OSTREVAN_XVFB_RUN)
    add_test(NAME tst_startup_renderer
        COMMAND ${OSTREVAN_XVFB_RUN} -a -s "-screen 0 1024x768x24"
            $<TARGET_FILE:tst_startup> rendererFollowsTheEnvironment)
    set_tests_properties(tst_startup_renderer PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS unit RESOURCE_LOCK xvfb)
endif()

ostrevan_add_test(tst_openwith tst_openwith.cpp)

ostrevan_add_test(tst_controller tst_controller.cpp)
target_link_libraries(tst_controller PRIVATE ostrevan_test_support)
target_compile_definitions(tst_controller PRIVATE FAKETOOL_PATH="$<TARGET_FILE:faketool>")
add_dependencies(tst_controller faketool)

ostrevan_add_test(tst_module tst_module.cpp)

if(NOT WIN32)
    add_test(NAME program_symbols
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-symbols.sh $<TARGET_FILE:appOstrevan>)
endif()

ostrevan_add_test(tst_codecsupport tst_codecsupport.cpp)
target_link_libraries(tst_codecsupport PRIVATE ostrevan_test_support)

ostrevan_add_test(tst_runstatus tst_runstatus.cpp)
