# Every source is compiled once, into ozve_objects. The shared library is made of those objects, and so is the
# archive through which the tests reach the parts that are not exported.

find_package(PNG REQUIRED)
find_package(Threads REQUIRED)

add_library(ozve_dependencies INTERFACE)
target_link_libraries(ozve_dependencies INTERFACE PNG::PNG Threads::Threads m $<$<BOOL:${ANDROID}>:log>)

add_library(ozve_objects OBJECT)
target_include_directories(ozve_objects PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include)
target_compile_options(ozve_objects PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti -fno-semantic-interposition -Wmissing-declarations>)
target_link_libraries(ozve_objects PUBLIC ozve_dependencies)
# A caller's thread is promised its stack back after 32 KB on ARM and 64 KB on a 64-bit host. The largest frames that
# the library needs hold a few histograms or tables, about 12 KB; a frame of more than 16 KB is a large local array,
# which belongs on the heap. An array sized at run time, or alloca, has no size that the frame's check could see, so
# neither is allowed at all. Warnings are errors where OZVE_WARNINGS_AS_ERRORS is on. The sanitizers' guard zones grow
# every frame, so their builds go without the frame's check.
target_compile_options(ozve_objects PRIVATE -Wvla -Walloca)
if(NOT OZVE_SANITIZERS)
    target_compile_options(ozve_objects PRIVATE -Wframe-larger-than=16384)
endif()
set_target_properties(ozve_objects PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

# Where atomics may be called out of line (GCC on AArch64), the helpers ask at load whether the processor has the
# newer instructions. Inline ones need no such question.
include(CheckCompilerFlag)
set(CMAKE_REQUIRED_FLAGS -Werror)
check_compiler_flag(CXX -mno-outline-atomics OZVE_TAKES_NO_OUTLINE_ATOMICS)
unset(CMAKE_REQUIRED_FLAGS)
if(OZVE_TAKES_NO_OUTLINE_ATOMICS)
    target_compile_options(ozve_objects PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-mno-outline-atomics>)
endif()

# ozve_sources(FILE...) adds files of the current folder to the library.
function(ozve_sources)
    target_sources(ozve_objects PRIVATE ${ARGN})
endfunction()

add_library(ozveengine SHARED $<TARGET_OBJECTS:ozve_objects>)
add_library(ozve::engine ALIAS ozveengine)
target_include_directories(ozveengine PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
target_link_libraries(ozveengine PRIVATE $<BUILD_INTERFACE:ozve_dependencies>)
# -Bsymbolic: a host's own Filter or Screen cannot replace ours.
target_link_options(ozveengine PRIVATE
    LINKER:-Bsymbolic LINKER:--as-needed LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map)
if(NOT OZVE_SANITIZERS)
    # Linked as C and without start files: any use of the C++ runtime is a link error, and loading runs no code.
    set_target_properties(ozveengine PROPERTIES LINKER_LANGUAGE C)
    target_link_options(ozveengine PRIVATE -nostartfiles -static-libgcc LINKER:--no-undefined)
    target_link_libraries(ozveengine PRIVATE c)
    set(CMAKE_CXX_IMPLICIT_LINK_LIBRARIES "")
endif()

add_library(ozve_internals STATIC EXCLUDE_FROM_ALL)
target_link_libraries(ozve_internals PUBLIC ozve_objects)
