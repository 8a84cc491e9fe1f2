/*
 * Collects the test classes by file name during static initialization; main then runs the one its
 * first argument names.
 */
#include "testprogramm.h"

#include <cstdio>
#include <map>
#include <string>

namespace qavo::test {

namespace {

std::map<std::string, Testlauf>& tests()
{
    // Built on the first call, because registrations from other files may run before this file's
    // own statics exist.
    static std::map<std::string, Testlauf> liste;
    return liste;
}

}  // namespace

bool testAnmelden(const char* datei, Testlauf lauf)
{
    std::string name(datei);
    name.erase(0, name.find_last_of('/') + 1);
    // "tests/ui/test_bildfeld.cpp" ends as "test_bildfeld"; without a dot, erase would throw.
    name.erase(name.find('.'));
    // A later file of the same name replaces the earlier entry.
    tests()[name] = lauf;
    return true;
}

}  // namespace qavo::test

int main(int argc, char* argv[])
{
    const auto& liste = qavo::test::tests();
    const auto lauf = argc > 1 ? liste.find(argv[1]) : liste.end();
    if (lauf == liste.end()) {
        std::fprintf(stderr, "%s: no test file named %s; the program holds:\n", argv[0],
                     argc > 1 ? argv[1] : "(none)");
        for (const auto& [name, _] : liste) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // Qt Test reads the rest as its own arguments, the program's name first.
    argv[1] = argv[0];
    // "test_app test_start -v2" reaches the class as "test_app -v2", argc 2.
    return lauf->second(argc - 1, argv + 1);
}
