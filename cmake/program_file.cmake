# The program file carries the farewell clip: after every link of ovanedit, ovanvoice
# appends data/farewell.voi (6,020 bytes) and a 10-byte check trailer to it. The start-up
# self-check verifies the trailer and the exit sequence plays the clip. (Stripping the
# executable afterwards would remove them: strip before the clip is attached, if at all.)
set(OVANTER_FAREWELL_CLIP ${CMAKE_SOURCE_DIR}/data/farewell.voi)
add_dependencies(ovanedit ovanvoice)
# A new clip relinks the program, which attaches it afresh.
set_property(TARGET ovanedit APPEND PROPERTY LINK_DEPENDS ${OVANTER_FAREWELL_CLIP})
add_custom_command(TARGET ovanedit POST_BUILD
  COMMAND $<TARGET_FILE:ovanvoice> --attach $<TARGET_FILE:ovanedit> ${OVANTER_FAREWELL_CLIP}
  COMMENT "Attaching the farewell clip to ovanedit"
  VERBATIM)
