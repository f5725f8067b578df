# The trainer's figures: what a round is worth as bet, the ledger of skill
# and luck over recorded rounds, and the mistake drill's rules. Plain C++, no
# toolkit.
add_library(vexley_trainer STATIC round_value.cpp round_record.cpp ledger.cpp mistake_drill.cpp)
target_include_directories(vexley_trainer PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vexley_trainer PUBLIC vexley_analyzer vexley_engine)
