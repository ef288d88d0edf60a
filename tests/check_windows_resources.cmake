# Compiles the program's Windows resource script with GNU windres, decompiles the result and
# checks the icon group, the version block and the manifest in it.
# cmake -DWINDRES=... -DPREPROCESSOR=... -DRC_FILE=... -DICON_FILE=... -DVERSION=... -DWORK_DIR=...
#       -P <this file>
cmake_minimum_required(VERSION 3.24)

if(NOT EXISTS "${WINDRES}")
    message(FATAL_ERROR "x86_64-w64-mingw32-windres not found "
        "(Debian package binutils-mingw-w64-x86-64); the resource script cannot be checked")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# windres would call x86_64-w64-mingw32-gcc, which binutils alone does not bring; the host
# compiler preprocesses just as well and, like MinGW's gcc, defines __GNUC__.
set(preprocess
    --preprocessor=${PREPROCESSOR}
    --preprocessor-arg=-E --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED)

function(windres)
    execute_process(COMMAND "${WINDRES}" ${preprocess} ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " arguments)
        message(FATAL_ERROR "windres ${arguments} failed (${result}):\n${out}${err}")
    endif()
endfunction()

# The object is what a MinGW build links; the .res decompiles back to a readable script.
windres(-i "${RC_FILE}" -O coff -o "${WORK_DIR}/appOstrevan_rc.o")
windres(-i "${RC_FILE}" -O res -o "${WORK_DIR}/appOstrevan.res")
windres(-J res -i "${WORK_DIR}/appOstrevan.res" -O rc -o "${WORK_DIR}/decompiled.rc")
file(READ "${WORK_DIR}/decompiled.rc" dump)

set(failures "")
function(expect what text)
    string(FIND "${dump}" "${text}" at)
    if(at EQUAL -1)
        set(failures "${failures}\n  ${what}: no \"${text}\"" PARENT_SCOPE)
    endif()
endfunction()

# The project's version, in four numbers for the fixed part.
string(REPLACE "." ";" numbers "${VERSION}")
list(LENGTH numbers count)
while(count LESS 4)
    list(APPEND numbers 0)
    math(EXPR count "${count} + 1")
endwhile()
list(JOIN numbers ", " fixed)
expect("file version" "FILEVERSION ${fixed}")
expect("product version" "PRODUCTVERSION ${fixed}")
expect("file version string" "VALUE \"FileVersion\", \"${VERSION}\"")
expect("product version string" "VALUE \"ProductVersion\", \"${VERSION}\"")
expect("application file type" "FILETYPE 0x1\n")

# The icon group holds the three images of favicon.ico: each element's size, 32 bits per
# pixel and the byte count that the icon file's own directory gives for that image.
expect("icon group" "\"IDI_ICON1\" 14 /* RT_GROUP_ICON */")
expect("icon group count" "Has 3 elements.")
file(READ "${ICON_FILE}" ico HEX)
set(index 0)
foreach(size_octal IN ITEMS 020 040 060)
    math(EXPR entry "(6 + 16 * ${index} + 8) * 2")
    string(SUBSTRING "${ico}" ${entry} 8 le)
    string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" be "${le}")
    math(EXPR bytes "0x${be}" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR id "${index} + 1")
    expect("icon ${id}"
        "\"\\${size_octal}\\${size_octal}\\000\\000\", 1, 32, ${bytes}L, ${id}")
    math(EXPR index "${index} + 1")
endforeach()

# The manifest is resource 1 of type RT_MANIFEST and asks for no elevation.
string(FIND "${dump}" "1 24 /* RT_MANIFEST */" manifestAt)
if(manifestAt EQUAL -1)
    string(APPEND failures "\n  no manifest resource 1")
else()
    string(SUBSTRING "${dump}" ${manifestAt} -1 manifest)
    string(FIND "${manifest}" "\nEND" manifestEnd)
    string(SUBSTRING "${manifest}" 0 ${manifestEnd} manifest)
    string(FIND "${manifest}" "requestedExecutionLevel level=\"\"asInvoker\"\"" levelAt)
    if(levelAt EQUAL -1)
        string(APPEND failures "\n  the manifest does not request asInvoker")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "${RC_FILE} compiles, but${failures}\n"
        "Decompiled script: ${WORK_DIR}/decompiled.rc")
endif()
string(REPLACE ", " "." fixed "${fixed}")
message(STATUS "Windows resources: icon group, version ${fixed} and asInvoker manifest present")
