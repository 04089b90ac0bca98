# The black and white window and the colour effects window with their rules
# (the black and white buffers, methods and files are kaleidra_bw_engine's).
set(KB ${CMAKE_CURRENT_LIST_DIR})

set(KB_SOURCES ${KB}/colour_effects.cpp ${KB}/frmart.cpp ${KB}/frmart.h)
set(KB_LIBS kaleidra_tools kaleidra_host common platform Qt6::Widgets)
if(TARGET kaleidra_bw_engine)
  list(APPEND KB_SOURCES ${KB}/frmBW.cpp ${KB}/frmBW.h)
  list(PREPEND KB_LIBS kaleidra_bw_engine)
endif()

suite_library(kaleidra_bw_tools QT SOURCES ${KB_SOURCES} LIBS ${KB_LIBS})

suite_test(kaleidra_colour_effects_tests QT SOURCES
  ${KB}/tests/colour_effects_test.cpp
  LIBS kaleidra_bw_tools Qt6::Test)

if(TARGET kaleidra_bw_engine)
  suite_test(kaleidra_bw_window_tests QT SOURCES
    ${KB}/tests/bw_window_test.cpp
    LIBS kaleidra_bw_tools Qt6::Test)
endif()
