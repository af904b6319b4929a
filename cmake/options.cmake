# Compiler settings shared by the library, the tests and the tools.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()

# Output is exact to the byte on every processor, so a multiply and an add are never fused.
add_compile_options(-ffp-contract=off -fno-math-errno -fno-trapping-math)
add_compile_definitions(_FILE_OFFSET_BITS=64)

add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers -Wno-psabi)
if(OZVE_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

# Every x86-64 made since 2009 has the byte shuffles and 32-bit lanes that NEON gives the product.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    add_compile_options(-march=x86-64-v2)
endif()

if(OZVE_SANITIZERS)
    add_compile_options(-fsanitize=${OZVE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${OZVE_SANITIZERS})
    # Catches an index that leaves one table of a work area for the next, which no sanitizer sees.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
