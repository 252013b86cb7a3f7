#pragma once

#include <QByteArray>
#include <QList>

namespace orvanetest {

// A layouts file at or beyond one of TqLayoutsFile's bounds, with what
// TqLayoutsFile::read makes of it (a TqLayoutsFile::ReadStatus).
struct LargeLayoutsFile
{
    const char* name;
    QByteArray text;
    int status;
};

// The layouts files that a parser reading line by line, or the whole file
// into its tree, would stall on: 17 MB of elements (refused by its size),
// just under 2 MB of elements and elements of many attributes (refused at
// the element past the bound), the most elements and the largest text
// (read). The tests check them, the start benchmark times them.
QList<LargeLayoutsFile> largeLayoutsFiles();

} // namespace orvanetest
