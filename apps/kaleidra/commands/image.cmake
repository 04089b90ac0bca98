# The Image menu's commands, the quick fix trigger and its JPEG save, and
# their tests.
target_sources(kaleidra_commands PRIVATE
  ${KC}/image_commands.cpp
  ${KC}/image_commands.h
  ${KC}/quick_save.cpp
  ${KC}/quick_save.h)

suite_test(kaleidra_image_command_tests QT SOURCES
  ${KC}/tests/image_commands_test.cpp
  ${KC}/tests/quick_save_test.cpp
  LIBS kaleidra_commands kaleidra_tools kaleidra_effect_tools Qt6::Test)
