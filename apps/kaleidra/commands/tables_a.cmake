# The Image, Colors, Intensity, Filters and SpecialFilters menus' rows, and
# the test that runs each of them through the dispatcher.
target_sources(kaleidra_commands PRIVATE
  ${KC}/rows_image.cpp
  ${KC}/rows_colors.cpp
  ${KC}/rows_intensity.cpp
  ${KC}/rows_filters.cpp)

suite_test(kaleidra_rows_a_tests QT SOURCES
  ${KC}/tests/rows_a_test.cpp
  LIBS kaleidra_commands Qt6::Test)
