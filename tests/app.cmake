ostrevan_add_test(tst_backend tst_backend.cpp)

ostrevan_add_test(tst_startup tst_startup.cpp)
target_compile_definitions(tst_startup PRIVATE
    STARTUP_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data/startup"
    APP_PATH="$<TARGET_FILE:appOstrevan>")
add_dependencies(tst_startup appOstrevan)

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
