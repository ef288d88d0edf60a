# Scripted stand-in for the converter tool, shared by the process-level tests:
# depend on it with add_dependencies(<test> faketool) and pass
# FAKETOOL_PATH="$<TARGET_FILE:faketool>".
add_executable(faketool faketool/main.cpp)
target_include_directories(faketool PRIVATE ${PROJECT_SOURCE_DIR}/conversion)

ostrevan_add_test(tst_childprocess CORE tst_childprocess.cpp)
target_link_libraries(tst_childprocess PRIVATE ostrevan_test_support)
target_compile_definitions(tst_childprocess PRIVATE FAKETOOL_PATH="$<TARGET_FILE:faketool>")
add_dependencies(tst_childprocess faketool)

ostrevan_add_test(tst_quillrun CORE tst_quillrun.cpp)
target_compile_definitions(tst_quillrun PRIVATE
    FAKETOOL_PATH="$<TARGET_FILE:faketool>"
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>")
add_dependencies(tst_quillrun faketool Quillrun)
