# The data suite: the dealer tables and the compiled bidding systems in the
# data folder, and the sequence compiler. The data files are built first.
if(QUINTREL_DATA)
  foreach(target quintrel_data seqc_lib seqaudit_lib)
    if(NOT TARGET ${target})
      message(FATAL_ERROR "The data suite needs ${target}, which the build does not make")
    endif()
  endforeach()
  quintrel_test_suite(data_tests data quintrel_core)
  target_link_libraries(data_tests PRIVATE seqc_lib seqaudit_lib)
  # One test runs the tool itself.
  add_dependencies(data_tests seqaudit)
  get_property(sequence_files GLOBAL PROPERTY QUINTREL_SEQUENCE_FILES)
  string(REPLACE ";" "," sequence_list "${sequence_files}")
  target_compile_definitions(data_tests PRIVATE QUINTREL_SEQUENCE_FILES="${sequence_list}"
    QUINTREL_SYSTEMS_DIR="${CMAKE_SOURCE_DIR}/data/systems")
  add_dependencies(data_tests quintrel_data)
  # No call of the learner's side in any shipped system breaks the board
  # auditor's rules (a small deal from every record).
  file(GLOB system_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/systems/*.bids)
  foreach(source ${system_sources})
    get_filename_component(system_name ${source} NAME_WE)
    add_test(NAME data.seqaudit.${system_name}
      COMMAND seqaudit --data ${QUINTREL_DATA_DIR} --boards 20 --check ${source})
    set_tests_properties(data.seqaudit.${system_name} PROPERTIES LABELS data)
  endforeach()
  # Every shipped file passes the sequence checker.
  foreach(sequence_file ${sequence_files})
    add_test(NAME data.seqcheck.${sequence_file}
      COMMAND seqcheck --data ${QUINTREL_DATA_DIR} ${QUINTREL_DATA_DIR}/${sequence_file})
    set_tests_properties(data.seqcheck.${sequence_file} PROPERTIES LABELS data)
  endforeach()
endif()
# The window's help tests open the help files of the data folder.
if(TARGET table_tests AND TARGET quintrel_help)
  add_dependencies(table_tests quintrel_help)
endif()
