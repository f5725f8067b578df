# bench-analyzer: the exact analyzer's single-hand answers (cold and with
# prepared tables), its table build and whole pay tables.
add_executable(bench-analyzer analyzer_bench.cpp)
target_link_libraries(bench-analyzer PRIVATE vexley_analyzer benchmark::benchmark benchmark::benchmark_main)
