# `make install PREFIX=...` in the Debian layout of a game: the program in
# games/, its private library in lib/fizzlecrate/ (found through the program's
# rpath), the package in share/games/fizzlecrate/ (where the program looks
# without options), the desktop entry, the AppStream metainfo, the hicolor
# icons and the manual page.
set(FIZZLE_APP_ID com.quillon.FizzleCrate)

set_target_properties(fizzlecrate_player PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/fizzlecrate")
install(TARGETS fizzlecrate_player RUNTIME DESTINATION games)
install(TARGETS fizzlecrate LIBRARY DESTINATION lib/fizzlecrate)
install(DIRECTORY ${FIZZLE_PACKAGE_DIR}/ DESTINATION share/games/fizzlecrate)
install(FILES desktop/${FIZZLE_APP_ID}.desktop DESTINATION share/applications)
install(FILES desktop/${FIZZLE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/fizzlecrate.6 DESTINATION share/man/man6)

# The icons are cut from the package's own art when the build runs.
find_program(FIZZLE_ICON_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(FIZZLE_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
add_custom_command(OUTPUT ${FIZZLE_ICON_DIR}/256x256/apps/fizzlecrate.png
  COMMAND ${FIZZLE_ICON_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/desktop/make-icons.py ${FIZZLE_PACKAGE_DIR} ${FIZZLE_ICON_DIR}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/desktop/make-icons.py
          ${FIZZLE_PACKAGE_DIR}/ipad/menu/menu_character.xml ${FIZZLE_PACKAGE_DIR}/ipad/menu/textures_menu.png)
add_custom_target(fizzlecrate_icons ALL DEPENDS ${FIZZLE_ICON_DIR}/256x256/apps/fizzlecrate.png)
install(DIRECTORY ${FIZZLE_ICON_DIR} DESTINATION share/icons)
