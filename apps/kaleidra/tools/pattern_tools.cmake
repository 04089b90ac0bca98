# Pattern making and the mix picture window: the pattern engine and the mix
# window's rules (no widgets) in kaleidra_pattern_engine, then the pattern
# window frmPat and the mix picture window FPicture in kaleidra_pattern_tools.
set(KP ${CMAKE_CURRENT_LIST_DIR})

suite_library(kaleidra_pattern_engine SOURCES
  ${KP}/pattern.cpp
  ${KP}/mix_picture.cpp
  LIBS Qt6::Gui platform_core)

suite_test(kaleidra_pattern_engine_tests QT SOURCES
  ${KP}/tests/pattern_test.cpp
  ${KP}/tests/mix_rules_test.cpp
  LIBS kaleidra_pattern_engine)

suite_library(kaleidra_pattern_tools QT SOURCES
  ${KP}/frmPat.cpp
  ${KP}/frmPat.h
  ${KP}/FPicture.cpp
  ${KP}/FPicture.h
  LIBS kaleidra_pattern_engine kaleidra_tools kaleidra_host effects common platform Qt6::Widgets)

suite_test(kaleidra_pattern_window_tests QT SOURCES
  ${KP}/tests/pattern_window_test.cpp
  ${KP}/tests/mix_picture_test.cpp
  LIBS kaleidra_pattern_tools Qt6::Test)
