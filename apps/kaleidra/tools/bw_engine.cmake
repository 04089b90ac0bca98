# The black and white engine: working buffers, diffusion, threshold, contour
# and cell methods, and the two BMP writers, without widgets.
set(KB ${CMAKE_CURRENT_LIST_DIR})

suite_library(kaleidra_bw_engine SOURCES
  ${KB}/bw_engine.cpp
  ${KB}/bw_files.cpp
  LIBS picture platform_core Qt6::Gui)


suite_test(kaleidra_bw_engine_tests SOURCES
  ${KB}/tests/bw_engine_test.cpp
  ${KB}/tests/bw_files_test.cpp
  LIBS kaleidra_bw_engine)
