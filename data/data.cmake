# Generates the dealer's point tables and compiles every bidding system
# under systems/ into the data folder, at build time, with our own tools,
# and puts the help files of help/ beside them.

set(odds_outputs ${QUINTREL_DATA_DIR}/odds12 ${QUINTREL_DATA_DIR}/odds3)
add_custom_command(
  OUTPUT ${odds_outputs}
  COMMAND oddsgen ${QUINTREL_DATA_DIR}
  DEPENDS oddsgen
  COMMENT "Computing the dealer tables odds12 and odds3"
  VERBATIM)
add_custom_target(quintrel_odds ALL DEPENDS ${odds_outputs})

# Each source names the sequence file it compiles to on its "file:" line.
file(GLOB system_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/systems/*.bids)
set(sequence_outputs)
set(sequence_files)
foreach(source ${system_sources})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(STRINGS ${source} file_line REGEX "^[ \t]*[Ff][Ii][Ll][Ee][ \t]*:" LIMIT_COUNT 1)
  string(REGEX REPLACE "^[^:]*:[ \t]*([^ \t#]+).*$" "\\1" sequence_file "${file_line}")
  if(NOT sequence_file)
    message(FATAL_ERROR "${source} has no \"file:\" line naming its sequence file")
  endif()
  get_filename_component(source_name ${source} NAME)
  add_custom_command(
    OUTPUT ${QUINTREL_DATA_DIR}/${sequence_file}
    COMMAND seqc --data ${QUINTREL_DATA_DIR} ${source}
    DEPENDS seqc ${source} ${odds_outputs}
    COMMENT "Compiling ${source_name} into ${sequence_file}"
    VERBATIM)
  list(APPEND sequence_outputs ${QUINTREL_DATA_DIR}/${sequence_file})
  list(APPEND sequence_files ${sequence_file})
endforeach()
add_custom_target(quintrel_systems ALL DEPENDS ${sequence_outputs})
add_dependencies(quintrel_systems quintrel_odds)

# The help files and system summaries are HTML, copied as they are.
file(GLOB help_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/*.html)
set(help_outputs)
foreach(source ${help_sources})
  get_filename_component(help_name ${source} NAME)
  add_custom_command(
    OUTPUT ${QUINTREL_DATA_DIR}/${help_name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${QUINTREL_DATA_DIR}/${help_name}
    DEPENDS ${source}
    COMMENT "Copying the help file ${help_name}"
    VERBATIM)
  list(APPEND help_outputs ${QUINTREL_DATA_DIR}/${help_name})
endforeach()
add_custom_target(quintrel_help ALL DEPENDS ${help_outputs})

add_custom_target(quintrel_data ALL)
add_dependencies(quintrel_data quintrel_odds quintrel_systems quintrel_help)
# The sequence files the build ships, for the tests.
set_property(GLOBAL PROPERTY QUINTREL_SEQUENCE_FILES ${sequence_files})
