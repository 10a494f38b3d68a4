// The desktop clipboard as other programs see it after each copy pattern:
// which types are offered, with which bytes, and that one copy arrives as
// one change that replaces everything that was there.
#include "gui/desktop_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "core/copy/copy_encoders.h"
#include "core/copy/euc_kr_table.h"

using namespace sorane;

class DesktopClipboardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void copyPatterns_data() {
    QTest::addColumn<std::int32_t>("pattern");
    QTest::addColumn<QString>("text");       // empty: no Unicode text offered
    QTest::addColumn<QByteArray>("euc_kr");  // empty: no EUC-KR offered
    // 야마다 다
    QTest::newRow("Unicode") << 0 << "야마다 다" << QByteArray("\xBE\xDF\xB8\xB6\xB4\xD9 \xB4\xD9");
    QTest::newRow("EUC-KR") << 1 << "" << QByteArray("\xBE\xDF\xB8\xB6\xB4\xD9 \xB4\xD9");
    QTest::newRow("decimal") << 2 << "&#50556;&#47560;&#45796; &#45796;" << QByteArray();
    QTest::newRow("hexadecimal") << 3 << "&#xc57c;&#xb9c8;&#xb2e4; &#xb2e4;" << QByteArray();
  }

  void copyPatterns() {
    QFETCH(std::int32_t, pattern);
    QFETCH(QString, text);
    QFETCH(QByteArray, euc_kr);
    auto* before = new QMimeData;
    before->setText("before");
    before->setData("image/png", "not a picture");
    QGuiApplication::clipboard()->setMimeData(before);

    EucKrTable table;
    table.LoadTable(std::filesystem::path(SORANE_APP_DIR) / EucKrTable::kFileName);
    const std::optional<CopyContent> content =
        EncodeForCopy({0xC57C, 0xB9C8, 0xB2E4, 32, 0xB2E4}, pattern, table);
    QVERIFY(content);
    QSignalSpy changes(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    gui::DesktopClipboard().Place(*content);

    QCOMPARE(changes.count(), 1);
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!offered->hasFormat("image/png"));
    QCOMPARE(offered->hasText(), !text.isEmpty());
    QCOMPARE(offered->text(), text);
    QCOMPARE(offered->hasFormat(gui::kEucKrMimeType), !euc_kr.isEmpty());
    QCOMPARE(offered->data(gui::kEucKrMimeType), euc_kr);
    // A reader that takes only the first offered type gets the Unicode text.
    QCOMPARE(offered->formats().first(), text.isEmpty() ? gui::kEucKrMimeType : gui::kUtf8MimeType);
    if (!text.isEmpty()) QCOMPARE(QString::fromUtf8(offered->data(gui::kUtf8MimeType)), text);
  }
};

QTEST_MAIN(DesktopClipboardTest)
#include "desktop_clipboard_test.moc"
