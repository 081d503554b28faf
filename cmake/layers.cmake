# One static library per layer and per game. Each library's headers are
# reachable only through its own include root, a folder under the build tree
# holding nothing but a link to the library's source folder, so "frame/x.h"
# resolves only for targets that link yt_frame: an include against the
# direction of the layers fails to build.

# Gives `target` the include root under which `folder` (relative to the
# source tree, e.g. "frame" or "games/fobrel") is reachable as itself.
function(yt_include_root target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# A static library of the .cpp files in `folder` (and any further folders
# named after it), whose headers are reached as "folder/x.h".
function(yt_layer target folder)
  set(globs ${folder}/*.cpp)
  foreach(extra ${ARGN})
    list(APPEND globs ${extra}/*.cpp)
  endforeach()
  file(GLOB src CONFIGURE_DEPENDS ${globs})
  add_library(${target} STATIC ${src})
  yt_include_root(${target} ${folder})
endfunction()

# Libraries whose objects register themselves at start-up (clip classes,
# games, sounds): nothing calls into them by name, so they are linked whole.
# The app and the frame hold such objects too; they are linked whole through
# the edges below (frame -> app, game -> frame), and CMake refuses a target
# that also links them plainly, so none can drop out unnoticed.
function(yt_content target)
  set_property(GLOBAL APPEND PROPERTY YT_CONTENT ${target})
endfunction()

# games/<name>/ becomes yt_<name>, on top of the frame and linked whole.
function(yt_game name)
  yt_layer(yt_${name} games/${name})
  target_link_libraries(yt_${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,yt_frame>")
  yt_content(yt_${name})
endfunction()

function(yt_games)
  file(GLOB dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/games/*)
  foreach(dir ${dirs})
    file(GLOB src CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(IS_DIRECTORY ${dir} AND src)
      get_filename_component(name ${dir} NAME)
      yt_game(${name})
    endif()
  endforeach()
endfunction()

# Links every self-registering library whole into `target` (the app, the
# tests, the benchmarks), so no registration drops out at link time.
function(yt_link_content target)
  get_property(content GLOBAL PROPERTY YT_CONTENT)
  foreach(lib ${content})
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()
