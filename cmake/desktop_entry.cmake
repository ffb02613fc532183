# Run at install time: writes the desktop entry, which names the program and its icon by their
# paths under the prefix that the install is given, since a desktop starts it whether or not that
# prefix's bin is on its PATH, and looks for icons only in folders of its own. A staged install
# (DESTDIR) names where they will be, not where they are staged.
set(program "${CMAKE_INSTALL_PREFIX}/bin/smithereens")
set(icon "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps/smithereens.svg")
if(program MATCHES "[\n\r]")
  message(FATAL_ERROR "A desktop entry cannot name ${program}")
endif()
# Each value is a string of the entry, whose backslashes are doubled. Exec's is a quoted word too,
# in which a quote, a backquote, a dollar and a backslash are escaped first, and a % is doubled.
string(REPLACE "\\" "\\\\" TRY_EXEC "${program}")
string(REPLACE "\\" "\\\\" ICON "${icon}")
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" EXEC "${program}")
string(REPLACE "%" "%%" EXEC "\"${EXEC}\"")
string(REPLACE "\\" "\\\\" EXEC "${EXEC}")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/smithereens.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/../packaging/smithereens.desktop.in" "${entry}" @ONLY)
