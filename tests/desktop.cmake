# The desktop around the window, on a private session bus (dbus-run-session)
# with Debian's notification server dunst on a virtual X display.
if(UNIX AND NOT APPLE)
    find_program(OSTREVAN_DBUS_RUN_SESSION dbus-run-session)
    find_program(OSTREVAN_XVFB_RUN xvfb-run)
    qt_add_executable(tst_desktopsession desktop/tst_desktopsession.cpp)
    target_link_libraries(tst_desktopsession PRIVATE Ostrevan::window Qt6::Test)
    ostrevan_skip_qml_import_scan(tst_desktopsession)
    target_compile_definitions(tst_desktopsession PRIVATE APP_PATH="$<TARGET_FILE:appOstrevan>")
    add_dependencies(tst_desktopsession appOstrevan)
    if(OSTREVAN_DBUS_RUN_SESSION AND OSTREVAN_XVFB_RUN)
        add_test(NAME tst_desktopsession
            COMMAND ${OSTREVAN_DBUS_RUN_SESSION} -- ${OSTREVAN_XVFB_RUN} -a
                -s "-screen 0 1024x768x24" $<TARGET_FILE:tst_desktopsession>)
        # A real X window, so that it gains and loses the keyboard as on a desktop.
        set(environment "QT_QPA_PLATFORM=xcb")
        if(OSTREVAN_SANITIZE)
            list(APPEND environment ${sanitizer_environment})
        endif()
        set_tests_properties(tst_desktopsession PROPERTIES
            ENVIRONMENT "${environment}" LABELS unit RESOURCE_LOCK xvfb)
    endif()
endif()

# For scripts/check-wayland.sh: a file dragged through the compositor.
if(UNIX AND NOT APPLE)
    qt_add_executable(wayland_dragsource wayland/dragsource.cpp)
    target_link_libraries(wayland_dragsource PRIVATE Qt6::Gui)
endif()
