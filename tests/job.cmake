# Tests of the conversion job and its output parser.

ostrevan_add_test(tst_outputparser tst_outputparser.cpp)
target_compile_definitions(tst_outputparser PRIVATE
    OSTREVAN_FFMPEG_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data/ffmpeg")

# Runs the scripted fake tool and, for one real conversion, the stand-in.
ostrevan_add_test(tst_videofileconverter tst_videofileconverter.cpp)
target_link_libraries(tst_videofileconverter PRIVATE ostrevan_test_support)
add_dependencies(tst_videofileconverter faketool Quillrun)
target_compile_definitions(tst_videofileconverter PRIVATE
    FAKETOOL_PATH="$<TARGET_FILE:faketool>"
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>")
