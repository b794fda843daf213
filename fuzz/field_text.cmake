dentelo_add_fuzzer(field_text_fuzz field_text_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/fields/field_value.cpp)
target_link_libraries(field_text_fuzz PRIVATE dentelo_design)
