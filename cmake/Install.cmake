# `cmake --install`. The game looks for its files in ../share/foil-and-fame, as seen from the executable.

set(share share/foil-and-fame)
install(TARGETS foil-and-fame foil-server DESTINATION bin)
install(DIRECTORY data assets DESTINATION ${share})
install(FILES assets/foil-and-fame.desktop DESTINATION share/applications)
install(FILES assets/art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME foil-and-fame.svg)
