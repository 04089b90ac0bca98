# Helpers shared by every module: suite_library(), suite_program(), suite_test().
# Include paths are rooted at the repository, so code includes "platform/text.h".
#
# Build speed. SUITE_PCH (on by default) makes every target reuse one
# precompiled header of its kind (std-only engines, Qt picture engines, widget
# code, engine tests, window tests): most of a compile here is reading Qt and
# GoogleTest headers. Measured on clean builds of the whole suite side by side,
# optimised without debug information as scripts/configure builds: the shared
# headers cut the compile steps by about a fifth. (With -g each header was some
# 200 MB and made the build slower, not faster.)
# Still, every compile pays a fixed price for its shared header, one to four
# processor seconds even for an empty file: loading it (half of that is the
# system's time, mapping and copying its pages) and instantiating anew the
# templates its inline code uses. So SUITE_UNITY (on by default) compiles the
# files of each library and test in batches that pay it once. Opting out,
# after the suite_*() call in the module's CMakeLists.txt:
# - a library or test whose files clash in one unity batch (helpers of the
#   same name in anonymous namespaces):
#     set_target_properties(<target> PROPERTIES UNITY_BUILD OFF)
# - a file that must compile on its own, without the shared header:
#     suite_skip_pch(<file> ...)
# libstdc++ silences GCC's false -Warray-bounds and -Wstringop-* reports with
# pragmas that GCC 12 does not keep in a precompiled header, so with the shared
# headers those three warnings are off everywhere under GCC, as they are inside
# libstdc++. GCC 12 at -O3 also reports -Wrestrict inside std::string's own
# copy for plain code such as `tag = "X";` or `"#" + std::to_string(n)` (a
# false report, at some eighty places here), so that warning is off under GCC
# too. Flags only one compiler knows are given to that compiler alone: under
# -Werror the other one rejects an option it does not know.

set(SUITE_ROOT ${CMAKE_SOURCE_DIR})
set(SUITE_BIN ${CMAKE_BINARY_DIR}/bin)

option(SUITE_PCH "Share one precompiled header per kind of target" ON)
option(SUITE_UNITY "Compile each target's sources in unity batches" ON)

# SUITE_SANITIZE_ALL (off by default; scripts/sanitize turns it on) builds
# every target, precompiled headers included, with AddressSanitizer and UBSan,
# and an UBSan report ends the program, so a test that reaches undefined
# behaviour fails. Set before any target exists, so all of them take it.
# GCC 12 crashes in its interprocedural constant propagation on some of the
# effects (built at -O3) once the sanitizers are on, so that pass is off here.
option(SUITE_SANITIZE_ALL "Build every target with AddressSanitizer and UBSan" OFF)
if(SUITE_SANITIZE_ALL)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-ipa-cp)
  endif()
  add_link_options(-fsanitize=address,undefined)
endif()

# GCC takes a precompiled header only in a compile with the same -fPIC/-fPIE
# setting, so programs and tests compile position-independent code as the
# libraries do (they still link as PIE); then one header serves both.
set(CMAKE_CXX_COMPILE_OPTIONS_PIE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})

# The headers of each kind: the ones most sources of that kind include. A
# header in here costs every user of the kind a little load time, so keep to
# what many files need.
set(SUITE_PCH_std
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <fstream> <functional> <map> <memory> <optional> <set>
  <stdexcept> <string> <string_view> <utility> <vector>)
set(SUITE_PCH_gui ${SUITE_PCH_std}
  <QtCore/QByteArray> <QtCore/QDir> <QtCore/QFile> <QtCore/QString>
  <QtCore/QStringList> <QtGui/QColor> <QtGui/QFont> <QtGui/QFontMetrics>
  <QtGui/QImage> <QtGui/QPainter> <QtGui/QPixmap>)
set(SUITE_PCH_widgets ${SUITE_PCH_gui}
  <QtCore/QFileInfo> <QtCore/QPointer> <QtCore/QTimer> <QtCore/QVariant>
  <QtGui/QAction> <QtGui/QCloseEvent> <QtGui/QKeyEvent> <QtGui/QMouseEvent>
  <QtGui/QScreen> <QtWidgets/QApplication> <QtWidgets/QCheckBox>
  <QtWidgets/QDialog> <QtWidgets/QFrame> <QtWidgets/QGroupBox>
  <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QMainWindow> <QtWidgets/QMenu> <QtWidgets/QMenuBar>
  <QtWidgets/QPushButton> <QtWidgets/QRadioButton> <QtWidgets/QScrollBar>
  <QtWidgets/QWidget>)
