# The farewell clip travels inside ovanedit: make_farewell_section seals data/farewell.voi
# (6,020 bytes) with its check trailer into a list of bytes that the voice layer compiles
# into the executable's own section ".ovanter.farewell". The section is loaded with the
# program, so strip and packaging keep it; the start-up self-check verifies it in memory
# and the exit sequence plays it from there.
set(OVANTER_FAREWELL_CLIP ${CMAKE_SOURCE_DIR}/data/farewell.voi)
set(OVANTER_FAREWELL_SECTION ${CMAKE_BINARY_DIR}/generated/voice/farewell_section.inc)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated/voice)

add_executable(make_farewell_section tools/make_farewell_section.cpp
  src/voice/farewell_seal.cpp src/voice/checksum.cpp)
target_include_directories(make_farewell_section PRIVATE ${CMAKE_SOURCE_DIR}/src)

add_custom_command(OUTPUT ${OVANTER_FAREWELL_SECTION}
  COMMAND make_farewell_section ${OVANTER_FAREWELL_CLIP} ${OVANTER_FAREWELL_SECTION}
  DEPENDS make_farewell_section ${OVANTER_FAREWELL_CLIP}
  COMMENT "Sealing the farewell clip"
  VERBATIM)
target_sources(ovanter_voice PRIVATE ${OVANTER_FAREWELL_SECTION})
target_include_directories(ovanter_voice PRIVATE ${CMAKE_BINARY_DIR}/generated)
