#pragma once

namespace orvanetest {

// The test programs of one test executable. Every tests/<folder>/tst_<name>.cpp
// is a test program of its own; the programs of a folder are linked into one
// executable, tests/test_<folder>, which runs the program that its first
// argument names with the remaining arguments:
//   tests/test_core startup -v2
// CTest starts each program as a process of its own (<folder>.<name>), so a
// program still gets a fresh application, fresh per-user folders and a
// fresh simulation.
class TestPrograms
{
public:
    using Entry = int (*)(int argc, char** argv);

    // Registers the program of sourceFile (a tst_<name>.cpp; __FILE__) under
    // <name>. Two programs of one name end the executable at its start.
    TestPrograms(const char* sourceFile, Entry entry);

    // Runs the program argv[1] names, with argv[0] and the arguments after
    // the name; lists the programs and returns 2 when none or an unknown
    // one is named.
    static int run(int argc, char** argv);

    // The name of the program that runs (for a program that starts its own
    // executable again); empty before run().
    static const char* runningName();
};

} // namespace orvanetest

#define ORVANE_TEST_PROGRAM_JOIN2(a, b) a##b
#define ORVANE_TEST_PROGRAM_JOIN(a, b) ORVANE_TEST_PROGRAM_JOIN2(a, b)
// Registers entry (int entry(int argc, char** argv)) as this file's test
// program.
#define ORVANE_TEST_PROGRAM(entry)                                                           \
    namespace {                                                                              \
    const orvanetest::TestPrograms ORVANE_TEST_PROGRAM_JOIN(orvaneTestProgram, __LINE__)(  \
        __FILE__, entry);                                                                    \
    }
