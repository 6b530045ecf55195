# What `cmake --install` lays out. The program finds its files by its own place, in
# ../share/hazelnut-loft, so these folders are fixed.

set(resources share/hazelnut-loft)

install(TARGETS hazelnut-loft DESTINATION bin)
install(DIRECTORY data DESTINATION ${resources} FILES_MATCHING PATTERN *.json PATTERN *.txt)
install(DIRECTORY assets/sound ${CMAKE_BINARY_DIR}/assets/art DESTINATION ${resources}/assets)

# Written while installing, when the prefix is known: a desktop's PATH may not hold its bin.
set(entry ${CMAKE_BINARY_DIR}/hazelnut-loft.desktop)
install(CODE "
  get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/hazelnut-loft\" ABSOLUTE)
  configure_file(\"${CMAKE_SOURCE_DIR}/cmake/hazelnut-loft.desktop.in\" \"${entry}\" @ONLY)")
install(FILES ${entry} DESTINATION share/applications)
install(FILES assets/art/story/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME hazelnut-loft.svg)
