set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# No fused multiply-add in our own code, so that the compiler's choice of instructions cannot change a battle. A seed
# gives the same battle only on one kind of processor with the same libraries: the physics library comes from the
# system, and some builds of it (Debian's for 64-bit Arm among them) contract multiply-adds of their own.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises the first two on ordinary std::string and std::optional code.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
endif()

set(CROWNMARCH_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(CROWNMARCH_SANITIZERS)
  add_compile_options(-fsanitize=${CROWNMARCH_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${CROWNMARCH_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# mold links faster, but only where the compiler in use can drive it: a cross compiler looks for a mold of its own
# target's name, which the mold package does not install.
find_program(MOLD mold)
if(MOLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=mold CROWNMARCH_LINKS_WITH_MOLD)
  if(CROWNMARCH_LINKS_WITH_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()
