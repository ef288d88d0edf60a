#pragma once

// What the program and the converter tool agree on. The stand-in tool in
// tools/quillrun includes this header too, so both sides change together.

namespace ToolContract {

#ifdef _WIN32
inline constexpr char toolFileName[] = "Quillrun.exe";
inline constexpr char fallbackPath[] = "C:/deploymsvc/Quillrun/Quillrun.exe";
#else
inline constexpr char toolFileName[] = "Quillrun";
#  ifdef OSTREVAN_TOOL_FALLBACK
inline constexpr char fallbackPath[] = OSTREVAN_TOOL_FALLBACK;
#  else
inline constexpr char fallbackPath[] = "/usr/lib/ostrevan/Quillrun/Quillrun";
#  endif
#endif

// Folder beside the program's executable that holds the tool.
inline constexpr char toolFolder[] = "Quillrun";

// First argument of a normal run.
inline constexpr char runCode[] = "-i";

// Replaces the first argument when the tool is started again after a crash.
inline constexpr char restartCode[] = "7341";

// Written to the tool's standard input to ask it to finish and exit.
inline constexpr char quitKey = 'q';

} // namespace ToolContract
