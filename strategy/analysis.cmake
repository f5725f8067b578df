# The hand analysis. Plain C++; it uses only the header-only card model of
# engine/card.h, so it does not link the engine (which links it).
add_library(vexley_analysis STATIC hand_analysis.cpp)
target_include_directories(vexley_analysis PUBLIC ${PROJECT_SOURCE_DIR})
