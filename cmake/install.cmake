# Installation: the programs and their data in <prefix>/lib/kivandi, launchers in <prefix>/bin,
# desktop entries, icons and AppStream metadata in <prefix>/share; and the Debian package.

set(KIVANDI_INSTALL_DIR lib/kivandi)

set(kivandi_programs Mosaro Raredudoz)
foreach(tool Lesaro Rensaro)
  if(TARGET ${tool})
    list(APPEND kivandi_programs ${tool})
  endif()
endforeach()
install(TARGETS ${kivandi_programs} RUNTIME DESTINATION ${KIVANDI_INSTALL_DIR})
install(TARGETS kivandi_soundengine LIBRARY DESTINATION ${KIVANDI_INSTALL_DIR})
install(DIRECTORY ${KIVANDI_DATA_DIR}/pic ${KIVANDI_DATA_DIR}/sfx ${KIVANDI_DATA_DIR}/midi
        DESTINATION ${KIVANDI_INSTALL_DIR})
install(FILES ${KIVANDI_DATA_DIR}/readme.txt ${KIVANDI_DATA_DIR}/Picture.txt ${KIVANDI_DATA_DIR}/Kveng.html
        DESTINATION ${KIVANDI_INSTALL_DIR})

# The launchers are links: the game finds its installation folder from its real executable.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launchers)
foreach(program Mosaro Raredudoz)
  string(TOLOWER ${program} launcher)
  file(CREATE_LINK ../${KIVANDI_INSTALL_DIR}/${program} ${CMAKE_BINARY_DIR}/launchers/${launcher} SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/launchers/${launcher} DESTINATION bin)
endforeach()

set(desktop ${PROJECT_SOURCE_DIR}/assets/desktop)
install(FILES ${desktop}/org.example.kivandi.mosaro.desktop ${desktop}/org.example.kivandi.raredudoz.desktop
        DESTINATION share/applications)
install(FILES ${desktop}/org.example.kivandi.mosaro.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${KIVANDI_DATA_DIR}/icons/hicolor DESTINATION share/icons)
install(FILES ${desktop}/org.example.kivandi.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kivandi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION}.0)
set(CPACK_PACKAGE_CONTACT "The Kivandi developers <kivandi@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture puzzle: restore a shuffled picture by swapping its pieces")
set(CPACK_PACKAGE_DESCRIPTION "Kivandi cuts a picture into 4 x 4 pieces and shuffles them; the player restores it by swapping pieces two at a time, against the clock, with sound effects and music. English edition Mosaro, Danish edition Raredudoz.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6, libqt6gui6, libqt6widgets6, qt6-qpa-plugins, libsdl2-2.0-0, libsndfile1, libfluidsynth3, timgm6mb-soundfont | fluid-soundfont-gm, fonts-liberation, libc6, libstdc++6")
include(CPack)
