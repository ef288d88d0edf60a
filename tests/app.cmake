# Full stacks, so that a leak inside Qt's libraries is told by where it comes
# from: the tests that show the window need them.
set(full_stacks "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0")

ostrevan_add_test(tst_backend tst_backend.cpp)

ostrevan_add_test(tst_startup tst_startup.cpp)
target_compile_definitions(tst_startup PRIVATE
    STARTUP_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data/startup"
    APP_PATH="$<TARGET_FILE:appOstrevan>")
add_dependencies(tst_startup appOstrevan)
# Its list cases show the window in a child that inherits this environment.
if(OSTREVAN_SANITIZE)
    set_property(TEST tst_startup APPEND PROPERTY ENVIRONMENT ${full_stacks})
endif()
# Which renderer the window gets shows only where OpenGL is on offer: on an X
# server. The case skips itself offscreen.
find_program(OSTREVAN_XVFB_RUN xvfb-run)
if(OSTREVAN_XVFB_RUN)
    add_test(NAME tst_startup_renderer
        COMMAND ${OSTREVAN_XVFB_RUN} -a -s "-screen 0 1024x768x24"
            $<TARGET_FILE:tst_startup> rendererFollowsTheEnvironment)
    set(renderer_environment "QT_QPA_PLATFORM=offscreen")
    if(OSTREVAN_SANITIZE)
        list(APPEND renderer_environment ${sanitizer_environment} ${full_stacks})
    endif()
    set_tests_properties(tst_startup_renderer PROPERTIES
        ENVIRONMENT "${renderer_environment}" LABELS unit RESOURCE_LOCK xvfb)
endif()

ostrevan_add_test(tst_openwith tst_openwith.cpp)
target_link_libraries(tst_openwith PRIVATE ostrevan_test_support)
if(OSTREVAN_SANITIZE)
    set_property(TEST tst_openwith APPEND PROPERTY ENVIRONMENT ${full_stacks})
endif()

ostrevan_add_test(tst_controller tst_controller.cpp)
target_link_libraries(tst_controller PRIVATE ostrevan_test_support)
target_compile_definitions(tst_controller PRIVATE FAKETOOL_PATH="$<TARGET_FILE:faketool>"
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>")
add_dependencies(tst_controller faketool Quillrun)

ostrevan_add_test(tst_module tst_module.cpp)

if(NOT WIN32)
    add_test(NAME program_symbols
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-symbols.sh $<TARGET_FILE:appOstrevan>)
endif()

ostrevan_add_test(tst_codecsupport CORE tst_codecsupport.cpp)
target_link_libraries(tst_codecsupport PRIVATE ostrevan_test_support)

ostrevan_add_test(tst_runstatus tst_runstatus.cpp)

ostrevan_add_test(tst_translations tst_translations.cpp)
target_compile_definitions(tst_translations PRIVATE
    OSTREVAN_I18N_DIR="${CMAKE_SOURCE_DIR}/i18n")
