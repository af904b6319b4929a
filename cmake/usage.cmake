# ozve_usage(TARGET FILE) compiles the text of FILE into TARGET as the string kUsage of "usage.h", so that a program
# and the script that runs it tell the same usage, and the script can tell it before the program is built.
function(ozve_usage target file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} text)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_usage)
    file(CONFIGURE OUTPUT ${folder}/usage.h @ONLY
        CONTENT "// Made by the build from ${file}.\n#pragma once\n\ninline constexpr const char* kUsage = R\"usage(${text})usage\";\n")
    target_include_directories(${target} PRIVATE ${folder})
endfunction()
