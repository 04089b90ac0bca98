# The effect tools: the outside effect table and its dispatch, the quick fix
# list, the echo, text and bevel settings (engines without widgets, in
# kaleidra_effect_engine), then their windows in kaleidra_effect_tools.
set(KE ${CMAKE_CURRENT_LIST_DIR})

suite_library(kaleidra_effect_engine SOURCES
  ${KE}/outside_table.cpp
  ${KE}/quick_fix.cpp
  ${KE}/echo_settings.cpp
  ${KE}/text_drawing.cpp
  ${KE}/bevel_settings.cpp
  LIBS kaleidra_outside kaleidra_host effects picture platform_paint Qt6::Gui platform_core)

suite_test(kaleidra_effect_engine_tests QT SOURCES
  ${KE}/tests/outside_table_test.cpp
  ${KE}/tests/effect_settings_test.cpp
  LIBS kaleidra_effect_engine)

suite_library(kaleidra_effect_tools QT SOURCES
  ${KE}/effect_widgets.cpp
  ${KE}/effect_widgets.h
  ${KE}/outside_window.cpp
  ${KE}/outside_window.h
  ${KE}/photo_fix.cpp
  ${KE}/photo_fix.h
  ${KE}/echo_window.cpp
  ${KE}/echo_window.h
  ${KE}/text_window.cpp
  ${KE}/text_window.h
  ${KE}/bevel_window.cpp
  ${KE}/bevel_window.h
  LIBS kaleidra_effect_engine kaleidra_tools kaleidra_host common platform Qt6::Widgets)

suite_test(kaleidra_effect_window_tests QT SOURCES
  ${KE}/tests/effect_windows_test.cpp
  LIBS kaleidra_effect_tools Qt6::Test)
