# bench-history: storing a round, opening a history of 100,000 rounds,
# building the ledger over it and opening the session report on it.
add_executable(bench-history history_bench.cpp)
target_link_libraries(bench-history PRIVATE vexley_history vexley_history_samples vexley_trainer_ui
    benchmark::benchmark)
