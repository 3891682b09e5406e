# Run as a script over ROOT (the sources' folder): fails on an include that points up a layer, into a folder that
# belongs to no layer, or at a library that the folder must not know. docs/architecture.md draws these layers.
cmake_minimum_required(VERSION 3.25)

# Every folder or file that the stacks below name, and for each, what it may include: `allowed_<entry>`.
set(entries "")

# A stack of layers, from the top down. Each layer is a text of folders (with their "/"), folders' top levels
# (with "/*": the files directly in the folder, none of its subfolders) or files, separated by spaces. A folder
# may include itself and every layer beneath its own; in a layer that begins "mutual:", its folders also include
# each other. A folder in two stacks may include what either allows.
macro(stack)
  set(stack_layers ${ARGN})
  list(LENGTH stack_layers stack_count)
  math(EXPR stack_last "${stack_count} - 1")
  foreach(stack_at RANGE ${stack_last})
    list(GET stack_layers ${stack_at} stack_layer)
    string(REGEX MATCH "^mutual:" stack_mutual "${stack_layer}")
    string(REGEX REPLACE "^mutual: *" "" stack_layer "${stack_layer}")
    string(REPLACE " " ";" stack_folders "${stack_layer}")
    set(stack_below "")
    math(EXPR stack_next "${stack_at} + 1")
    if(stack_next LESS_EQUAL stack_last)
      foreach(stack_lower_at RANGE ${stack_next} ${stack_last})
        list(GET stack_layers ${stack_lower_at} stack_lower)
        string(REGEX REPLACE "^mutual: *" "" stack_lower "${stack_lower}")
        string(REPLACE " " ";" stack_lower "${stack_lower}")
        list(APPEND stack_below ${stack_lower})
      endforeach()
    endif()
    foreach(stack_folder IN LISTS stack_folders)
      list(APPEND entries ${stack_folder})
      if(stack_mutual)
        list(APPEND allowed_${stack_folder} ${stack_folders} ${stack_below})
      else()
        list(APPEND allowed_${stack_folder} ${stack_folder} ${stack_below})
      endif()
    endforeach()
  endforeach()
endmacro()

# The client. A card kind lives in two folders, its records and view in card/<kind>/, its answers and bonus game
# in messaging/cards/<kind>/. The player's model sends its own requests (the bank's and an achievement's
# collect), the answers fill the model, and the loaders read the model's current kind and settings: so helpers,
# messaging and data are one layer, with the two headers of the top level that lower folders read: the build's
# settings and the mobile services.
stack(
  "main.cpp"
  "game/*"
  "mutual: game/card/ game/messaging/cards/"
  "game/view/"
  "game/scratch/"
  "mutual: game/helpers/ game/messaging/ game/data/ game/Config.h game/CoreMobileH.h"
  "platform/runtime/"
  "platform/native/"
  "platform/ui/ platform/assets/"
  "platform/audio/ platform/backend/"
  "platform/net/ platform/storage/ platform/billing/ platform/page/"
  "platform/display/"
  "platform/render/"
  "platform/core/"
  "protocol/")
# The local backend shares only what client and server agree on.
stack("main.cpp" "server/" "protocol/")
list(REMOVE_DUPLICATES entries)

# The entry that `path` belongs to, the longest that names it, in `result`; empty when there is none.
function(entry_of path result)
  set(best "")
  string(LENGTH "" best_length)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^(.*/)\\*$")
      # A top level: the folder's own files, not those of its subfolders.
      set(top "${CMAKE_MATCH_1}")
      string(REGEX MATCH "^(.*/)" folder "${path}")
      if(NOT folder STREQUAL top)
        continue()
      endif()
    else()
      string(FIND "${path}" "${entry}" at)
      if(NOT at EQUAL 0 OR (NOT entry MATCHES "/$" AND NOT path STREQUAL entry))
        continue()
      endif()
    endif()
    string(LENGTH "${entry}" length)
    if(length GREATER best_length)
      set(best "${entry}")
      set(best_length ${length})
    endif()
  endforeach()
  set(${result} "${best}" PARENT_SCOPE)
endfunction()

# An include in any of its forms: spaces or tabs before and after the "#", and before the name.
set(include "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
set(project_folders "^(main\\.cpp|game/|platform/|server/|protocol/)")

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.h)
foreach(file IN LISTS sources)
  entry_of(${file} from)
  if(NOT from)
    message(SEND_ERROR "src/${file} belongs to no layer: give its folder a place in cmake/Layers.cmake")
    continue()
  endif()
  file(STRINGS ${ROOT}/${file} lines REGEX "${include}")
  set(includes_${file} "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${include}" line "${line}")
    set(quote "${CMAKE_MATCH_1}")
    set(target "${CMAKE_MATCH_2}")
    # A path through "." or ".." names a file of one folder from another, past the check's reading of it.
    if(target MATCHES "(^|/)\\.\\.?(/|$)|//")
      message(SEND_ERROR "src/${file} includes ${target}: name the file from src/, without . or ..")
      continue()
    endif()
    # The compiler looks for a quoted name beside the including file first, then from src/.
    get_filename_component(folder "${file}" DIRECTORY)
    if(quote STREQUAL "\"" AND folder AND EXISTS ${ROOT}/${folder}/${target})
      set(target "${folder}/${target}")
    endif()
    list(APPEND includes_${file} "${target}")
    if(NOT target MATCHES "${project_folders}")
      continue()
    endif()
    entry_of(${target} to)
    if(NOT to)
      message(SEND_ERROR "src/${file} includes ${target}, which belongs to no layer")
    elseif(NOT to IN_LIST allowed_${from})
      message(SEND_ERROR "src/${file} must not include ${target}: ${to} is not beneath ${from}")
    endif()
  endforeach()
endforeach()

# No file matching `from`, other than those matching EXCEPT, may include a path matching `to`.
function(forbid from to)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" EXCEPT "")
  set(files ${sources})
  list(FILTER files INCLUDE REGEX "^(${from})")
  if(arg_EXCEPT)
    list(FILTER files EXCLUDE REGEX "^(${arg_EXCEPT})")
  endif()
  foreach(file IN LISTS files)
    set(wrong ${includes_${file}})
    list(FILTER wrong INCLUDE REGEX "^(${to})")
    if(wrong)
      message(SEND_ERROR "src/${file} must not include ${wrong}")
    endif()
  endforeach()
endfunction()

forbid("game/" "SDL|GL|EGL|AL/|cairo|pango|librsvg|curl/|nlohmann/|sodium|unicode/")
forbid("platform/" "GLES|EGL/|GL/" EXCEPT "platform/render/")
# The model's headers name no request or answer.
forbid("game/data/.*\\.h$" "game/messaging/")
