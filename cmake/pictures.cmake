# The asset build: SVG to packed pixels, and each figure times its poses.

find_program(PYTHON python3 REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# A target that renders the folder `art` into the folder `output`.
function(add_pictures name art output)
  set(script ${CMAKE_SOURCE_DIR}/tools/assets/build_pictures.py)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${art}/*.svg ${art}/*.css)
  # Changes when a source is removed or renamed, which no time stamp would show.
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${sources}")
  add_custom_command(OUTPUT ${output}/pictures.txt
                     COMMAND ${PYTHON} ${script} $<TARGET_FILE:pack_picture> ${art} ${output}
                     DEPENDS ${script} pack_picture ${listing} ${sources}
                     COMMENT "Rendering ${name}" VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${output}/pictures.txt)
endfunction()
