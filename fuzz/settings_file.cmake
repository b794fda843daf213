dentelo_add_fuzzer(settings_file_fuzz settings_file_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/settings/ini_file.cpp
    ${PROJECT_SOURCE_DIR}/src/settings/settings_file.cpp
    ${PROJECT_SOURCE_DIR}/src/settings/window_bounds.cpp)
target_link_libraries(settings_file_fuzz PRIVATE dentelo_design)
