# A static library of every source under `folder` but a main.cpp; further arguments are what it links.
function(purrvana_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC purrvana_options ${ARGN})
endfunction()

# A program made of one source and the libraries that follow it.
function(purrvana_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE purrvana_sanitizer_options ${ARGN})
endfunction()

# Lets `target` include "<name>.inc", which is the text of `file` as a string literal.
function(purrvana_embed target name file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} text)
  file(CONFIGURE OUTPUT generated/${name}.inc CONTENT "R\"embedded(@text@)embedded\"\n" @ONLY)
endfunction()

# Fails the build on an include that points up a layer or at a library the folder must not know.
function(purrvana_check_layers)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/*.cpp src/*.h)
  add_custom_command(OUTPUT layers.checked
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src -P ${PROJECT_SOURCE_DIR}/cmake/Layers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch layers.checked
    DEPENDS ${sources} cmake/Layers.cmake
    COMMENT "Checking the layers")
  add_custom_target(layers ALL DEPENDS layers.checked)
endfunction()
