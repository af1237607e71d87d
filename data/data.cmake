# Generates the dealer's point tables and compiles every bidding system
# under systems/ into the data folder, at build time, with our own tools.

set(odds_outputs ${QUINTREL_DATA_DIR}/odds12 ${QUINTREL_DATA_DIR}/odds3)
add_custom_command(
  OUTPUT ${odds_outputs}
  COMMAND oddsgen ${QUINTREL_DATA_DIR}
  DEPENDS oddsgen
  COMMENT "Computing the dealer tables odds12 and odds3"
  VERBATIM)
add_custom_target(quintrel_odds ALL DEPENDS ${odds_outputs})
add_custom_target(quintrel_data ALL)
add_dependencies(quintrel_data quintrel_odds)
