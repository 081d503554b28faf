# Fails when a source includes a header by a path that climbs folders
# ("../frame/x.h", "./x.h"): such a path finds the header next to the file
# instead of through the include roots, so it would get around the layering.
# Run as: cmake -DROOT=<source tree> -P check_includes.cmake
file(GLOB_RECURSE sources
  ${ROOT}/runtime/*.cpp ${ROOT}/runtime/*.h
  ${ROOT}/frontend/*.cpp ${ROOT}/frontend/*.h
  ${ROOT}/app/*.cpp ${ROOT}/app/*.h
  ${ROOT}/frame/*.cpp ${ROOT}/frame/*.h
  ${ROOT}/games/*.cpp ${ROOT}/games/*.h
  ${ROOT}/cli/*.cpp ${ROOT}/cli/*.h
  ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h
  ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h
  ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h)
set(found "")
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?\\.\\.?/")
  foreach(line ${lines})
    file(RELATIVE_PATH name ${ROOT} ${source})
    string(APPEND found "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Include a header by its rooted path (\"frame/x.h\"), never by climbing folders:${found}")
endif()
