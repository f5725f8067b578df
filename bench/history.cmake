# bench-history: storing a round, opening a history of 100,000 rounds and
# building the ledger over it.
add_executable(bench-history history_bench.cpp)
target_link_libraries(bench-history PRIVATE vexley_history vexley_history_samples benchmark::benchmark)
