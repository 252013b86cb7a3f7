/*
 * Hands the command line to orvaneMain, whose result becomes the exit code.
 */
#include "app/OrvaneMain.h"

int main(int argc, char** argv)
{
    return orvaneMain(argc, argv);
}
