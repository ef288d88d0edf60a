# Tests of the list of files: names, sources, rows, the saved list and the
# runner (with the fake tool, and with the stand-in on real media).

ostrevan_add_test(tst_destinationnames CORE tst_destinationnames.cpp)
ostrevan_add_test(tst_batchmodel tst_batchmodel.cpp)
ostrevan_add_test(tst_batchstore CORE tst_batchstore.cpp)
# The header that fills a disk.
target_include_directories(tst_batchstore PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)

# The runner with the scripted fake tool, and with the stand-in on real media.
ostrevan_add_test(tst_batchrunner CORE tst_batchrunner.cpp)
target_link_libraries(tst_batchrunner PRIVATE ostrevan_test_support)
add_dependencies(tst_batchrunner faketool Quillrun)
target_compile_definitions(tst_batchrunner PRIVATE
    FAKETOOL_PATH="$<TARGET_FILE:faketool>"
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>")

# The list with its descriptions: the queue, the note, and every track kept
# with the stand-in on real media.
ostrevan_add_test(tst_batchlist tst_batchlist.cpp)
target_link_libraries(tst_batchlist PRIVATE ostrevan_test_support)
add_dependencies(tst_batchlist faketool Quillrun)
target_compile_definitions(tst_batchlist PRIVATE
    FAKETOOL_PATH="$<TARGET_FILE:faketool>"
    QUILLRUN_PATH="$<TARGET_FILE:Quillrun>")

# The kinds of file taken as media, against the tool and the desktop entry.
ostrevan_add_test(tst_mediasources tst_mediasources.cpp)
target_link_libraries(tst_mediasources PRIVATE ostrevan_test_support)
target_compile_definitions(tst_mediasources PRIVATE
    OSTREVAN_DESKTOP_ENTRY="${PROJECT_SOURCE_DIR}/resources/ostrevan.desktop")
