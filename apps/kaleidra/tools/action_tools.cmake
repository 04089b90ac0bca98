# The action options window: its frame and effect-number tables (no
# widgets, in kaleidra_action_frames) and the window FColor.
set(KW ${CMAKE_CURRENT_LIST_DIR})

suite_library(kaleidra_action_frames SOURCES
  ${KW}/action_frames.cpp
  LIBS platform_core)

suite_test(kaleidra_action_frames_tests SOURCES
  ${KW}/tests/action_frames_test.cpp
  LIBS kaleidra_action_frames)

suite_library(kaleidra_action_tools QT SOURCES
  ${KW}/FColor.cpp
  ${KW}/FColor.h
  LIBS kaleidra_action_frames kaleidra_action_engine kaleidra_tools kaleidra_host common platform Qt6::Widgets)

suite_test(kaleidra_action_window_tests QT SOURCES
  ${KW}/tests/fcolor_test.cpp
  LIBS kaleidra_action_tools kaleidra_window Qt6::Test)
