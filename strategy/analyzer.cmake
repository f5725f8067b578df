# The exact analyzer. Plain C++, no toolkit. Always optimised: the tests run
# it over whole pay tables, also in sanitizer builds.
find_package(Threads REQUIRED)
add_library(vexley_analyzer STATIC
    analyzer_tables.cpp
    deal_classes.cpp
    draw_counter.cpp
    exact_analyzer.cpp
)
target_include_directories(vexley_analyzer PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vexley_analyzer PUBLIC vexley_strategy vexley_engine Threads::Threads)
target_compile_options(vexley_analyzer PRIVATE -O3)
