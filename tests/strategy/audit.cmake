vexley_add_test(strategy_advisor_audit_test
    SOURCES advisor_audit_test.cpp
    LIBS vexley_strategy GTest::gtest_main
    LABELS strategy)
