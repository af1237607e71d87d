# Runs selfplay as a user would (cmake -P, with SELFPLAY, DATA and MODE set).
#   deal:    one board, one JSON line with every key, 52 distinct cards, and
#            the same line (but the timings) when played again.
#   system:  boards dealt from the Danish Basic file, one line each, fresh and
#            in one session; and 600 Standard American boards at the shortest
#            thinking time play the same cards in one session as each from a
#            fresh engine (the engine's effort does not fade as the program
#            runs on).
#   refused: bad arguments and damaged input exit 2 and say why, in English
#            sentences.
cmake_policy(SET CMP0054 NEW)
set(board "N:AKQ2.543.876.JT9 JT9.AKQ2.543.876 876.JT9.AKQ2.543 543.876.JT9.AKQ2")

function(strip_times line out)
  string(REGEX REPLACE "\"ms\":[0-9.]+,\"max_ms\":[0-9.]+" "" stripped "${line}")
  set(${out} "${stripped}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "deal")
  foreach(run 1 2)
    execute_process(COMMAND ${SELFPLAY} --deal ${board} --contract 4S --declarer N --think 4
                            --bids "1S,P,4S,P,P,P"
                    RESULT_VARIABLE status OUTPUT_VARIABLE output${run} ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "selfplay --deal failed (${status}): ${errors}")
    endif()
  endforeach()
  foreach(key deal contract doubled declarer think cards declarer_tricks ms max_ms searched)
    string(FIND "${output1}" "\"${key}\":" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "no key ${key}:\n${output1}")
    endif()
  endforeach()
  string(FIND "${output1}" "\"contract\":\"4S\",\"doubled\":0,\"declarer\":\"N\",\"think\":4" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "wrong board keys:\n${output1}")
  endif()
  string(REGEX MATCH "\"cards\":\\[[^]]*\\]" cards "${output1}")
  string(REGEX MATCHALL "\"[2-9TJQKA][CDHS]\"" each "${cards}")
  list(LENGTH each count)
  list(REMOVE_DUPLICATES each)
  list(LENGTH each distinct)
  if(NOT count EQUAL 52 OR NOT distinct EQUAL 52)
    message(FATAL_ERROR "not 52 distinct cards (${count}, ${distinct}):\n${output1}")
  endif()
  strip_times("${output1}" first)
  strip_times("${output2}" second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "the same board played twice differs:\n${output1}${output2}")
  endif()
elseif(MODE STREQUAL "system")
  foreach(session "" "--session")
    execute_process(COMMAND ${SELFPLAY} --data ${DATA} --system ${DATA}/Danish1.seq --seed 4242
                            --boards 20 ${session}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "selfplay --system ${session} failed (${status}): ${errors}")
    endif()
    string(REGEX MATCHALL "\n" lines "${output}")
    list(LENGTH lines count)
    string(REGEX MATCH "([0-9]+) boards played, ([0-9]+) passed out" summary "${errors}")
    math(EXPR total "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2}")
    if(NOT total EQUAL 20 OR NOT count EQUAL CMAKE_MATCH_1)
      message(FATAL_ERROR "20 boards, ${count} lines:\n${errors}")
    endif()
  endforeach()
  foreach(session "" "--session")
    execute_process(COMMAND ${SELFPLAY} --data ${DATA} --system ${DATA}/StdAm1.seq --seed 90417
                            --boards 600 --think 1 ${session}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "selfplay StdAm1.seq ${session} failed (${status}): ${errors}")
    endif()
    string(REGEX REPLACE "\"ms\":[0-9.]+,\"max_ms\":[0-9.]+" "" plays${session} "${output}")
  endforeach()
  if(NOT plays STREQUAL plays--session)
    message(FATAL_ERROR "600 boards in one session play other cards than from a fresh engine")
  endif()
  string(LENGTH "${plays}" length)
  if(length LESS 100000)
    message(FATAL_ERROR "too little play from StdAm1.seq: ${length} characters")
  endif()
elseif(MODE STREQUAL "refused")
  set(cases
      "--deal|N:AKQ2.543.876.JT9|--contract|4S|--declarer|N"
      "--deal|${board}|--contract|4S|--declarer|N|--bids|1H,P,4H,P,P,P"
      "--deal|${board}|--contract|4S|--declarer|N|--bids|1S,P,4S,Q"
      "--deal|${board}|--contract|9S|--declarer|N"
      "--deal|${board}|--contract|4S|--declarer|X"
      "--deal|${board}|--contract|4S|--declarer|N|--think|11"
      "--deal|${board}|--contract|4S|--declarer|N|--doubled|1|--bids|1S,P,4S,P,P,P"
      "--system|${DATA}/Danish1.seq|--seed|1"
      "--system|${DATA}/no-such.seq|--seed|1|--boards|1"
      "--contract|4S")
  # Each case is one command line, its arguments separated by "|".
  foreach(line IN LISTS cases)
    string(REPLACE "|" ";" args "${line}")
    execute_process(COMMAND ${SELFPLAY} ${args}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT status EQUAL 2 OR errors STREQUAL "" OR NOT output STREQUAL "")
      message(FATAL_ERROR "selfplay ${args}: status ${status}, output '${output}', errors '${errors}'")
    endif()
  endforeach()
  # What a reader of the output is told, word for word.
  string(REGEX REPLACE ".$" "Z" bad_card "${board}")
  execute_process(COMMAND ${SELFPLAY} --deal ${bad_card} --contract 4S --declarer N
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT errors STREQUAL "selfplay: --deal: Character 69 of the deal (\"Z\") is not a card.\n")
    message(FATAL_ERROR "selfplay --deal ${bad_card}: errors '${errors}'")
  endif()
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
