# Copies SRC to DST only when DST is missing: a list the program appends to in
# its folder is never overwritten by a rebuild.
# Run as: cmake -DSRC=<file> -DDST=<file> -P copy_if_absent.cmake
if(NOT EXISTS ${DST})
  get_filename_component(dir ${DST} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${SRC} ${DST})
endif()
