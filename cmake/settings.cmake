set(ZORVI_AD_APPLICATION_ID "zorvi-local" CACHE STRING "The rewarded-video service's application identifier")
set(ZORVI_AD_UNIT_ID "zorvi-local-video" CACHE STRING "The rewarded-video unit's identifier")
set(ZORVI_BAKED_ASSETS "" CACHE PATH "Assets that another build has baked, to use in place of baking them again")
option(ZORVI_TESTS "Build the tests" ON)
option(ZORVI_SANITIZE "Build with ASan and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Tables leave their last columns to the defaults. GCC 12 sees overlaps in plain string joins that are not there.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# The same seed and touches must give the same frames on every machine.
add_compile_options(-ffp-contract=off)

if(ZORVI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

# What every test runs with. Mesa draws on the calling thread and keeps no shader cache, so that a test program
# runs no threads of the driver's, which the leak checker would have to stop at the end beside its own, and no
# test reads or writes what an earlier run left in the home folder.
set(ZORVI_ONE_THREAD LP_NUM_THREADS=0)
set(ZORVI_NO_SHADER_CACHE MESA_SHADER_CACHE_DISABLE=set:true)

if(ZORVI_SANITIZE)
  add_library(leak_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/leak_defaults.cpp)
  link_libraries(leak_defaults)
  add_link_options(-rdynamic)
endif()
