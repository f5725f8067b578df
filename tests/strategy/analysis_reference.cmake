vexley_add_test(analysis_reference_test
    SOURCES analysis_reference_test.cpp reference_hand_analysis.cpp
    LIBS vexley_analysis GTest::gtest_main
    LABELS strategy)
