# Makes an empty home for each test: cmake -DHOMES=<folder> -DNAMES=<a|b|...> -P <this file>
cmake_minimum_required(VERSION 3.24)

file(REMOVE_RECURSE "${HOMES}")
string(REPLACE "|" ";" names "${NAMES}")
foreach(name IN LISTS names)
    foreach(folder IN ITEMS .config .local/share .cache)
        file(MAKE_DIRECTORY "${HOMES}/${name}/${folder}")
    endforeach()
endforeach()
