# The one dispatcher of the menu rows, the program's engines behind it and
# Redo Last's replay, with their tests.
set(KR ${CMAKE_CURRENT_LIST_DIR})

target_sources(kaleidra_commands PRIVATE
  ${KR}/run_command.cpp
  ${KR}/live_engines.cpp
  ${KR}/live_engines.h
  ${KR}/replay.cpp)
target_link_libraries(kaleidra_commands PUBLIC kaleidra_bw_tools kaleidra_pattern_tools kaleidra_engine platform)

suite_test(kaleidra_runner_tests QT SOURCES
  ${KR}/tests/run_command_test.cpp
  ${KR}/tests/replay_test.cpp
  LIBS kaleidra_commands Qt6::Test)

suite_test(kaleidra_live_engines_tests QT SOURCES
  ${KR}/tests/live_engines_test.cpp
  LIBS kaleidra_commands Qt6::Test)
