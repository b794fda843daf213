dentelo_add_fuzzer(help_file_fuzz help_file_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/helptext/help_file.cpp
    ${PROJECT_SOURCE_DIR}/src/helptext/help_html.cpp)
target_include_directories(help_file_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/src)