set(SUITE_PCH_test ${SUITE_PCH_std} <gtest/gtest.h>)
# Window tests share Qt's test header too: it is a large part of every window
# test's own parse. Qt's test library defines the test's source and build
# folders (QT_TESTCASE_*) for QFINDTESTDATA, which no test here uses (they read
# SUITE_TEST_DATA); as those differ by folder, no shared header could hold
# QTest with them, so they are dropped. The header holds the parts of QTest
# but not <QTest> itself, which a test still includes (a small rest): that one
# reads QT_NETWORK_LIB, which some window tests define and others do not.
set(SUITE_PCH_qttest ${SUITE_PCH_widgets} <QtCore/QTemporaryDir> <gtest/gtest.h>
  <QtTest/qtestcase.h> <QtTest/qtestevent.h> <QtTest/qtesttouch.h> <QtTest/qtestdata.h>
  <QtTest/qbenchmark.h>)
if(TARGET Qt6::Test)
  get_target_property(defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER defs EXCLUDE REGEX "^QT_TESTCASE_")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${defs}")
endif()

# What a carrier links. GCC refuses a precompiled header when a macro defined
# for it (Qt's QT_*_LIB and the like) is missing or different in the compile
# that uses it, while extra macros are fine, so each carrier links the least
# that every user of its kind links too.
set(SUITE_PCH_LIBS_std "")
set(SUITE_PCH_LIBS_gui Qt6::Gui)
set(SUITE_PCH_LIBS_widgets Qt6::Widgets)
set(SUITE_PCH_LIBS_test GTest::gtest)
set(SUITE_PCH_LIBS_qttest Qt6::Widgets Qt6::Test GTest::gtest)

# Test sources compile at -O1 in optimised builds: they are mostly expanded
# GoogleTest macros, which took half again as long at -O2, while the code they
# test keeps the build's own level (the sanitized builds below use it too). Their headers' carriers match, as GCC
# wants the same -O options where a precompiled header is made and used.
set(SUITE_TEST_OPTIMISE $<$<NOT:$<CONFIG:Debug>>:-O1>)

# One carrier per kind compiles the header; targets reuse it. Carriers build
# only when some target uses them.
if(SUITE_PCH)
  foreach(kind std gui widgets test qttest)
    set(source ${CMAKE_BINARY_DIR}/suite_pch/${kind}.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "// Carrier of the ${kind} precompiled header.\n")
    endif()
    add_library(suite_pch_${kind} OBJECT EXCLUDE_FROM_ALL ${source})
    target_link_libraries(suite_pch_${kind} PRIVATE ${SUITE_PCH_LIBS_${kind}})
    target_precompile_headers(suite_pch_${kind} PRIVATE ${SUITE_PCH_${kind}})
    if(kind MATCHES "test")
      target_compile_options(suite_pch_${kind} PRIVATE ${SUITE_TEST_OPTIMISE})
    endif()
  endforeach()
endif()

# suite_speed(target library|program|test): the shared precompiled header that
# fits what the target links, chosen once every target exists (_suite_finish),
# and for a library or a test a unity build. In a batch each test file is an
# included file, for which GCC reports a fixture in an anonymous namespace
# (-Wsubobject-linkage, a check meant for headers), so that warning is off in
# batched tests (clang has no such check). suite_library(), suite_program() and suite_test() call this;
# a target made with plain add_library() may too.
function(suite_speed target role)
  if(SUITE_UNITY AND role MATCHES "^(library|test)$")
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
  endif()
  if(role STREQUAL "test")
    target_compile_options(${target} PRIVATE
      $<$<AND:$<CXX_COMPILER_ID:GNU>,$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>>:-Wno-subobject-linkage>
      ${SUITE_TEST_OPTIMISE})
  endif()
  set_property(TARGET ${target} PROPERTY SUITE_SPEED_ROLE ${role})
  set_property(GLOBAL APPEND PROPERTY SUITE_SPEED_TARGETS ${target})
endfunction()

