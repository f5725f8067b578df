# bench-core: analysis, evaluation and advice over every five-card hand.
add_executable(bench-core core_bench.cpp)
target_link_libraries(bench-core PRIVATE vexley_strategy benchmark::benchmark benchmark::benchmark_main)
