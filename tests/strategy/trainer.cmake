vexley_add_test(round_value_test
    SOURCES round_value_test.cpp
    LIBS vexley_trainer GTest::gtest_main)
