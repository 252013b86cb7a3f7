/*
 * Collects test programs by name and runs the one named on the command line. Static TestPrograms
 * objects register their entry before main; run() then looks up argv[1], records the name for
 * runningName(), and calls the entry with that argument taken out. Both the table and the running
 * name are function-local statics.
 */
#include "TestPrograms.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace orvanetest {

namespace {

// Filled by the programs' static registrations before main: a function-local
// static, so that it exists whichever file registers first.
std::map<std::string, TestPrograms::Entry>& programs()
{
    static std::map<std::string, TestPrograms::Entry> registered;
    return registered;
}

std::string& running()
{
    static std::string name;
    return name;
}

// "tests/core/tst_startup.cpp" -> "startup"
std::string programName(const char* sourceFile)
{
    std::string name(sourceFile);
    const std::string::size_type slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    // Cuts at the last dot only, so "tst_a.b.cpp" registers as "a.b".
    const std::string::size_type dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    if (name.compare(0, 4, "tst_") == 0)
        name.erase(0, 4);
    return name;
}

int listPrograms(const char* executable)
{
    std::fprintf(stderr, "usage: %s <test program> [Qt Test arguments]\ntest programs:\n", executable);
    for (const auto& program : programs())
        std::fprintf(stderr, "  %s\n", program.first.c_str());
    // Nonzero, so a call without a valid program name does not pass as a successful test.
    return 2;
}

} // namespace

TestPrograms::TestPrograms(const char* sourceFile, Entry entry)
{
    const std::string name = programName(sourceFile);
    // emplace() leaves an existing entry alone and reports false, which is how a second program of
    // the same name is noticed.
    if (!programs().emplace(name, entry).second) {
        std::fprintf(stderr, "two test programs are named %s\n", name.c_str());
        std::abort();
    }
}

int TestPrograms::run(int argc, char** argv)
{
    const char* executable = argc > 0 ? argv[0] : "test";
    if (argc < 2)
        return listPrograms(executable);
    const auto program = programs().find(argv[1]);
    if (program == programs().end()) {
        std::fprintf(stderr, "no test program is named %s\n", argv[1]);
        return listPrograms(executable);
    }
    // Set before the entry is called, so that the program can already ask for its name.
    running() = program->first;
    // The program sees the executable and its own arguments, as if it were
    // an executable of its own.
    std::vector<char*> arguments;
    arguments.push_back(argv[0]);
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    // For "test_core startup -v2" argc is 3; the program gets 2 and the list "test_core", "-v2",
    // null. The closing null is not counted, as in main, and the vector lives until the program
    // returns.
    return program->second(argc - 1, arguments.data());
}

const char* TestPrograms::runningName()
{
    // The pointer refers to the stored string and holds until that string is changed.
    return running().c_str();
}

} // namespace orvanetest
