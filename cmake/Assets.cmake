# The asset host's tree. Every preset writes the same folder; the builder redoes only what changed.
add_subdirectory(tools)

add_custom_target(assets ALL
  COMMAND purrvana-assets ${PROJECT_SOURCE_DIR}/assets ${PURRVANA_ASSET_DIR}
  COMMENT "Bringing art and sound up to date"
  USES_TERMINAL)
