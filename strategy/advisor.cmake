# The strategy tables and the hold advisor. Plain C++, no toolkit.
add_library(vexley_strategy STATIC strategy_tables.cpp hold_advisor.cpp)
target_include_directories(vexley_strategy PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vexley_strategy PUBLIC vexley_engine vexley_analysis)
