vexley_add_test(exact_analyzer_test
    SOURCES exact_analyzer_test.cpp
    LIBS vexley_analyzer GTest::gtest_main)

# Answers all 2,598,960 deals one by one: about half a minute with sanitizers.
vexley_add_test(exact_analyzer_every_deal_test
    SOURCES exact_analyzer_every_deal_test.cpp
    LIBS vexley_analyzer GTest::gtest_main
    LABELS slow)

