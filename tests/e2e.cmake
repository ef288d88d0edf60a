# End-to-end tests of the whole flow: the window, the controller, the job and
# the stand-in tool converting for real with Debian's ffmpeg (label "e2e").

ostrevan_add_test(tst_endtoend e2e/tst_endtoend.cpp)
target_link_libraries(tst_endtoend PRIVATE Qt6::Gui Qt6::Quick ostrevan_test_support)
add_dependencies(tst_endtoend Quillrun)
target_compile_definitions(tst_endtoend PRIVATE
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>"
    E2E_LAYOUT_FILE="${CMAKE_CURRENT_SOURCE_DIR}/e2e/layout.json")
set_tests_properties(tst_endtoend PROPERTIES LABELS e2e TIMEOUT 2400)
ostrevan_allow_long_functions(tst_endtoend)

# The built program on a virtual X display, driven only from outside: xdotool
# for the mouse and keyboard, python3-xlib to read pixels and close the window
# the way a window manager does. The system Python is preferred: that is where
# Debian's python3-xlib lives.
find_program(OSTREVAN_XVFB_RUN xvfb-run)
find_program(OSTREVAN_E2E_PYTHON NAMES python3 HINTS /usr/bin NO_CACHE)
if(OSTREVAN_E2E_PYTHON)
    execute_process(COMMAND ${OSTREVAN_E2E_PYTHON} -c "import Xlib"
        RESULT_VARIABLE xlib_missing OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT OSTREVAN_XVFB_RUN OR NOT OSTREVAN_E2E_PYTHON OR xlib_missing)
    message(WARNING "xvfb-run or python3 with python3-xlib is missing: "
        "the end-to-end tests under Xvfb are not registered")
    return()
endif()

foreach(scenario IN ITEMS convert stop close stop-stuck close-stuck browse keyboard)
    add_test(NAME e2e_xvfb_${scenario}
        COMMAND ${OSTREVAN_XVFB_RUN} -a -s "-screen 0 1024x768x24"
            ${OSTREVAN_E2E_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xvfb_scenarios.py
            $<TARGET_FILE:appOstrevan> ${scenario})
    # xvfb-run -a takes the first free display number; two starting at once can
    # pick the same one.
    set_tests_properties(e2e_xvfb_${scenario} PROPERTIES
        LABELS e2e RESOURCE_LOCK xvfb TIMEOUT 900)
endforeach()

# A folder dropped from another X client: the drag source is a small Qt program.
if(UNIX AND NOT APPLE) # wayland_dragsource is made in desktop.cmake
    add_test(NAME e2e_xvfb_list
        COMMAND ${OSTREVAN_XVFB_RUN} -a -s "-screen 0 1024x768x24"
            ${OSTREVAN_E2E_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xvfb_scenarios.py
            $<TARGET_FILE:appOstrevan> list)
    set_tests_properties(e2e_xvfb_list PROPERTIES
        ENVIRONMENT "OSTREVAN_DRAG_SOURCE=$<TARGET_FILE:wayland_dragsource>"
        LABELS e2e RESOURCE_LOCK xvfb TIMEOUT 900)
endif()
