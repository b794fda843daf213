# PDF output of dentelo-report: the design sheet through the program's own printer code.
add_library(dentelo_pdfreport STATIC ${CMAKE_CURRENT_LIST_DIR}/pdf_report.cpp)
target_link_libraries(dentelo_pdfreport PUBLIC dentelo_printing dentelo_halfstep)
