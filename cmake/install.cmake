# Installation and the Debian package.
#
#   cmake --install BUILD [--prefix DIR]   ovanedit, ovanvoice and ovanset in bin/; the demo sets,
#                                          instructions and phrase library in share/ovanter/;
#                                          manual pages in share/man/
#   cpack -G DEB --config BUILD/CPackConfig.cmake
#                                          the same as a Debian package, binaries stripped,
#                                          library dependencies found by dpkg-shlibdeps
include(GNUInstallDirs)

set(OVANTER_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/ovanter)
# Compiled in as the last place the program looks for its data; before it, share/ovanter
# beside the executable's own prefix, so that a relocated or unpacked copy finds its data.
set(OVANTER_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/ovanter)
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_info.h.in ${CMAKE_BINARY_DIR}/generated/build_info.h @ONLY)
target_include_directories(ovanter_platform PUBLIC ${CMAKE_BINARY_DIR}/generated)

install(TARGETS ovanedit ovanvoice ovanset RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/demo DESTINATION ${OVANTER_DATA_DESTINATION})
if(EXISTS ${CMAKE_SOURCE_DIR}/data/tunes)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/tunes DESTINATION ${OVANTER_DATA_DESTINATION})
endif()
# The phrase library of the voice editor (xmplvoi.lib and its index), when there is one.
file(GLOB phrase_library CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/xmplvoi.*)
install(FILES ${CMAKE_SOURCE_DIR}/data/INSTRUCT.OVN ${phrase_library} DESTINATION ${OVANTER_DATA_DESTINATION})

# Manual pages, compressed as Debian ships them.
set(manual_pages "")
foreach(page ovanedit.6 ovanvoice.1 ovanset.1)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/man/${page} > ${compressed}
    DEPENDS ${CMAKE_SOURCE_DIR}/man/${page}
    COMMENT "Compressing the manual page ${page}")
  string(REGEX REPLACE ".*\\." "" section ${page})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  list(APPEND manual_pages ${compressed})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${manual_pages})

install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ovanter)
set(CPACK_PACKAGE_VENDOR "Ovanter")
set(CPACK_PACKAGE_CONTACT "Ovanter maintainers <maintainers@ovanter.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write and play quizzes and tests on a text screen")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Ovanter is a text-mode program in which an author writes question sets\n"
  "(quizzes played as matching exercises, typed-answer tests and\n"
  "multiple-choice tests) and a player takes them, on an 80 x 25 screen with\n"
  "keyboard and mouse. Score comments can play tunes written in a music\n"
  "notation, speak one-bit voice clips or start other programs.\n"
  "ovanvoice turns WAV recordings into voice clips.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
