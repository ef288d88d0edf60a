# The window and its dialogs: one Qt Quick Test harness, one test per document.
qt_add_executable(tst_qml qml/tst_qml.cpp)
target_link_libraries(tst_qml PRIVATE Ostrevan::window Qt6::Qml Qt6::QuickTest)
ostrevan_skip_qml_import_scan(tst_qml)
# A list that runs until stopped, for the buttons of a running list.
add_dependencies(tst_qml faketool Quillrun)
target_compile_definitions(tst_qml PRIVATE FAKETOOL_PATH="$<TARGET_FILE:faketool>"
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>")

foreach(view IN ITEMS window dialogs languages colours list)
    add_test(NAME tst_${view}
        COMMAND tst_qml -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_${view}.qml)
    set_tests_properties(tst_${view} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()

ostrevan_add_test(tst_returnkeys tst_returnkeys.cpp)
target_link_libraries(tst_returnkeys PRIVATE Qt6::Quick)

# The same window with the palettes of GNOME's own theme, light and dark, as
# Qt's GTK platform theme reads them from GTK, which wants an X display.
find_program(OSTREVAN_XVFB_RUN xvfb-run)
if(OSTREVAN_XVFB_RUN)
    foreach(variant IN ITEMS Adwaita Adwaita:dark)
        string(REPLACE ":" "_" name "tst_colours_${variant}")
        add_test(NAME ${name}
            COMMAND ${OSTREVAN_XVFB_RUN} -a -s "-screen 0 1024x768x24"
                $<TARGET_FILE:tst_qml> -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_colours.qml)
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=gtk3;GTK_THEME=${variant}"
            RESOURCE_LOCK xvfb)
    endforeach()
endif()
