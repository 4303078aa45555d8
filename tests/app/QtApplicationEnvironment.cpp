/*
 * Declares the Qt test application environment for this test binary.
 */
#include "tests/support/QtApplicationEnvironment.h"

VORN_QT_TEST_APPLICATION("vorn_app_tests");
