vexley_add_test(trainer_test
    SOURCES round_value_test.cpp ledger_test.cpp mistake_drill_test.cpp
    LIBS vexley_trainer GTest::gtest_main)
