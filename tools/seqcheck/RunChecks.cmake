# Runs seqcheck on the dealer's fixtures (cmake -P, with SEQCHECK, FIXTURES
# and MODE set).
#   faulty: the faulty file exits non-zero and names every faulty record by
#           its tag (COND is found only by dealing).
#   deal:   200 boards, one JSON line each, and the first board the same as
#           it has always been for its generator state.
#   tables: without the dealer tables it exits 2 and says so in English.
if(MODE STREQUAL "faulty")
  execute_process(COMMAND ${SEQCHECK} --data ${FIXTURES} ${FIXTURES}/faulty.seq
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(status EQUAL 0)
    message(FATAL_ERROR "seqcheck passed a file of faulty records:\n${output}")
  endif()
  foreach(tag LEN VUL DLR SEAT SUIT R41 RNAN W0 R2 CSEA CSUI CPAR HONR SPLT DECL UNKN ILLG LGHT
              CALL)
    string(FIND "${output}" "tag \"${tag}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "seqcheck did not report record ${tag}:\n${output}")
    endif()
  endforeach()
elseif(MODE STREQUAL "deal")
  execute_process(COMMAND ${SEQCHECK} --data ${FIXTURES} --deal 200 --seed 12345
                          ${FIXTURES}/sound.seq
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "seqcheck --deal failed: ${errors}")
  endif()
  string(REGEX MATCHALL "\n" lines "${output}")
  list(LENGTH lines count)
  if(NOT count EQUAL 200)
    message(FATAL_ERROR "seqcheck --deal 200 printed ${count} lines")
  endif()
  # The board of generator state 12345, pinned: every draw of the dealer
  # and the fixture tables go into it.
  set(first_board
      "{\"seed\":12345,\"record\":2,\"tag\":\"BW6S\",\"seat1\":\"S\",\"dealer\":\"S\",\"declarer\":\"S\",\"vul\":\"None\",\"deal\":\"N:KT7.AT43.AJ6.KQ5 9852.K.75.AJT763 AJ643.QJ97.KQT.2 Q.8652.98432.984\",\"points\":\"N:17 13 1 3\",\"bids\":\"1S,P,3S,P,4N,P,5H,P,6S,P,P,P\",\"lights\":\"Y,0,G,0,G,0,G,0,R,0,0,0\",\"lead\":\"\",\"attempts\":5,\"us\":")
  string(FIND "${output}" "${first_board}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "the first board changed:\n${output}")
  endif()
elseif(MODE STREQUAL "tables")
  set(folder ${FIXTURES}/no-such-folder)
  execute_process(COMMAND ${SEQCHECK} --data ${folder} ${FIXTURES}/sound.seq
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  set(expected "seqcheck: The dealer table \"odds12\" is missing (looked for ${folder}/odds12).\n")
  if(NOT status EQUAL 2 OR NOT errors STREQUAL expected)
    message(FATAL_ERROR "seqcheck without tables: status ${status}, errors '${errors}'")
  endif()
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
