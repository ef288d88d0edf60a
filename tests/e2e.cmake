# End-to-end tests of the whole flow: the window, the controller, the job and
# the stand-in tool converting for real with Debian's ffmpeg (label "e2e").

ostrevan_add_test(tst_endtoend e2e/tst_endtoend.cpp)
target_link_libraries(tst_endtoend PRIVATE Qt6::Gui Qt6::Quick)
add_dependencies(tst_endtoend Quillrun)
target_compile_definitions(tst_endtoend PRIVATE
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>"
    E2E_LAYOUT_FILE="${CMAKE_CURRENT_SOURCE_DIR}/e2e/layout.json")
set_tests_properties(tst_endtoend PROPERTIES LABELS e2e)
