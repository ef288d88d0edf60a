# Tests of the list of files: names, sources, rows, the saved list and the
# runner (with the fake tool, and with the stand-in on real media).

ostrevan_add_test(tst_destinationnames tst_destinationnames.cpp)
ostrevan_add_test(tst_batchmodel tst_batchmodel.cpp)
ostrevan_add_test(tst_batchstore tst_batchstore.cpp)
