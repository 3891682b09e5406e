# A static library of every source under `folder` but a main.cpp; further arguments are what it links.
function(purrvana_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources) # BOOTSTRAP
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "") # BOOTSTRAP
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp) # BOOTSTRAP
  endif() # BOOTSTRAP
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC purrvana_options ${ARGN})
endfunction()

# A program made of one source and the libraries that follow it.
function(purrvana_program name source)
  file(GLOB source CONFIGURE_DEPENDS ${source}) # BOOTSTRAP
  if(NOT source) # BOOTSTRAP
    return() # BOOTSTRAP
  endif() # BOOTSTRAP
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE purrvana_sanitizer_options ${ARGN})
endfunction()

# Lets `target` include "<name>.inc", which is the text of `file` as a string literal.
function(purrvana_embed target name file)
  file(GLOB found CONFIGURE_DEPENDS ${file}) # BOOTSTRAP
  set(text "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='9'/>") # BOOTSTRAP
  if(found) # BOOTSTRAP
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} text)
  endif() # BOOTSTRAP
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
