# What `cmake --install` lays out. The program finds its files by its own place, in
# ../share/hazelnut-loft, so these folders are fixed and the installed tree can be moved.

set(resources share/hazelnut-loft)

install(TARGETS hazelnut-loft DESTINATION bin)
install(DIRECTORY data DESTINATION ${resources} FILES_MATCHING PATTERN *.json PATTERN *.txt)
install(DIRECTORY assets/sound ${CMAKE_BINARY_DIR}/assets/art DESTINATION ${resources}/assets)

install(FILES assets/hazelnut-loft.desktop DESTINATION share/applications)
install(FILES assets/art/story/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME hazelnut-loft.svg)
