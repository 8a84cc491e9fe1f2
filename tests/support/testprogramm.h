#pragma once

// Several test files in one program: each file registers its test class
// under the file's name instead of giving the program a main function of
// its own, and the program runs the class named first on its command line
// (test_app test_start [Qt Test's arguments]). QAVO_TEST_MAIN and
// QAVO_TEST_GUILESS_MAIN set the class up as QTEST_MAIN and
// QTEST_GUILESS_MAIN do.

#include <QtTest>

namespace qavo::test {

using Testlauf = int (*)(int argc, char** argv);

// Registers lauf under the name of the file datei (without folder and
// extension); returns true.
bool testAnmelden(const char* datei, Testlauf lauf);

}  // namespace qavo::test

#define QAVO_TEST_ANMELDEN(TestObject, ...)                                    \
    [[maybe_unused]] static const bool qavoTestAngemeldet =                    \
        ::qavo::test::testAnmelden(__FILE__, [](int argc, char** argv) {       \
            QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
            __VA_ARGS__                                                        \
            TestObject tc;                                                     \
            QTEST_SET_MAIN_SOURCE_PATH                                         \
            return QTest::qExec(&tc, argc, argv);                              \
        });

#define QAVO_TEST_MAIN(TestObject) QAVO_TEST_ANMELDEN(TestObject, QTEST_MAIN_SETUP())
#define QAVO_TEST_GUILESS_MAIN(TestObject) QAVO_TEST_ANMELDEN(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
