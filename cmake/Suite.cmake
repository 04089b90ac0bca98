# Helpers shared by every module: suite_library(), suite_program(), suite_test().
# Include paths are rooted at the repository, so code includes "platform/text.h".

set(SUITE_ROOT ${CMAKE_SOURCE_DIR})
set(SUITE_BIN ${CMAKE_BINARY_DIR}/bin)

function(suite_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(SUITE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Adds, in order, every immediate child folder of each named folder that holds a
# CMakeLists.txt (and the folder itself when it has one).
function(suite_add_subdirs)
  foreach(dir IN LISTS ARGN)
    set(full ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    if(EXISTS ${full}/CMakeLists.txt)
      add_subdirectory(${dir})
    elseif(IS_DIRECTORY ${full})
      file(GLOB children LIST_DIRECTORIES true RELATIVE ${full} ${full}/*)
      list(SORT children)
      foreach(child IN LISTS children)
        if(EXISTS ${full}/${child}/CMakeLists.txt)
          add_subdirectory(${dir}/${child})
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

# suite_library(name [SHARED] [QT] SOURCES ... [LIBS ...])
# QT turns on moc/uic/rcc for widget code; engines leave it off.
function(suite_library name)
  cmake_parse_arguments(A "SHARED;QT" "" "SOURCES;LIBS" ${ARGN})
  if(A_SHARED)
    add_library(${name} SHARED ${A_SOURCES})
  else()
    add_library(${name} STATIC ${A_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${SUITE_ROOT})
  if(A_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  endif()
  if(A_LIBS)
    target_link_libraries(${name} PUBLIC ${A_LIBS})
  endif()
  suite_warnings(${name})
endfunction()

# suite_copy_data(Program folder): after each build of Program, copies the
# files of `folder` into its program folder, leaving alone any file the program
# changed there unless the shipped copy itself changed.
# Runs at every build of Program (hashing a few files is cheap), so a changed
# help page or word list reaches the program folder without a relink.
function(suite_copy_data name folder)
  string(MAKE_C_IDENTIFIER "${folder}" stampName)
  set(target ${name}_data_${stampName})
  string(SHA1 shortName "${target}")
  string(SUBSTRING "${shortName}" 0 10 shortName)
  add_custom_target(${name}_data_${shortName}
    COMMAND ${CMAKE_COMMAND} -DSRC=${folder} -DDST=${SUITE_BIN}/${name}
            -DSTAMPS=${CMAKE_BINARY_DIR}/data-stamps/${name}/${stampName}
            -P ${SUITE_ROOT}/cmake/copy_data.cmake
    VERBATIM)
  add_dependencies(${name} ${name}_data_${shortName})
endfunction()

# suite_program(Name SOURCES ... [LIBS ...])
# Builds build/bin/<Name>/<Name> and copies the module's data/ folder beside it,
# so that folder is the program folder.
function(suite_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES
    AUTOMOC ON AUTOUIC ON AUTORCC ON
    RUNTIME_OUTPUT_DIRECTORY ${SUITE_BIN}/${name})
  target_include_directories(${name} PRIVATE ${SUITE_ROOT})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  suite_warnings(${name})
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/data)
    suite_copy_data(${name} ${CMAKE_CURRENT_SOURCE_DIR}/data)
  endif()
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
endfunction()

# suite_test(name [QT] SOURCES ... [LIBS ...])
# One CTest test per executable. QT gives the test a QApplication (offscreen)
# before GoogleTest runs, for window and painting tests.
function(suite_test name)
  cmake_parse_arguments(A "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES
    AUTOMOC ON
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${SUITE_ROOT})
  if(A_QT)
    target_link_libraries(${name} PRIVATE suite_test_main_qt ${A_LIBS})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main ${A_LIBS})
  endif()
  suite_warnings(${name})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SUITE_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}"
    TIMEOUT 300)
endfunction()

# suite_bench(name SOURCES ... [LIBS ...]): built, never run as a test.
function(suite_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_include_directories(${name} PRIVATE ${SUITE_ROOT})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${A_LIBS})
  suite_warnings(${name})
endfunction()
