# The Effects, Edges, Deformation and Blending menus' rows, and their tests.
set(KB ${CMAKE_CURRENT_LIST_DIR})

target_sources(kaleidra_commands PRIVATE
  ${KB}/rows_effects.cpp
  ${KB}/rows_edges.cpp
  ${KB}/rows_deformation.cpp)

suite_test(kaleidra_rows_b_tests QT SOURCES
  ${KB}/tests/rows_b_test.cpp
  LIBS kaleidra_commands Qt6::Test)
