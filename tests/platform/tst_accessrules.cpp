/*
 * Checks the rules for user names and passwords and the rating of password strength with examples
 * on both sides of each limit. The data tables feed isValidUsername, isValidPassword and
 * PasswordCheckWidget::rate directly, without a window. The last test connects a line edit to the
 * widget and types into it, so that both the rating and the painted bar are seen to follow the
 * text.
 */
#include "support/TestEnvironment.h"

#include "cameramanagers/AccessValidity.h"
#include "guiwidgets/PasswordCheckWidget.h"

#include <QLineEdit>
#include <QVBoxLayout>

class TestAccessRules : public QObject
{
    Q_OBJECT

private slots:
    void userNames_data();
    void userNames();
    void passwords_data();
    void passwords();
    void strengthRating_data();
    void strengthRating();
    void strengthBarFollowsTyping();
};

void TestAccessRules::userNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    // Three to sixteen characters pass, two and seventeen do not. The "sixteen" row also uses
    // every accepted kind of sign at once: letters of both cases, digits, dot, hyphen and
    // underscore.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("two letters") << "ab" << false;
    QTest::newRow("three letters") << "abc" << true;
    QTest::newRow("sixteen") << "Abcdefgh.123-_xY" << true;
    QTest::newRow("seventeen") << "abcdefghijklmnopq" << false;
    QTest::newRow("blank") << "ad min" << false;
    QTest::newRow("at sign") << "admin@home" << false;
    QTest::newRow("colon") << "adm:in" << false;
    QTest::newRow("umlaut") << QString::fromUtf8("m\xc3\xbcller") << false;
    // U+FF11 counts as a digit for QChar::isDigit(), so the rule has to compare with the ASCII
    // digits.
    QTest::newRow("full-width digit") << QString::fromUtf8("abc\xef\xbc\x91") << false;
}

void TestAccessRules::userNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(tq::isValidUsername(name), valid);
}

void TestAccessRules::passwords_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("valid");
    // Five to eight characters pass. The rows with a refused character are six long, so their
    // length cannot be the reason.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("four") << "abc1" << false;
    QTest::newRow("five") << "abc12" << true;
    QTest::newRow("eight") << "A.b-c_9Z" << true;
    QTest::newRow("nine") << "abcdefgh9" << false;
    QTest::newRow("line feed") << "abc\n12" << false;
    QTest::newRow("percent") << "abc%12" << false;
    // The literal is split because a hex escape takes in all hex digits that follow: "12" would
    // become part of \xa9.
    QTest::newRow("accent") << QString::fromUtf8("caf\xc3\xa9" "12") << false;
}

void TestAccessRules::passwords()
{
    QFETCH(QString, password);
    QFETCH(bool, valid);
    QCOMPARE(tq::isValidPassword(password), valid);
}

void TestAccessRules::strengthRating_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("rating");
    // The rows fit this count: 0 below five characters, otherwise one point for each kind of
    // character up to three, and one more from eight characters on. "aB1.x" has four kinds but
    // gets 3; "abCDef12" gets 3 + 1 = 4.
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("too short, mixed") << "aB1." << 0;
    QTest::newRow("five lower") << "abcde" << 1;
    QTest::newRow("five, two kinds") << "abc12" << 2;
    QTest::newRow("eight lower") << "abcdefgh" << 2;
    QTest::newRow("five, four kinds") << "aB1.x" << 3;
    QTest::newRow("eight, two kinds") << "abcdef12" << 3;
    QTest::newRow("eight, three kinds") << "abCDef12" << 4;
    // Fourteen characters are still rated, although isValidPassword stops at eight.
    QTest::newRow("long, four kinds") << "abCD.ef12-ghij" << 4;
}

void TestAccessRules::strengthRating()
{
    QFETCH(QString, password);
    QFETCH(int, rating);
    QCOMPARE(tq::PasswordCheckWidget::rate(password), rating);
}

void TestAccessRules::strengthBarFollowsTyping()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit;
    auto* bar = new tq::PasswordCheckWidget;
    // The layout makes both widgets children of the window, which deletes them at the end of the
    // test.
    layout->addWidget(edit);
    layout->addWidget(bar);
    QObject::connect(edit, &QLineEdit::textChanged, bar, &tq::PasswordCheckWidget::setPassword);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(bar->rating(), 0);
    const QImage empty = bar->grab().toImage();

    // Seven characters of three kinds rate 3; the next key makes it eight and brings the fourth
    // point.
    QTest::keyClicks(edit, "abCDef1");
    QCOMPARE(bar->rating(), 3);
    QTest::keyClick(edit, Qt::Key_2);
    QCOMPARE(bar->rating(), 4);
    // The segments are painted in the rating's colour.
    const QImage strong = bar->grab().toImage();
    QVERIFY(strong != empty);
    // Four characters are left, "abCD": too short, so the rating drops to 0 despite two kinds, and
    // the bar must look as it did when empty.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(bar->rating(), 0);
    QCOMPARE(bar->grab().toImage(), empty);
}

ORVANE_TEST_MAIN(TestAccessRules)
#include "tst_accessrules.moc"
