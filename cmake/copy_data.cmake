# Copies a program's shipped data into its program folder without clobbering
# what the program itself changed there (appended puzzles, rewritten settings):
# a file is copied when it is missing, or when the shipped file has changed
# since it was last copied. Run as: cmake -DSRC=<data dir> -DDST=<program folder>
#   -DSTAMPS=<stamp dir> -P copy_data.cmake
# "<stamp dir>.shipped" lists what it ships, a "<name>\t<source>" line a
# file, so a test can start from the folder as the build makes it.
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
set(shipped "")
foreach(rel IN LISTS files)
  string(APPEND shipped "${rel}\t${SRC}/${rel}\n")
  file(SHA256 ${SRC}/${rel} hash)
  set(stamp ${STAMPS}/${rel}.sha256)
  set(previous "")
  if(EXISTS ${stamp})
    file(READ ${stamp} previous)
  endif()
  if(NOT EXISTS ${DST}/${rel} OR NOT previous STREQUAL hash)
    get_filename_component(dir ${DST}/${rel} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${SRC}/${rel} ${DST}/${rel})
    file(WRITE ${stamp} ${hash})
  endif()
endforeach()
file(WRITE ${STAMPS}.shipped "${shipped}")
