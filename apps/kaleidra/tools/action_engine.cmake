# The Action Options window's engine: the Show rows as tables with their
# dispatcher, the real procedures (the effect library and the window's own
# pixel procedures). No widgets.
set(KA ${CMAKE_CURRENT_LIST_DIR})

suite_library(kaleidra_action_engine SOURCES
  ${KA}/action_rows.cpp
  ${KA}/action_procs.cpp
  ${KA}/action_library.cpp
  LIBS kaleidra_host effects picture platform_core Qt6::Gui)

suite_test(kaleidra_action_engine_tests QT SOURCES
  ${KA}/tests/action_rows_test.cpp
  ${KA}/tests/action_procs_test.cpp
  LIBS kaleidra_action_engine)
