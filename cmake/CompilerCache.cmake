# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles through ccache when it is installed. Paths below the source tree are
# hashed relative to it and the build folder is left out of the hash, so a
# fresh clone in another folder reuses what an earlier build compiled.
find_program(VORLA_CCACHE ccache)
if(VORLA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  get_filename_component(vorla_source_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
  set(vorla_ccache_launcher
      ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${vorla_source_root}
      CCACHE_NOHASHDIR=1
      CCACHE_MAXSIZE=24G
      # Precompiled headers are safe to cache when their timestamps and
      # __TIME__ are left out of the hash.
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${VORLA_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${vorla_ccache_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${vorla_ccache_launcher})
endif()
