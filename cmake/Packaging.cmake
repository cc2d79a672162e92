# Install rules and the Debian package (cpack -G DEB), in the layout Debian
# uses for games: the command in /usr/games, the program in
# /usr/lib/games/vortle, its data in /usr/share/games/vortle.

set(VORTLE_APP_ID "org.vortle.vortle")
# No public home yet: the metainfo's homepage and screenshots point here.
set(VORTLE_HOMEPAGE "https://vortle.example/" CACHE STRING "Project homepage, ending in /")
set(VORTLE_MAINTAINER "The Vortle developers <maintainers@users.noreply.c-seed-323fe54c.example>")
# The release's own date, not the build's, so that two builds give the same files.
set(VORTLE_RELEASE_DATE "2026-12-14")
set(VORTLE_RELEASE_DATE_RFC2822 "Mon, 14 Dec 2026 12:00:00 +0000")

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(VORTLE_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/vortle.metainfo.xml.in
  ${VORTLE_PACKAGING_OUT}/${VORTLE_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/vortle.6 ${VORTLE_PACKAGING_OUT}/vortle.6 @ONLY)
configure_file(packaging/changelog.in ${VORTLE_PACKAGING_OUT}/changelog @ONLY)

# Debian wants manual pages and changelogs compressed, without a time stamp.
find_program(GZIP gzip REQUIRED)
set(VORTLE_COMPRESSED)
foreach(name vortle.6 changelog)
  add_custom_command(OUTPUT ${VORTLE_PACKAGING_OUT}/${name}.gz
    COMMAND ${GZIP} -9nf -k ${VORTLE_PACKAGING_OUT}/${name}
    DEPENDS ${VORTLE_PACKAGING_OUT}/${name}
    VERBATIM)
  list(APPEND VORTLE_COMPRESSED ${VORTLE_PACKAGING_OUT}/${name}.gz)
endforeach()
add_custom_target(vortle_packaging_docs ALL DEPENDS ${VORTLE_COMPRESSED})

install(TARGETS vortle RUNTIME DESTINATION lib/games/vortle)
install(PROGRAMS packaging/vortle.sh DESTINATION games RENAME vortle)
install(DIRECTORY assets/images assets/sounds DESTINATION share/games/vortle)
install(FILES assets/words.txt assets/words-fr.txt assets/words-de.txt assets/words-es.txt
  DESTINATION share/games/vortle)
install(DIRECTORY assets/icons/ DESTINATION share/icons)
install(FILES packaging/vortle.desktop DESTINATION share/applications)
install(FILES ${VORTLE_PACKAGING_OUT}/${VORTLE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${VORTLE_PACKAGING_OUT}/vortle.6.gz DESTINATION share/man/man6)
install(FILES packaging/copyright ${VORTLE_PACKAGING_OUT}/changelog.gz
  DESTINATION share/doc/vortle)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vortle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vortle developers")
set(CPACK_PACKAGE_CONTACT ${VORTLE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "typing game: type the falling words before they pile up")
# Lines of at most 80 characters, as Debian asks.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Words fall as rows of letter tiles down the play area; type one to blow it up"
  "and score a point per letter. Words that reach the floor pile up, and the game"
  "ends when the pile comes too high. Choose a category of words or play them"
  "all, and beat the best score to leave your initials."
  "Each player keeps a best score and a word list of their own; the command"
  "vortle --check-words reports anything in a list that would surprise a player.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VORTLE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VORTLE_MAINTAINER})
# The libraries the program really links, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
