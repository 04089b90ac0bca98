include_guard(GLOBAL)
# The level word lists L1Ascii.txt, L2Ascii.txt and L3Ascii.txt, made once per
# build tree from Debian's scowl lists by make_wordlists.py, and
# wordlists_copy(<Program>), which puts them into a program's folder.
set(WORDLISTS_DIR ${CMAKE_BINARY_DIR}/wordlists CACHE INTERNAL "Generated level word lists")
set(WORDLISTS_SCOWL /usr/share/dict/scowl CACHE PATH "Folder of Debian's scowl word lists")

function(wordlists_generate)
  if(TARGET wordlists_generated)
    return()
  endif()
  if(NOT EXISTS ${WORDLISTS_SCOWL}/english-words.10)
    message(FATAL_ERROR "No scowl word lists in ${WORDLISTS_SCOWL}: run scripts/setup, which installs scowl")
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(outputs ${WORDLISTS_DIR}/L1Ascii.txt ${WORDLISTS_DIR}/L2Ascii.txt ${WORDLISTS_DIR}/L3Ascii.txt)
  add_custom_command(OUTPUT ${outputs}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_wordlists.py
            ${WORDLISTS_SCOWL} ${WORDLISTS_DIR}
    DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_wordlists.py
    COMMENT "Making the level word lists from scowl"
    VERBATIM)
  add_custom_target(wordlists_generated DEPENDS ${outputs})
endfunction()

# Copies the level lists into the program folder of `program` after they are
# made, leaving alone a list the program itself rewrote there unless the made
# list changed since it was last copied.
function(wordlists_copy program)
  wordlists_generate()
  add_custom_target(${program}_wordlists
    COMMAND ${CMAKE_COMMAND} -DSRC=${WORDLISTS_DIR} -DDST=${SUITE_BIN}/${program}
            -DSTAMPS=${CMAKE_BINARY_DIR}/data-stamps/${program}/wordlists
            -P ${SUITE_ROOT}/cmake/copy_data.cmake
    VERBATIM)
  add_dependencies(${program}_wordlists wordlists_generated)
  add_dependencies(${program} ${program}_wordlists)
endfunction()

# The guess-the-word game's "Blankfill.DIC": the five-letter words of the
# level-2 list, made at build time and put into the program folder of
# `program` only when it has none, since the game appends to it there.
function(wordlists_fiveletter program)
  wordlists_generate()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  # Outside WORDLISTS_DIR, whose every file wordlists_copy() hands out.
  set(made ${CMAKE_BINARY_DIR}/wordlists-fiveletter/Blankfill.DIC)
  if(NOT TARGET wordlists_fiveletter_made)
    add_custom_command(OUTPUT ${made}
      COMMAND Python3::Interpreter ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_fiveletter.py
              ${WORDLISTS_DIR}/L2Ascii.txt ${made}
      DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_fiveletter.py ${WORDLISTS_DIR}/L2Ascii.txt
      COMMENT "Making the five-letter word list"
      VERBATIM)
    add_custom_target(wordlists_fiveletter_made DEPENDS ${made})
    add_dependencies(wordlists_fiveletter_made wordlists_generated)
  endif()
  add_custom_target(${program}_fiveletter
    COMMAND ${CMAKE_COMMAND} -DSRC=${made} -DDST=${SUITE_BIN}/${program}/Blankfill.DIC
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/copy_if_absent.cmake
    VERBATIM)
  add_dependencies(${program}_fiveletter wordlists_fiveletter_made)
  add_dependencies(${program} ${program}_fiveletter)
  suite_shipped(${program} fiveletter ${made})
endfunction()
