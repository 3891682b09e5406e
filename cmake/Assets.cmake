# The asset host's tree. Every preset writes the same folder; the builder redoes only what changed.
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/tools/CMakeLists.txt) # BOOTSTRAP
  return() # BOOTSTRAP
endif() # BOOTSTRAP
add_subdirectory(tools)

add_custom_target(assets ALL
  COMMAND purrvana-assets ${PROJECT_SOURCE_DIR}/assets ${PURRVANA_ASSET_DIR}
  COMMENT "Bringing art and sound up to date"
  USES_TERMINAL)
