/*
 * Runs a table of JSON texts through a check for repeated keys and through the full reader, which
 * must give opposite answers on every row. The rows compare keys after their escapes are decoded,
 * object by object, so different spellings of one key collide while equal keys in separate objects
 * do not. A last test gives the reader broken text and expects the very message that Qt's own
 * parser gives for it.
 */
#include "support/TestEnvironment.h"

#include "basis/JsonText.h"

#include <QJsonObject>

// Outside JSON in which an object names a key twice is refused before Qt's
// reader sees it; everything else reads as Qt reads it.
class TestJsonText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with keyNamedTwice by the _data suffix and runs the test once for
    // each row.
    void keyNamedTwice_data();
    void keyNamedTwice();
    void textThatIsNotJsonGivesQtsReason();
};

void TestJsonText::keyNamedTwice_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("repeats");

    QTest::newRow("twice") << QByteArray(R"({"a":1,"a":2})") << true;
    QTest::newRow("twice, the first an object") << QByteArray(R"({"a":{"c":1},"a":2})") << true;
    QTest::newRow("empty key twice") << QByteArray(R"({"":1,"":2})") << true;
    QTest::newRow("twice in a nested object") << QByteArray(R"({"o":{"a":[1],"b":0,"a":{}}})") << true;
    QTest::newRow("twice in the second object of a list")
        << QByteArray(R"({"l":[{"a":1,"b":2},{"b":[{"c":1}],"b":2}]})") << true;
    QTest::newRow("twice after a closed nested object")
        << QByteArray(R"({"a":{"b":1,"c":[1,{"d":2}]},"a":3})") << true;
    QTest::newRow("twice through a \\u escape") << QByteArray(R"({"a":1,"\u0061":2})") << true;
    QTest::newRow("twice through escapes of other case") << QByteArray(R"({"\u004F":1,"\u004f":2})") << true;
    QTest::newRow("twice through \\n and \\u000a") << QByteArray(R"({"x\ny":1,"x\u000ay":2})") << true;
    // The bytes F0 9F 98 80 are U+1F600 in UTF-8, and d83d with de00 is its surrogate pair, so the
    // two escapes must be joined before the keys are compared.
    QTest::newRow("twice through a surrogate pair")
        << QByteArray("{\"\xF0\x9F\x98\x80\":1,\"\\ud83d\\ude00\":2}") << true;
    QTest::newRow("twice through a two-byte character") << QByteArray("{\"\xC3\xA9\":1,\"\\u00e9\":2}") << true;
    QTest::newRow("twice through an escaped quote") << QByteArray(R"({"q\"":1,"q\u0022":2})") << true;
    QTest::newRow("twice through an escaped slash") << QByteArray(R"({"a/b":1,"a\/b":2})") << true;
    QTest::newRow("twice after a value holding quotes and braces")
        << QByteArray(R"({"a":"x\"}{,\"a","a":{}})") << true;
    // Two backslashes are one escaped backslash, so the quote after them does end the key.
    QTest::newRow("twice, the key ending in an escaped backslash") << QByteArray(R"({"a\\":1,"a\\":2})") << true;

    QTest::newRow("same key in other objects") << QByteArray(R"({"a":{"a":1},"b":[{"a":1},{"a":2}]})") << false;
    QTest::newRow("same key in sibling objects") << QByteArray(R"([{"a":1},{"a":{"a":1}}])") << false;
    QTest::newRow("keys differing in case") << QByteArray(R"({"a":1,"A":2})") << false;
    QTest::newRow("keys differing by an escaped quote") << QByteArray(R"({"a\"":1,"a":2})") << false;
    QTest::newRow("keys differing by an escaped backslash") << QByteArray(R"({"a\\":1,"a":2})") << false;
    QTest::newRow("lone surrogates differing") << QByteArray(R"({"\ud800":1,"\udbff":2,"\udc00":3})") << false;
    // Four distinct keys: the joined pair, each half alone, and a high half followed by x, which
    // must not be taken for the start of a pair.
    QTest::newRow("a surrogate pair and its halves alone")
        << QByteArray(R"({"\ud83d\ude00":1,"\ud83d":2,"\ude00":3,"\ud83dx":4})") << false;
    QTest::newRow("string values equal to keys") << QByteArray(R"({"a":"a","b":["a","a"],"c":"b"})") << false;
    QTest::newRow("a key written inside a value") << QByteArray(R"({"a":"\",\"a\":1,{","b":1})") << false;
    QTest::newRow("braces and commas inside a key") << QByteArray(R"({"{,}":1,"[,]":{"{,}":2}})") << false;
    QTest::newRow("no object") << QByteArray(R"(["a","a",1])") << false;
}

void TestJsonText::keyNamedTwice()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, repeats);
    QCOMPARE(tq::JsonText::repeatsAKey(json), repeats);

    QJsonDocument document;
    QString problem;
    // Every row is well-formed JSON, so a repeated key is the one ground for refusal here.
    QCOMPARE(tq::JsonText::read(json, &document, &problem), !repeats);
    QCOMPARE(problem, repeats ? QStringLiteral("an object names a key twice") : QString());
    QCOMPARE(document.isNull(), repeats);
}

void TestJsonText::textThatIsNotJsonGivesQtsReason()
{
    // In turn: text cut off after the colon, no text, and a stray x behind a complete object.
    for (const QByteArray& text : { QByteArray(R"({"a":)"), QByteArray(), QByteArray(R"({"a":1}x)") }) {
        QJsonParseError error;
        // Qt's message is fetched at run time, so the expected wording follows the Qt version in
        // use.
        QJsonDocument::fromJson(text, &error);
        QJsonDocument document(QJsonObject{ { "kept", 1 } });
        QString problem;
        QVERIFY(!tq::JsonText::read(text, &document, &problem));
        QCOMPARE(problem, error.errorString());
        QVERIFY(!problem.isEmpty());
    }
}

ORVANE_TEST_MAIN(TestJsonText)
#include "tst_jsontext.moc"