# Targets whose files still share helper names (in anonymous namespaces), so
# they compile file by file; a module may also say so itself, after its
# suite_*() call: set_target_properties(<target> PROPERTIES UNITY_BUILD OFF).
# Take a name out once its files' helpers have names of their own.
set(SUITE_UNITY_OFF)

# suite_skip_pch(files...): these files of the current folder compile on their
# own, without the shared precompiled header.
function(suite_skip_pch)
  set_source_files_properties(${ARGN} PROPERTIES
    SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

function(suite_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    if(SUITE_PCH)
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
    endif()
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(SUITE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Sanitized builds (readers' corpus replays, the effects' sweeps): AddressSanitizer
# and UBSan, stopping at the first report. They compile at -O1, the sanitizers'
# usual level, which takes a third off their compiles (among the slowest here).
# They are second copies of code the normal build compiles already, so
# SUITE_SANITIZED_TESTS=OFF leaves them out: scripts/test does, and CI builds
# and runs them in its clang step instead (scripts/check-clang --fuzz), beside
# the fuzz targets of the same readers. Their CTest tests carry the label
# `sanitized`; the target `sanitized_tests` builds them all.
option(SUITE_SANITIZED_TESTS "Build the sanitized copies, corpus replays and sweeps" ON)
if(SUITE_SANITIZED_TESTS)
  add_custom_target(sanitized_tests)
endif()
set(SUITE_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
set(SUITE_SANITIZE_ENV "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# suite_sanitized_library(name SOURCES ... LIBS ... [CHECKS flag ...]): the
# sources as a static library built with the sanitizers (and any further
# -fsanitize CHECKS); what links it is built and linked with them too.
function(suite_sanitized_library name)
  if(NOT SUITE_SANITIZED_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;CHECKS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${SUITE_ROOT})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  target_compile_options(${name} PUBLIC ${SUITE_SANITIZE} ${A_CHECKS} ${SUITE_TEST_OPTIMISE})
  target_link_options(${name} PUBLIC ${SUITE_SANITIZE} ${A_CHECKS})
  suite_warnings(${name})
endfunction()

# suite_sanitized_test(name SOURCES ... LIBS ... [TEST test-name] [ARGS ...]
# [ENVIRONMENT ...]): a program in tests/ linking a sanitized library, run by
# CTest (under TEST, else its own name) with the sanitizers' options.
function(suite_sanitized_test name)
  if(NOT SUITE_SANITIZED_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "TEST" "SOURCES;LIBS;ARGS;ENVIRONMENT" ${ARGN})
  if(NOT A_TEST)
    set(A_TEST ${name})
  endif()
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  suite_warnings(${name})
  add_test(NAME ${A_TEST} COMMAND ${name} ${A_ARGS})
  set(env ${A_ENVIRONMENT} ${SUITE_SANITIZE_ENV})
  target_compile_definitions(${name} PRIVATE SUITE_TEST_SKIP_CODE=${SUITE_TEST_SKIP_CODE})
  set_tests_properties(${A_TEST} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300 LABELS sanitized
    SKIP_RETURN_CODE ${SUITE_TEST_SKIP_CODE})
  add_dependencies(sanitized_tests ${name})
endfunction()

# Whether the compiler builds libFuzzer targets (clang with its runtime); the
# fuzz folders add their coverage-guided targets only then.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
check_cxx_source_compiles([[
  #include <cstddef>
  #include <cstdint>
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
]] SUITE_HAVE_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)

# suite_fuzz_run(target corpus-folder...): a CTest test of the libFuzzer
# target's own name that reads its corpus and then tries SUITE_FUZZ_RUNS
# inputs of its own making; any report fails it. What it finds goes to a
# folder of the build, never into the corpus in the tree.
# RUNS n sets a smaller count for a target whose inputs are slow to try (a
# reader that goes through a file on disk), so the whole fuzz step stays short.
set(SUITE_FUZZ_RUNS 50000 CACHE STRING "Inputs each fuzz target's test tries after its corpus")
function(suite_fuzz_run target)
  cmake_parse_arguments(A "" "RUNS" "" ${ARGN})
  if(NOT A_RUNS OR A_RUNS GREATER SUITE_FUZZ_RUNS)
    set(A_RUNS ${SUITE_FUZZ_RUNS})
  endif()
  set(found ${CMAKE_BINARY_DIR}/fuzz/${target}.found)
  file(MAKE_DIRECTORY ${found})
  # Leaks are not looked for (detect_leaks=0 below): libFuzzer's own leak
  # check would only run again every input that keeps memory, for nothing.
  add_test(NAME ${target} COMMAND ${target} -runs=${A_RUNS} -seed=1 -detect_leaks=0 ${found} ${A_UNPARSED_ARGUMENTS})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "${SUITE_SANITIZE_ENV}" TIMEOUT 300 LABELS fuzz)
endfunction()

# suite_reader_fuzz(name ENTRY entry.cpp SOURCES ... [LIBS ...] CORPUS folder...
# [RUNS n] [QT]): the fuzz entry point of one reader (a file defining
# LLVMFuzzerTestOneInput) with the sources it drives, built with
# AddressSanitizer and UBSan, in one of two forms:
# - where the compiler builds libFuzzer targets (clang): the target
#   <name>_fuzz, in the build's fuzz/ folder, and a CTest test of that name
#   that reads the corpus and tries RUNS inputs of its own (label `fuzz`):
#     build-clang/fuzz/<name>_fuzz -max_total_time=60 corpus-copy/ <corpus>
# - elsewhere, where the sanitized tests are built (GCC): <name>_replay, which
#   feeds every corpus file to the entry point once (test <name>_corpus,
#   label `sanitized`).
# The fuzz run reads the same corpus first, so clang builds no replay beside
# it. QT runs moc over the sources. SOURCES are compiled once more for this;
# give only what the load path and its use need. Several entry points over
# the same readers share one copy of them: suite_fuzz_sources(group SOURCES
# ... [LIBS ...] [QT]) compiles it, and each suite_reader_fuzz names it with
# USES group in place of SOURCES and LIBS.
function(suite_fuzz_sources group)
  cmake_parse_arguments(A "QT" "" "SOURCES;LIBS" ${ARGN})
  if(SUITE_HAVE_LIBFUZZER)
    set(lib ${group}_reader_fuzz)
    set(checks -fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=${SUITE_ROOT}/cmake/fuzz_coverage_ignore.txt)
  elseif(SUITE_SANITIZED_TESTS)
    set(lib ${group}_reader_asan)
    set(checks "")
  else()
    return()
  endif()
  add_library(${lib} STATIC ${A_SOURCES})
  target_include_directories(${lib} PUBLIC ${SUITE_ROOT})
  target_link_libraries(${lib} PUBLIC ${A_LIBS})
  target_compile_options(${lib} PUBLIC ${SUITE_SANITIZE} ${checks} ${SUITE_TEST_OPTIMISE})
  target_link_options(${lib} PUBLIC ${SUITE_SANITIZE})
  if(A_QT)
    set_target_properties(${lib} PROPERTIES AUTOMOC ON)
  endif()
  suite_warnings(${lib})
endfunction()

function(suite_reader_fuzz name)
  cmake_parse_arguments(A "QT" "ENTRY;RUNS;USES" "SOURCES;LIBS;CORPUS" ${ARGN})
  if(NOT A_ENTRY OR NOT A_CORPUS)
    message(FATAL_ERROR "suite_reader_fuzz(${name}): ENTRY and CORPUS are needed")
  endif()
  if(NOT SUITE_HAVE_LIBFUZZER AND NOT SUITE_SANITIZED_TESTS)
    return()
  endif()
  set(corpus "")
  foreach(folder IN LISTS A_CORPUS)
    get_filename_component(folder ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND corpus ${folder})
  endforeach()
  if(A_USES)
    set(group ${A_USES})
  else()
    set(group ${name})
    set(qt "")
    if(A_QT)
      set(qt QT)
    endif()
    suite_fuzz_sources(${name} SOURCES ${A_SOURCES} LIBS ${A_LIBS} ${qt})
  endif()
  if(SUITE_HAVE_LIBFUZZER)
    set(exe ${name}_fuzz)
    add_executable(${exe} ${A_ENTRY})
    target_compile_options(${exe} PRIVATE -fsanitize=fuzzer)
    target_link_options(${exe} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${exe} PRIVATE ${group}_reader_fuzz)
  else()
    set(exe ${name}_replay)
    add_executable(${exe} ${A_ENTRY} ${SUITE_ROOT}/imaging/picture/fuzz/replay_main.cpp)
    target_link_libraries(${exe} PRIVATE ${group}_reader_asan)
  endif()
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  suite_warnings(${exe})
  if(SUITE_HAVE_LIBFUZZER)
    if(A_RUNS)
      suite_fuzz_run(${exe} RUNS ${A_RUNS} ${corpus})
    else()
      suite_fuzz_run(${exe} ${corpus})
    endif()
  else()
    add_test(NAME ${name}_corpus COMMAND ${exe} ${corpus})
    set_tests_properties(${name}_corpus PROPERTIES ENVIRONMENT "${SUITE_SANITIZE_ENV}" TIMEOUT 300 LABELS sanitized)
    add_dependencies(sanitized_tests ${exe})
  endif()
endfunction()

# suite_add_children([name ...]): the current folder's children named here
# first, in that order (a shared library the programs beside it use), then
# every other child folder that holds a CMakeLists.txt, in name order.
function(suite_add_children)
  foreach(child IN LISTS ARGN)
    add_subdirectory(${child})
  endforeach()
  _suite_module_children(${CMAKE_CURRENT_SOURCE_DIR} children)
  foreach(child IN LISTS children)
    if(NOT child IN_LIST ARGN)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# The child folders of `folder` that hold a CMakeLists.txt, in name order.
function(_suite_module_children folder out)
  file(GLOB all LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
  list(SORT all)
  set(found "")
  foreach(child IN LISTS all)
    if(EXISTS ${folder}/${child}/CMakeLists.txt)
      list(APPEND found ${child})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Adds, in order, every immediate child folder of each named folder that holds a
# CMakeLists.txt (and the folder itself when it has one).
function(suite_add_subdirs)
  foreach(dir IN LISTS ARGN)
    set(full ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    if(EXISTS ${full}/CMakeLists.txt)
      add_subdirectory(${dir})
    elseif(IS_DIRECTORY ${full})
      _suite_module_children(${full} children)
      foreach(child IN LISTS children)
        add_subdirectory(${dir}/${child})
      endforeach()
    endif()
  endforeach()
endfunction()

# Whether any of the files, or the header of the same name beside a source
# (also its _p.h), declares a Q_OBJECT, Q_GADGET or Q_NAMESPACE: the files moc
# would look at.
function(_suite_declares_qobject out)
  set(found OFF)
  foreach(f IN LISTS ARGN)
    get_filename_component(f ${f} ABSOLUTE)
    string(REGEX REPLACE "\\.(cpp|cc|cxx)$" "" base ${f})
    foreach(candidate IN ITEMS ${f} ${base}.h ${base}_p.h)
      if(NOT found AND EXISTS ${candidate})
        file(STRINGS ${candidate} hits REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
        if(hits)
          set(found ON)
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# _suite_moc(target always sources...): moc for the target when `always` is ON
# or a source declares a Q_OBJECT. Where none did when configured, moc's file
# comes out empty, so it compiles without the precompiled header, which would
# cost more to load than the file; a Q_OBJECT added since still works.
function(_suite_moc target always)
  _suite_declares_qobject(found ${ARGN})
  if(found OR always)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
  if(NOT found)
    get_target_property(dir ${target} BINARY_DIR)
    set_source_files_properties(${dir}/${target}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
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
    set_target_properties(${name} PROPERTIES AUTOUIC ON AUTORCC ON)
    _suite_moc(${name} ON ${A_SOURCES})
  else()
    set_property(GLOBAL APPEND PROPERTY SUITE_ENGINES ${name})
  endif()
  suite_speed(${name} library)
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

# suite_shipped(Program step files...): files a build step other than
# copy_data.cmake puts into the program folder under their own names, listed
# as copy_data.cmake lists its files (in "<stamps>/<step>.shipped"), for
# tests that need the folder as the build makes it.
function(suite_shipped name step)
  set(lines "")
  foreach(f IN LISTS ARGN)
    get_filename_component(base ${f} NAME)
    string(APPEND lines "${base}\t${f}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/data-stamps/${name}/${step}.shipped CONTENT "${lines}")
endfunction()

# suite_program(Name SOURCES ... [LIBS ...])
# Builds build/bin/<Name>/<Name> and copies the module's data/ folder beside it,
# so that folder is the program folder.
function(suite_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES
    AUTOUIC ON AUTORCC ON
    RUNTIME_OUTPUT_DIRECTORY ${SUITE_BIN}/${name})
  _suite_moc(${name} ON ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${SUITE_ROOT})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  suite_warnings(${name})
  suite_speed(${name} program)
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/data)
    suite_copy_data(${name} ${CMAKE_CURRENT_SOURCE_DIR}/data)
  endif()
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
endfunction()


# The exit code of a test program whose tests passed but some skipped
# (tests/support/test_outcome.h): CTest shows such a program as skipped, where
# GoogleTest's own code would count it passed. Not a rule matching the
# "[  SKIPPED ]" line: CTest lets a matching line win over a failing exit, so
# one skip would hide a failure of the same program.
set(SUITE_TEST_SKIP_CODE 77)

# suite_test(name [QT] SOURCES ... [LIBS ...])
# One CTest test per executable. QT gives the test a QApplication (offscreen)
# before GoogleTest runs, for window and painting tests.
function(suite_test name)
  cmake_parse_arguments(A "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${SUITE_ROOT})
  # Engine tests run moc only when one of their files declares a Q_OBJECT.
  _suite_moc(${name} ${A_QT} ${A_SOURCES})
  if(A_QT)
    target_link_libraries(${name} PRIVATE suite_test_main_qt ${A_LIBS})
  else()
    target_link_libraries(${name} PRIVATE suite_test_main GTest::gtest GTest::gmock ${A_LIBS})
  endif()
  suite_speed(${name} test)
  suite_warnings(${name})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SUITE_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}"
    TIMEOUT 300 SKIP_RETURN_CODE ${SUITE_TEST_SKIP_CODE})
endfunction()

# suite_bench(name SOURCES ... [LIBS ...] [DEFINITIONS ...]): built, never run
# as a test. Its extra settings come with it, so a benchmark that is not built
# (benchmarks off, or Google Benchmark missing) leaves nothing to configure.
function(suite_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;DEFINITIONS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_include_directories(${name} PRIVATE ${SUITE_ROOT})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${A_LIBS})
  if(A_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${A_DEFINITIONS})
  endif()
  suite_warnings(${name})
  suite_speed(${name} program)
endfunction()

# Everything each target links, directly or through other targets.
function(_suite_link_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(aliased ${t} ALIASED_TARGET)
    if(aliased)
      list(APPEND todo ${aliased})
    endif()
    set(links "")
    get_target_property(imported ${t} IMPORTED)
    if(NOT imported)
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND links ${iface})
    endif()
    foreach(l IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
      if(NOT l MATCHES "^\\$<")
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Once every target exists:
# - the targets of SUITE_UNITY_OFF compile file by file;
# - engines (suite_library without QT) must not reach Qt's widgets: the window
#   and engine stay apart, and an engine compiles without the widget headers;
# - each target reuses the precompiled header that fits what it links: widget
#   code or window tests when Qt6::Widgets is among its links, picture engines
#   when Qt6::Gui is, else the std-only or GoogleTest one.
function(_suite_finish)
  foreach(target IN LISTS SUITE_UNITY_OFF)
    if(TARGET ${target})
      set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    endif()
  endforeach()
  get_property(engines GLOBAL PROPERTY SUITE_ENGINES)
  get_property(targets GLOBAL PROPERTY SUITE_SPEED_TARGETS)
  foreach(target IN LISTS targets)
    _suite_link_closure(${target} closure)
    set(widgets OFF)
    if("Qt6::Widgets" IN_LIST closure OR "Qt::Widgets" IN_LIST closure)
      set(widgets ON)
    endif()
    if(widgets AND target IN_LIST engines)
      message(FATAL_ERROR "${target} is an engine library (suite_library without QT) "
        "but reaches Qt6::Widgets through its LIBS; move the widget code to a QT library.")
    endif()
    get_target_property(off ${target} DISABLE_PRECOMPILE_HEADERS)
    if(NOT SUITE_PCH OR off)
      continue()
    endif()
    get_target_property(role ${target} SUITE_SPEED_ROLE)
    if(role STREQUAL "test")
      set(kind test)
      if(widgets)
        set(kind qttest)
      endif()
    elseif(widgets)
      set(kind widgets)
    elseif("Qt6::Gui" IN_LIST closure OR "Qt::Gui" IN_LIST closure)
      set(kind gui)
    else()
      set(kind std)
    endif()
    target_precompile_headers(${target} REUSE_FROM suite_pch_${kind})
  endforeach()
endfunction()
cmake_language(DEFER CALL _suite_finish)
