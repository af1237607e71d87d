# The data suite: the dealer tables and the compiled bidding systems in the
# data folder, and the sequence compiler. The data files are built first.
quintrel_test_suite(data_tests data quintrel_core)
if(TARGET data_tests)
  target_include_directories(data_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools)
  if(TARGET quintrel_data)
    add_dependencies(data_tests quintrel_data)
  endif()
endif()
