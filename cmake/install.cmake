# Installation: the programs and their data in <prefix>/lib/games/kivandi, launchers in <prefix>/games (where
# Debian keeps a game's private files and its commands), manual page, desktop entries, icons, AppStream
# metadata and the copyright in <prefix>/share; and the Debian package.

# Outside the linker's folders, the private sound module needs no ldconfig run when the package installs.
set(KIVANDI_INSTALL_DIR lib/games/kivandi)

install(TARGETS Mosaro Raredudoz Lesaro Rensaro RUNTIME DESTINATION ${KIVANDI_INSTALL_DIR})
install(TARGETS kivandi_soundengine LIBRARY DESTINATION ${KIVANDI_INSTALL_DIR})
install(DIRECTORY ${KIVANDI_DATA_DIR}/pic ${KIVANDI_DATA_DIR}/sfx ${KIVANDI_DATA_DIR}/midi
        DESTINATION ${KIVANDI_INSTALL_DIR})
install(FILES ${KIVANDI_DATA_DIR}/readme.txt ${KIVANDI_DATA_DIR}/Picture.txt ${KIVANDI_DATA_DIR}/Kveng.html
        DESTINATION ${KIVANDI_INSTALL_DIR})

# The launchers are links: the game finds its installation folder from its real executable.
set(packaging ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging})
foreach(program Mosaro Raredudoz)
  string(TOLOWER ${program} launcher)
  file(CREATE_LINK ../${KIVANDI_INSTALL_DIR}/${program} ${packaging}/${launcher} SYMBOLIC)
  install(FILES ${packaging}/${launcher} DESTINATION games)
endforeach()

# Debian wants manual pages and changelogs compressed with gzip -9, and without a time stamp so that the
# same text always gives the same bytes.
function(kivandi_gzip source compressed)
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${compressed} COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

# One page serves both editions.
kivandi_gzip(${PROJECT_SOURCE_DIR}/assets/man/mosaro.6 ${packaging}/mosaro.6.gz)
file(CREATE_LINK mosaro.6.gz ${packaging}/raredudoz.6.gz SYMBOLIC)
install(FILES ${packaging}/mosaro.6.gz ${packaging}/raredudoz.6.gz DESTINATION share/man/man6)

set(debian ${CMAKE_CURRENT_LIST_DIR}/debian)
kivandi_gzip(${debian}/changelog ${packaging}/changelog.Debian.gz)
install(FILES ${debian}/copyright ${packaging}/changelog.Debian.gz DESTINATION share/doc/kivandi)
install(FILES ${debian}/lintian-overrides DESTINATION share/lintian/overrides RENAME kivandi)

set(desktop ${PROJECT_SOURCE_DIR}/assets/desktop)
foreach(edition mosaro raredudoz)
  install(FILES ${desktop}/io.github.kivandi.${edition}.desktop DESTINATION share/applications)
  install(FILES ${desktop}/io.github.kivandi.${edition}.metainfo.xml DESTINATION share/metainfo)
endforeach()
install(DIRECTORY ${KIVANDI_DATA_DIR}/icons/hicolor DESTINATION share/icons)
install(FILES ${desktop}/io.github.kivandi.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kivandi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION}.0)
# The Debian revision: the top entry of cmake/debian/changelog names the same version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_CONTACT "The Kivandi developers <kivandi@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture puzzle: restore a shuffled picture by swapping its pieces")
set(CPACK_PACKAGE_DESCRIPTION [[
Kivandi cuts a picture into 4 x 4 pieces and shuffles them; the player
restores it by swapping pieces two at a time, against the clock, with sound
effects and music.

The package holds the English edition, Mosaro, and the Danish edition,
Raredudoz.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES TRUE)
# dpkg-shlibdeps works out the libraries from the programs and the sound module; by hand only what no
# link shows: the Qt platform plugins, the General MIDI SoundFont the music plays with, and the fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, timgm6mb-soundfont | sf2-soundfont-gm, fonts-liberation")
include(CPack)
