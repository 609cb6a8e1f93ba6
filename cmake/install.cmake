# Installation and the Debian package.
#
#   cmake --install BUILD [--prefix DIR] [--strip]
#                                          the programs in bin/; the demo sets, instructions
#                                          and phrase library in share/ovanter/; every manual
#                                          page of man/ in its section; the documentation in
#                                          share/doc/ovanter/
#   cpack -G DEB --config BUILD/CPackConfig.cmake
#                                          the same as a Debian package, programs stripped,
#                                          library dependencies found by dpkg-shlibdeps
#
# A new program is one more name in ovanter_programs and its page in man/.
include(GNUInstallDirs)

set(ovanter_programs ovanedit ovanvoice ovanset)

set(OVANTER_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/ovanter)
# Compiled in as the last place the program looks for its data; before it, share/ovanter
# beside the executable's own prefix, so that a relocated or unpacked copy finds its data.
set(OVANTER_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/ovanter)
# The years of the copyright notice, as --version and packaging/copyright state them.
set(OVANTER_COPYRIGHT_YEARS 2026)
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_info.h.in ${CMAKE_BINARY_DIR}/generated/build_info.h @ONLY)
target_include_directories(ovanter_platform PUBLIC ${CMAKE_BINARY_DIR}/generated)

install(TARGETS ${ovanter_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The compilers' version notes (.comment) are no use in an installed program.
if(CMAKE_OBJCOPY)
  foreach(program ${ovanter_programs})
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")")
  endforeach()
endif()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/demo DESTINATION ${OVANTER_DATA_DESTINATION})
if(EXISTS ${CMAKE_SOURCE_DIR}/data/tunes)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/tunes DESTINATION ${OVANTER_DATA_DESTINATION})
endif()
# The phrase library of the voice editor (xmplvoi.lib and its index), when there is one.
file(GLOB phrase_library CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/xmplvoi.*)
install(FILES ${CMAKE_SOURCE_DIR}/data/INSTRUCT.OVN ${phrase_library} DESTINATION ${OVANTER_DATA_DESTINATION})

# Compressed as Debian ships them: gzip -9, without a name or a time stamp.
set(compressed_files "")
function(install_compressed source destination)
  get_filename_component(name ${source} NAME)
  set(compressed ${CMAKE_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed
    COMMAND gzip -9 -n -c ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  install(FILES ${compressed} DESTINATION ${destination})
  set(compressed_files ${compressed_files} ${compressed} PARENT_SCOPE)
endfunction()

# Every manual page of man/ (name.section), in its section.
file(GLOB manual_pages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/man/*.[1-9])
foreach(page ${manual_pages})
  string(REGEX REPLACE ".*\\." "" section ${page})
  install_compressed(${page} ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
install_compressed(${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR})
add_custom_target(compressed_files ALL DEPENDS ${compressed_files})

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
  "ovanvoice turns WAV recordings into voice clips, and ovanset turns GIFT,\n"
  "Aiken and CSV question banks into sets and back.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
