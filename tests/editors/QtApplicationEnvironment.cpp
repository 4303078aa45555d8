/*
 * Expands the shared Qt test application macro, named for the editor tests.
 */
#include "tests/support/QtApplicationEnvironment.h"

VORN_QT_TEST_APPLICATION("vorn_editors_tests");
