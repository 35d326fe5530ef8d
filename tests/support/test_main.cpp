/*
 * Installs the log checks before any test runs.
 */
#include <gtest/gtest.h>

#include "support/log_expectations.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Velmo::Testing::InstallLogChecks();
    return RUN_ALL_TESTS();
}
