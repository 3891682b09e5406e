# Runs the layer check as the build does: over the real sources, which must pass, and over one-file trees, each
# of which must pass or fail as its case says. Arguments: SOURCE, the project's folder, and WORK, a scratch folder.
cmake_minimum_required(VERSION 3.25)

set(failures 0)

# Runs the check over `root`; `expected` is "passes" or "fails". A failure must name `file`.
function(expect root expected file)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${SOURCE}/cmake/Layers.cmake
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0)
    set(outcome passes)
  elseif(output MATCHES "src/${file} ")
    set(outcome fails)
  else()
    set(outcome "fails without naming src/${file}")
  endif()
  if(NOT outcome STREQUAL expected)
    message("${file} ${outcome}, but should have ${expected}: ${output}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

expect(${SOURCE}/src passes "")

# Files that every one-file tree also holds, for the cases whose include the compiler would find beside the file.
set(neighbours platform/core/Json.h platform/display/Sprite.h game/messaging/cards/cat/Info.h)

# Each case: what the check must do, the file, and the one line that it holds.
set(cases
  "fails platform/core/Owner.h #include \"../display/Sprite.h\""
  "fails platform/core/Owner.h #include \"platform/core/../display/Sprite.h\""
  "fails platform/core/Owner.h #include <platform/core/./../display/Sprite.h>"
  "fails platform/display/Sprite.cpp #include \"../core/Json.h\""
  "fails game/messaging/App42H.cpp #include \"cards/cat/Info.h\""
  "fails game/newthing/Thing.h #include \"game/card/cat/CardCat.h\""
  "fails game/view/Hud.cpp #include \"game/newthing/Thing.h\""
  "passes game/Composition.cpp #include \"game/card/cat/CardCat.h\""
  "passes platform/core/Owner.h #include \"Json.h\""
  "passes main.cpp #include \"BuildSettings.h\""
  "passes game/view/SpriteMain.cpp #include \"StartBackground.inc\""
  "fails platform/core/Owner.h #include \"platform/display/Sprite.h\""
  "fails platform/core/Owner.h   #  include \"platform/display/Sprite.h\""
  "fails platform/core/Owner.h \t#\tinclude\t<platform/display/Sprite.h>"
  "fails server/Card.cpp #include \"game/data/Coin.h\""
  "fails server/Card.cpp #include \"platform/core/Json.h\""
  "fails protocol/Message.h #include \"server/Card.h\""
  "fails protocol/Message.h #include \"game/data/Coin.h\""
  "fails game/view/Hud.cpp #include \"server/Card.h\""
  "fails platform/core/Owner.h #include \"server/Card.h\""
  "fails platform/display/Sprite.h #include \"platform/ui/List.h\""
  "fails platform/audio/Sound.cpp #include \"platform/assets/Fetch.h\""
  "fails platform/ui/List.h #include \"platform/assets/AssetManager.h\""
  "fails game/data/Bank.h #include \"game/messaging/SreqBankCollect.h\""
  "fails game/view/Hud.cpp #include \"game/card/cat/CardCat.h\""
  "fails game/data/Coin.cpp #include \"game/Composition.h\""
  "fails game/view/Hud.cpp #include <SDL2/SDL.h>"
  "fails platform/display/Sprite.cpp #include <GLES2/gl2.h>"
  "fails platform/cosmos/Star.h #include <string>"
  "fails platform/core/Owner.h #include \"platform/cosmos/Star.h\""
  "passes platform/display/Sprite.h   #  include \"platform/core/Owner.h\""
  "passes platform/render/Texture.cpp #include <GLES2/gl2.h>"
  "passes platform/assets/AssetManager.h #include \"platform/audio/Sound.h\""
  "passes game/data/Bank.cpp #include \"game/messaging/SreqBankCollect.h\""
  "passes game/messaging/App42H.cpp #include \"game/Config.h\""
  "passes game/card/cat/CardCat.h #include \"game/messaging/cards/cat/bonus/BonusCat.h\""
  "passes game/messaging/cards/cat/Info.cpp #include \"game/card/cat/Kcat.h\""
  "passes server/Refusal.h #include \"protocol/LoginKept.h\""
  "passes main.cpp #include \"server/LocalHost.h\""
  "passes platform/core/Owner.h // #include \"platform/display/Sprite.h\"")
foreach(case IN LISTS cases)
  string(REGEX MATCH "^([a-z]+) ([^ ]+) (.*)$" case "${case}")
  set(expected ${CMAKE_MATCH_1})
  set(file ${CMAKE_MATCH_2})
  set(line "${CMAKE_MATCH_3}")
  file(REMOVE_RECURSE ${WORK})
  foreach(neighbour IN LISTS neighbours)
    file(WRITE ${WORK}/${neighbour} "#pragma once\n")
  endforeach()
  file(WRITE ${WORK}/${file} "#pragma once\n\n${line}\n")
  expect(${WORK} ${expected} ${file})
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} cases of the layer check went wrong")
endif()
