# ostrevan-cli: its command line as a table, and the built program converting
# real files with the stand-in tool and ffmpeg.
ostrevan_add_test(tst_cliarguments CORE tst_cliarguments.cpp)
target_link_libraries(tst_cliarguments PRIVATE ostrevan_cli)

ostrevan_add_test(tst_cli CORE cli/tst_cli.cpp)
target_link_libraries(tst_cli PRIVATE ostrevan_test_support)
add_dependencies(tst_cli ostrevan-cli Quillrun)
target_compile_definitions(tst_cli PRIVATE CLI_PATH="$<TARGET_FILE:ostrevan-cli>")
set_tests_properties(tst_cli PROPERTIES TIMEOUT 900)
ostrevan_allow_long_functions(tst_cli)
