/*
 * Generates layouts files by repeating one item inside a fixed frame, each sized to fall just
 * inside or beyond a bound of TqLayoutsFile and paired with the status expected from reading it.
 */
#include "support/LargeLayoutsFiles.h"

#include "windows/TqLayoutsFile.h"

namespace orvanetest {

QList<LargeLayoutsFile> largeLayoutsFiles()
{
    const QByteArray element = R"(<element type="VIDE" x="10" y="20" width="320" height="240" hidden="0"/>)";
    const auto filled = [](const QByteArray& item, int count) {
        return "<!DOCTYPE tqhub-layout>\n<tqhub-layout><layouts name=\"A\"><layoutset><layout name=\"L\">"
            + item.repeated(count) + "</layout></layoutset></layouts></tqhub-layout>\n";
    };
    // The names differ because XML allows an attribute name once per element.
    QByteArray attributes;
    for (int i = 0; i < 100; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"1\"";
    return {
        { "17 MB of elements", filled(element, 17 * 1024 * 1024 / element.size()), TqLayoutsFile::eNotOpened },
        { "2 MB of elements", filled(element, 2 * 1024 * 1024 / element.size() - 4), TqLayoutsFile::eParseError },
        { "elements of many attributes", filled("<e" + attributes + "/>", 1000), TqLayoutsFile::eParseError },
        { "the most elements", filled(element, TqLayoutsFile::kMaxElements - 8), TqLayoutsFile::eRead },
        { "the largest text", filled("<text>" + QByteArray(TqLayoutsFile::kMaxFileSize - 300, 'a') + "</text>", 1),
          TqLayoutsFile::eRead },
    };
}

} // namespace orvanetest
