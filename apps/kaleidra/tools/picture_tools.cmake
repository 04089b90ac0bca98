# The picture tools: engines without widgets (scroll bar rules, colour tiles,
# loader, stretch, rays, picker rules) in kaleidra_tools_engine, then the
# shared scroll bar and the tool windows in kaleidra_tools.
set(KT ${CMAKE_CURRENT_LIST_DIR})

suite_library(kaleidra_tools_engine SOURCES
  ${KT}/scroll_range.cpp
  ${KT}/colour_tiles.cpp
  ${KT}/picture_loader.cpp
  ${KT}/picker_rules.cpp
  ${KT}/rays.cpp
  ${KT}/stretch.cpp
  ${KT}/browser_rules.cpp
  ${KT}/resize_model.cpp
  ${KT}/skew.cpp
  LIBS kaleidra_engine picture Qt6::Gui platform_paint platform_core)

suite_library(kaleidra_tools QT SOURCES
  ${KT}/ToolScrollBar.cpp
  ${KT}/ToolScrollBar.h
  ${KT}/ReleaseButton.cpp
  ${KT}/ReleaseButton.h
  ${KT}/ImageCanvas.cpp
  ${KT}/ImageCanvas.h
  ${KT}/frmFolder.cpp
  ${KT}/frmFolder.h
  ${KT}/Form1jpg.cpp
  ${KT}/Form1jpg.h
  ${KT}/frmColor.cpp
  ${KT}/frmColor.h
  ${KT}/Resize.cpp
  ${KT}/Resize.h
  ${KT}/frmRay.cpp
  ${KT}/frmRay.h
  ${KT}/skew_window.cpp
  ${KT}/skew_window.h
  LIBS kaleidra_tools_engine kaleidra_host common platform Qt6::Widgets)

suite_test(kaleidra_tools_engine_tests QT SOURCES
  ${KT}/tests/scroll_range_test.cpp
  ${KT}/tests/colour_tiles_test.cpp
  ${KT}/tests/picture_loader_test.cpp
  ${KT}/tests/rays_test.cpp
  ${KT}/tests/stretch_test.cpp
  ${KT}/tests/browser_rules_test.cpp
  ${KT}/tests/resize_model_test.cpp
  ${KT}/tests/picker_rules_test.cpp
  ${KT}/tests/skew_test.cpp
  LIBS kaleidra_tools_engine)

suite_test(kaleidra_tools_window_tests QT SOURCES
  ${KT}/tests/tool_scroll_bar_test.cpp
  ${KT}/tests/picture_windows_test.cpp
  LIBS kaleidra_tools Qt6::Test)

# The main window with the windows it installs (kaleidra_window is defined
# after this folder; CMake links it by name).
suite_test(kaleidra_installed_tools_tests QT SOURCES
  ${KT}/tests/installed_tools_test.cpp
  LIBS kaleidra_window Qt6::Test)
