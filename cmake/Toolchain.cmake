find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override -Werror)

# Linked by everything but the baker, which is fast in every preset.
add_library(tobrik_options INTERFACE)
target_include_directories(tobrik_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(TOBRIK_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(tobrik_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(tobrik_options INTERFACE _GLIBCXX_ASSERTIONS)
    add_library(tobrik_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
    target_link_libraries(tobrik_options INTERFACE $<TARGET_OBJECTS:tobrik_sanitizer_defaults>)
    target_link_options(tobrik_options INTERFACE ${sanitizers})
endif()
