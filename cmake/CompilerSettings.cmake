set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Every class is exported for hosts. Nobody replaces our symbols, so calls inside the library bind directly.
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
add_compile_options(-fno-semantic-interposition)

# -Wno-psabi: on ARM, GCC notes an ABI change of GCC 7 at every use of some standard containers.
add_compile_options(-Wall -Wextra -Wno-psabi)
if(TYX_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(TYX_SANITIZERS)
    add_compile_options(-fsanitize=${TYX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TYX_SANITIZERS})
endif()
