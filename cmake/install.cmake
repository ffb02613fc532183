# The game looks for its assets at ../share/smithereens from the folder it is in.
install(TARGETS smithereens DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/smithereens)
install(FILES assets/icons/app.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME smithereens.svg)
install(SCRIPT cmake/desktop_entry.cmake)
