# wxWidgets: models link wxBase only; windows link wxBase and wxCore.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS base)
add_library(numarix_wxbase INTERFACE)
target_include_directories(numarix_wxbase SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(numarix_wxbase INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(numarix_wxbase INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(numarix_wxbase INTERFACE ${wxWidgets_LIBRARIES})

unset(wxWidgets_LIBRARIES)
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
add_library(numarix_wxgui INTERFACE)
target_include_directories(numarix_wxgui SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(numarix_wxgui INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(numarix_wxgui INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(numarix_wxgui INTERFACE ${wxWidgets_LIBRARIES})

# GTK itself, for the few things wxWidgets does not reach: a text field's text area, a button's
# own padding, accessible names.
find_package(PkgConfig REQUIRED)
pkg_check_modules(NUMARIX_GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
add_library(numarix_gtk INTERFACE)
target_link_libraries(numarix_gtk INTERFACE PkgConfig::NUMARIX_GTK3)

# NTL with GMP; Debian's build throws C++ exceptions on refused arguments.
find_path(NTL_INCLUDE_DIR NTL/ZZ.h REQUIRED)
find_library(NTL_LIBRARY ntl REQUIRED)
find_library(GMP_LIBRARY gmp REQUIRED)
find_package(Threads REQUIRED)
add_library(numarix_ntl INTERFACE)
target_include_directories(numarix_ntl SYSTEM INTERFACE ${NTL_INCLUDE_DIR})
target_link_libraries(numarix_ntl INTERFACE ${NTL_LIBRARY} ${GMP_LIBRARY} Threads::Threads)
