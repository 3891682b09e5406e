# The settings of the build. The game has no configuration file.

set(PURRVANA_BACKEND_URL "" CACHE STRING "Backend address, above its /api; empty: the game runs its own")
set(PURRVANA_ASSET_URL "" CACHE STRING "Asset host, no trailing slash; empty: the backend's /assets")
set(PURRVANA_DEBUG_ASSET_URL "" CACHE STRING "Asset host used with PURRVANA_DEBUG; empty: the same")
set(PURRVANA_REVIEW_URL "https://example.com/purrvana" CACHE STRING "This game's store page")
set(PURRVANA_PROMO_URL "https://example.com/tollbrook" CACHE STRING "The promoted game's store page")
set(PURRVANA_PROMO_ICON_URL "" CACHE STRING
  "The promoted game's icon, {} standing for its size folder; empty: the asset host's copy")

option(PURRVANA_DEBUG "Master switch of the debug switches below" OFF)
option(PURRVANA_DEBUG_MULTIPLE_GUEST "Create guests beyond the device's limit" OFF)
option(PURRVANA_DEBUG_TOUCH_BOUNDS "Draw enlarged touch areas" OFF)
option(PURRVANA_DEBUG_TOURNEY_BUTTON "Offer a button that joins a tournament" OFF)
option(PURRVANA_DEBUG_SKIP_JS "Skip the web page bridge's set-up" OFF)

# A key that was not given, or not of its length, is made up at configuration and kept in the cache.
function(purrvana_key name bytes help)
  string(LENGTH "${${name}}" length)
  math(EXPR digits "${bytes} * 2")
  if(length GREATER 0 AND NOT length EQUAL digits)
    message(WARNING "${name} is not ${digits} hexadecimal digits long, so a new one is made up")
  endif()
  if(NOT length EQUAL digits)
    file(READ /dev/urandom key LIMIT ${bytes} HEX)
    set(${name} ${key} CACHE STRING ${help} FORCE)
  endif()
endfunction()
purrvana_key(PURRVANA_APP_KEY 32 "Backend application key, 64 hexadecimal digits")
purrvana_key(PURRVANA_SECRET_KEY 32 "Backend secret key, 64 hexadecimal digits")
# Only the store holds the private half; one that is made up here has none, so no receipt passes.
purrvana_key(PURRVANA_STORE_PUBLIC_KEY 32 "The store's Ed25519 public key, 64 hexadecimal digits")

set(PURRVANA_ASSET_DIR ${PROJECT_SOURCE_DIR}/build/assets)
configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h @ONLY ESCAPE_QUOTES)
