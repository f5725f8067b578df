vexley_add_test(hand_analysis_test
    SOURCES hand_analysis_test.cpp
    LIBS vexley_engine GTest::gtest_main
    LABELS strategy)
