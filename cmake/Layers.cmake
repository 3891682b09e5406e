# Run as a script over ROOT: which includes each folder must do without.

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.h)

# No file matching `from`, other than those matching EXCEPT, may include a path matching `to`.
function(forbid from to)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" EXCEPT "")
  set(files ${sources})
  list(FILTER files INCLUDE REGEX "^(${from})")
  if(arg_EXCEPT)
    list(FILTER files EXCLUDE REGEX "^(${arg_EXCEPT})")
  endif()
  foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} wrong REGEX "^#include [<\"](${to})")
    if(wrong)
      message(SEND_ERROR "src/${file} must not ${wrong}")
    endif()
  endforeach()
endfunction()

forbid("platform/" "game/|server/")
# What client and server agree on stands alone, so that both may include it.
forbid("protocol/" "game/|server/|platform/")
forbid("server/" "game/|platform/")
forbid("game/" "server/|SDL|GL|EGL|AL/|cairo|pango|librsvg|curl/|nlohmann/|sodium|unicode/")
forbid("platform/" "GLES|EGL/|GL/" EXCEPT "platform/render/")
forbid("platform/core/" "platform/([^c]|c[^o])")
forbid("platform/render/" "platform/(display|ui|native|assets|runtime)/")
forbid("platform/display/" "platform/(ui|native|assets|runtime)/")

# Inside the game: card kinds > views > scratch covers > helpers, messaging > data.
set(kinds "game/card/|game/messaging/cards/")
forbid("game/view/" "${kinds}")
forbid("game/scratch/" "${kinds}|game/view/")
forbid("game/(data|helpers|messaging)/" "${kinds}|game/(view|scratch)/" EXCEPT "${kinds}")
forbid("game/data/.*\\.h$" "game/messaging/")
