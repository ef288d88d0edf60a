# The window and its dialogs: one Qt Quick Test harness, one test per document.
qt_add_executable(tst_qml qml/tst_qml.cpp)
target_link_libraries(tst_qml PRIVATE Ostrevan::core Qt6::Qml Qt6::QuickTest)
ostrevan_skip_qml_import_scan(tst_qml)

foreach(view IN ITEMS window dialogs languages)
    add_test(NAME tst_${view}
        COMMAND tst_qml -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_${view}.qml)
    set_tests_properties(tst_${view} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()

ostrevan_add_test(tst_returnkeys tst_returnkeys.cpp)
target_link_libraries(tst_returnkeys PRIVATE Qt6::Quick)
