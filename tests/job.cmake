# Tests of the output parser and the conversion job.

ostrevan_add_test(tst_outputparser CORE tst_outputparser.cpp)
target_compile_definitions(tst_outputparser PRIVATE
    OSTREVAN_TRANSCRIPTS="${CMAKE_CURRENT_SOURCE_DIR}/data/transcripts")

# Runs the scripted fake tool and, for one real conversion, the stand-in.
ostrevan_add_test(tst_videofileconverter CORE tst_videofileconverter.cpp)
target_link_libraries(tst_videofileconverter PRIVATE ostrevan_test_support)
add_dependencies(tst_videofileconverter faketool Quillrun)
target_compile_definitions(tst_videofileconverter PRIVATE
    FAKETOOL_PATH="$<TARGET_FILE:faketool>"
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>")

# The table of choices against the argument rules, the codec table and the window's lists.
ostrevan_add_test(tst_choicetable tst_choicetable.cpp)
target_link_libraries(tst_choicetable PRIVATE Qt6::Quick ostrevan_test_support)
target_compile_definitions(tst_choicetable PRIVATE
    OSTREVAN_CODEC_TABLE="${PROJECT_SOURCE_DIR}/backend/codectable.inc")

# Plain words for the failures recorded above.
# and, for a folder that cannot be written, for real output of the stand-in.
ostrevan_add_test(tst_failureexplanation CORE tst_failureexplanation.cpp)
target_link_libraries(tst_failureexplanation PRIVATE ostrevan_test_support)
add_dependencies(tst_failureexplanation Quillrun)
target_compile_definitions(tst_failureexplanation PRIVATE
    OSTREVAN_TRANSCRIPTS="${CMAKE_CURRENT_SOURCE_DIR}/data/transcripts"
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>")
# The reader of the tool's description of a source, on recorded descriptions.
ostrevan_add_test(tst_mediadescription CORE tst_mediadescription.cpp)
target_compile_definitions(tst_mediadescription PRIVATE
    OSTREVAN_DESCRIPTIONS="${CMAKE_CURRENT_SOURCE_DIR}/data/descriptions")

# The describing run, with the stand-in tool on a real source and the fake tool.
ostrevan_add_test(tst_sourcedescriber CORE tst_sourcedescriber.cpp)
target_link_libraries(tst_sourcedescriber PRIVATE ostrevan_test_support)
add_dependencies(tst_sourcedescriber faketool Quillrun)
target_compile_definitions(tst_sourcedescriber PRIVATE
    FAKETOOL_PATH="$<TARGET_FILE:faketool>"
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>")

# Many sources in one describing run: real files through the stand-in tool,
# unreadable ones among them, and the fake tool for runs that stop or hang.
ostrevan_add_test(tst_batchdescriber CORE tst_batchdescriber.cpp)
target_link_libraries(tst_batchdescriber PRIVATE ostrevan_test_support)
add_dependencies(tst_batchdescriber faketool Quillrun)
target_compile_definitions(tst_batchdescriber PRIVATE
    FAKETOOL_PATH="$<TARGET_FILE:faketool>"
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>")

# Which streams go into each container: the arguments as a table, and real
# conversions into every container read back with ffprobe.
ostrevan_add_test(tst_streammapping CORE tst_streammapping.cpp)
target_link_libraries(tst_streammapping PRIVATE ostrevan_test_support)
add_dependencies(tst_streammapping Quillrun)
target_compile_definitions(tst_streammapping PRIVATE
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>"
    OSTREVAN_DESCRIPTIONS="${CMAKE_CURRENT_SOURCE_DIR}/data/descriptions")
set_tests_properties(tst_streammapping PROPERTIES TIMEOUT 900)
ostrevan_allow_long_functions(tst_streammapping)

# The tool's argument list, step by step.
ostrevan_add_test(tst_toolarguments tst_toolarguments.cpp)

# The times of a part, its problems before Start, the picture sizes.
ostrevan_add_test(tst_outputchoices tst_outputchoices.cpp)

# Picture sizes and parts of a source for real, through the stand-in tool.
ostrevan_add_test(tst_choiceconversions tst_choiceconversions.cpp)
target_link_libraries(tst_choiceconversions PRIVATE ostrevan_test_support)
add_dependencies(tst_choiceconversions Quillrun)
target_compile_definitions(tst_choiceconversions PRIVATE QUILLRUN_PATH="$<TARGET_FILE:Quillrun>")
set_tests_properties(tst_choiceconversions PROPERTIES TIMEOUT 900)
ostrevan_allow_long_functions(tst_choiceconversions)

# Starting points: data applied by one function, "Custom" when changed by hand.
ostrevan_add_test(tst_startingpoints tst_startingpoints.cpp)

# The size of a destination before converting, against real files the job writes.
ostrevan_add_test(tst_sizeestimate CORE tst_sizeestimate.cpp)
target_link_libraries(tst_sizeestimate PRIVATE ostrevan_test_support)
add_dependencies(tst_sizeestimate Quillrun)
target_compile_definitions(tst_sizeestimate PRIVATE QUILLRUN_PATH="$<TARGET_FILE:Quillrun>")

# Conversions held to a size limit, for real through the stand-in tool.
ostrevan_add_test(tst_sizelimit CORE tst_sizelimit.cpp)
target_link_libraries(tst_sizelimit PRIVATE ostrevan_test_support)
add_dependencies(tst_sizelimit Quillrun)
target_compile_definitions(tst_sizelimit PRIVATE QUILLRUN_PATH="$<TARGET_FILE:Quillrun>")
set_tests_properties(tst_sizelimit PROPERTIES TIMEOUT 1800)
ostrevan_allow_long_functions(tst_sizelimit)

# What depends on the content, sized from encoded pieces of generated sources
# against real conversions; a sampling dropped part way leaves no tool.
ostrevan_add_test(tst_sizesampler CORE tst_sizesampler.cpp)
target_link_libraries(tst_sizesampler PRIVATE ostrevan_test_support)
add_dependencies(tst_sizesampler Quillrun)
target_compile_definitions(tst_sizesampler PRIVATE QUILLRUN_PATH="$<TARGET_FILE:Quillrun>"
    OSTREVAN_FRAMECRC="${CMAKE_CURRENT_SOURCE_DIR}/data/framecrc")
set_tests_properties(tst_sizesampler PROPERTIES TIMEOUT 900)
ostrevan_allow_long_functions(tst_sizesampler)
