# Faults and bad input through the real window, controller, job, stand-in tool
# and ffmpeg: clear alerts, the user's files intact, no tool process left.
ostrevan_add_test(tst_faults faults/tst_faults.cpp)
target_link_libraries(tst_faults PRIVATE Qt6::Quick ostrevan_test_support)
add_dependencies(tst_faults Quillrun faketool)
target_compile_definitions(tst_faults PRIVATE
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>"
    FAKETOOL_PATH="$<TARGET_FILE:faketool>")
set_tests_properties(tst_faults PROPERTIES LABELS faults TIMEOUT 900)
ostrevan_allow_long_functions(tst_faults)
