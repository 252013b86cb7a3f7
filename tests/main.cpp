#include "support/TestPrograms.h"

// The entry of every test executable: runs the test program its first
// argument names.
int main(int argc, char** argv)
{
    return orvanetest::TestPrograms::run(argc, argv);
}
