vexley_add_test(strategy_advisor_test
    SOURCES hold_advisor_test.cpp strategy_tables_test.cpp
    LIBS vexley_strategy GTest::gtest_main)
