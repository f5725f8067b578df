# Rounds played by a stand-in player, for the report's look, benchmarks and
# tests; the game does not link it.
add_library(vexley_history_samples STATIC sample_rounds.cpp)
target_link_libraries(vexley_history_samples PUBLIC vexley_history vexley_strategy)
