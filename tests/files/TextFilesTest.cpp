// Windows-1252 text and the line files: the codec, line ends, reading and the
// atomic write.
#include "Cp1252.h"
#include "FileTestTools.h"
#include "TextLines.h"

#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Files left in a folder besides the expected ones (a temporary file not cleaned up).
QStringList FolderEntries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}
} // namespace

class TextFilesTest : public QObject {
    Q_OBJECT
private slots:
    void everyByteRoundTrips();
    void highRangeIsWindows1252();
    void unrepresentable_data();
    void unrepresentable();
    void brokenSequences_data();
    void brokenSequences();
    void splitLines_data();
    void splitLines();
    void readsCrLfWindows1252Fixture();
    void textOfOtherEditors_data();
    void textOfOtherEditors();
    void writesCrLfAfterEveryLine();
    void missingFileNamesIt();
    void noRegularFileRefused_data();
    void noRegularFileRefused();
    void stagedBeforeTheBytes();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void writeFailsMidwayKeepsOldFile();
    void readOnlyFolderKeepsOldFile();
    void replacingKeepsPermissions();
};

void TextFilesTest::everyByteRoundTrips() {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    QVERIFY(IsCp1252Representable(utf8));
    QCOMPARE(Utf8ToCp1252(utf8), all);
    // One code point per byte, so keys can be dropped by characters.
    QCOMPARE(QString::fromStdString(utf8).toUcs4().size(), 256);
}

void TextFilesTest::highRangeIsWindows1252() {
    // The published table for 0x80..0x9F, undefined bytes as their C1 controls.
    const QString expected = QString::fromUtf8("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F"
                                               "\u0090‘’“”•–—˜™š›œ\u009DžŸ");
    std::string bytes;
    for (int b = 0x80; b <= 0x9F; ++b)
        bytes += static_cast<char>(b);
    QCOMPARE(QString::fromStdString(Cp1252ToUtf8(bytes)), expected);
    QCOMPARE(Utf8ToCp1252(Std(QStringLiteral("Grüße, Œuvre – 5 €"))),
             std::string("Gr\xFC\xDF"
                         "e, \x8Cuvre \x96 5 \x80"));
    QCOMPARE(Cp1252ToUtf8("\xA0\xFF"), Std(QString::fromUtf8("\u00A0ÿ")));
}

void TextFilesTest::unrepresentable_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("named");
    // clang-format off
    QTest::newRow("polish")       << QByteArray("Łódź") << QString::fromUtf8("Ł")
                                  << QString::fromUtf8("'Ł' (U+0141)");
    QTest::newRow("C1 0x80")      << QByteArray("a\xC2\x80") << QString(QChar(0x80))
                                  << QStringLiteral("(U+0080)");
    QTest::newRow("emoji")        << QByteArray("x\xF0\x9F\x98\x80") << QString::fromUtf8("😀")
                                  << QStringLiteral("(U+1F600)");
    QTest::newRow("broken UTF-8") << QByteArray("a\xE4z") << QString(QChar(0xFFFD))
                                  << QStringLiteral("kein gültiges UTF-8");
    QTest::newRow("overlong")     << QByteArray("\xC0\xAF") << QString(QChar(0xFFFD))
                                  << QStringLiteral("kein gültiges UTF-8");
    // clang-format on
}

void TextFilesTest::unrepresentable() {
    QFETCH(QByteArray, utf8);
    QFETCH(QString, first);
    QFETCH(QString, named);
    const std::string text = utf8.toStdString();
    QVERIFY(!IsCp1252Representable(text));
    QCOMPARE(QString::fromStdString(FirstUnrepresentable(text)), first);
    try {
        Utf8ToCp1252(text);
        QFAIL("no error");
    } catch (const ECharsetError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(named), error.what());
    }
}

// Each broken sequence is its maximal subpart: what could still have begun a
// well-formed character. Importers count replaced characters this way.
void TextFilesTest::brokenSequences_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QList<int>>("codePoints"); // -1 for a broken sequence
    // clang-format off
    QTest::newRow("highest code point")  << QByteArray("\xF4\x8F\xBF\xBF") << QList<int>{0x10FFFF};
    QTest::newRow("emoji, umlaut")       << QByteArray("\xF0\x9F\x98\x80\xC3\xA4") << QList<int>{0x1F600, 0xE4};
    QTest::newRow("cut short")           << QByteArray("\xE2\x82" "A") << QList<int>{-1, 'A'};
    QTest::newRow("cut at the end")      << QByteArray("a\xF0\x9F\x98") << QList<int>{'a', -1};
    QTest::newRow("overlong, two bytes") << QByteArray("\xC0\xAF") << QList<int>{-1, -1};
    QTest::newRow("overlong, three")     << QByteArray("\xE0\x80\xAF") << QList<int>{-1, -1, -1};
    QTest::newRow("surrogate")           << QByteArray("\xED\xA0\x80") << QList<int>{-1, -1, -1};
    QTest::newRow("beyond U+10FFFF")     << QByteArray("\xF4\x90\x80\x80") << QList<int>{-1, -1, -1, -1};
    QTest::newRow("no lead byte")        << QByteArray("\x80\xF5\xFF") << QList<int>{-1, -1, -1};
    // clang-format on
}

void TextFilesTest::brokenSequences() {
    QFETCH(QByteArray, utf8);
    QFETCH(QList<int>, codePoints);
    const std::string text = utf8.toStdString();
    QList<int> read;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        read << (cp == BrokenCodePoint ? -1 : static_cast<int>(cp));
    }
    QCOMPARE(read, codePoints);
    QCOMPARE(IsValidUtf8(text), !codePoints.contains(-1));
}

void TextFilesTest::splitLines_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("lines");
    const QStringList ab{"a", "b"};
    // clang-format off
    QTest::newRow("CR LF")              << QByteArray("a\r\nb\r\n") << ab;
    QTest::newRow("LF")                 << QByteArray("a\nb\n") << ab;
    QTest::newRow("CR")                 << QByteArray("a\rb\r") << ab;
    QTest::newRow("mixed")              << QByteArray("a\rb\n") << ab;
    QTest::newRow("no final line end")  << QByteArray("a\r\nb") << ab;
    QTest::newRow("LF CR is two ends")  << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("empty lines kept")   << QByteArray("\r\n\r\nb\r\n") << QStringList{"", "", "b"};
    QTest::newRow("blanks kept")        << QByteArray(" a \r\n") << QStringList{" a "};
    QTest::newRow("empty text")         << QByteArray("") << QStringList{};
    QTest::newRow("one line end")       << QByteArray("\r\n") << QStringList{""};
    // clang-format on
}

void TextFilesTest::splitLines() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, lines);
    QStringList got;
    for (const std::string &line : SplitLines(text.toStdString()))
        got << QString::fromStdString(line);
    QCOMPARE(got, lines);
}

void TextFilesTest::readsCrLfWindows1252Fixture() {
    const QString path = QStringLiteral(LORVANE_TEST_DATA "/Monate5.ysc");
    const std::vector<std::string> lines = ReadTextLines(Std(path));
    const std::vector<std::string> expected{
        "Lorvane 1.2.1 Monatsschema", "Jänner", "Feber", "März", "April", "Mai"};
    QCOMPARE(lines, expected);

    // Written back, the file is the same byte for byte.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("Kopie.ysc"));
    WriteTextLines(Std(copy), lines);
    QCOMPARE(FileBytes(copy), FileBytes(path));
}

void TextFilesTest::writesCrLfAfterEveryLine() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8("Übersicht.txt"));
    WriteTextLines(Std(path), {"Größe", "", "€ 5"});
    QCOMPARE(FileBytes(path), QByteArray("Gr\xF6\xDF"
                                         "e\r\n\r\n\x80 5\r\n"));
    WriteTextLines(Std(path), {});
    QCOMPARE(FileBytes(path), QByteArray());
    QCOMPARE(FolderEntries(dir.path()), QStringList{QString::fromUtf8("Übersicht.txt")});
}

void TextFilesTest::missingFileNamesIt() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fehlt.csc"));
    try {
        ReadTextLines(Std(path));
        QFAIL("no error");
    } catch (const EFileError &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(path) && message.contains(QStringLiteral("nicht gelesen")),
                 error.what());
    }
    QVERIFY(!FileExists(Std(path)));
    QVERIFY(!FileExists(Std(dir.path())));
    QVERIFY(!FileExists(""));
}

void TextFilesTest::noRegularFileRefused_data() {
    QTest::addColumn<QString>("path"); // "pipe" and "Ordner" in a folder of the test's own
    QTest::addColumn<QString>("reason");
    const QString noRegularFile = QStringLiteral("ist keine gewöhnliche Datei.");
    // clang-format off
    QTest::newRow("named pipe") << "pipe" << noRegularFile;
    QTest::newRow("/dev/null")  << "/dev/null" << noRegularFile;
    QTest::newRow("/dev/zero")  << "/dev/zero" << noRegularFile;
    QTest::newRow("folder")     << "Ordner" << "kann nicht gelesen werden: Der Name bezeichnet einen Ordner.";
    // clang-format on
}

// Read at once with the reason, never waiting for a pipe's writer; written
// never in a device's or a pipe's place.
void TextFilesTest::noRegularFileRefused() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0644) == 0);
    QVERIFY(QDir(dir.path()).mkdir("Ordner"));
    if (!path.startsWith('/'))
        path = dir.filePath(path);
    alarm(20); // a reader that waits ends the test
    try {
        ReadTextLines(Std(path));
        QFAIL("read");
    } catch (const EFileError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), "Die Datei\r\n" + path + "\r\n" + reason);
    }
    alarm(0);
    if (path.startsWith(dir.path()) && !path.endsWith("Ordner")) {
        QVERIFY_EXCEPTION_THROWN(WriteTextLines(Std(path), {"neu"}), EFileError);
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    }
}

// The temporary file is there before its bytes are, so that a place that
// cannot be written is found before they are made.
void TextFilesTest::stagedBeforeTheBytes() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kalender.png"));
    {
        TStagedFile staged(Std(path));
        QCOMPARE(FolderEntries(dir.path()).size(), 1);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY_EXCEPTION_THROWN(staged.Commit(), std::logic_error);
    }
    QCOMPARE(FolderEntries(dir.path()), QStringList());
    {
        TStagedFile staged(Std(path));
        staged.Write("neu");
        staged.Commit();
    }
    QCOMPARE(FileBytes(path), QByteArray("neu"));
    QCOMPARE(FolderEntries(dir.path()), QStringList{QStringLiteral("Kalender.png")});
    try {
        TStagedFile staged(Std(dir.filePath(QStringLiteral("fehlt/Kalender.png"))));
        QFAIL("staged in a folder that is not there");
    } catch (const EFileError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains("nicht vorhanden"), error.what());
    }
}

void TextFilesTest::failedWriteKeepsOldFile_data() {
    QTest::addColumn<QString>("target"); // relative to the folder
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("inMessage");
    // clang-format off
    QTest::newRow("character without a byte") << "alt.txt" << QStringList{"neu", "Łódź"}
                                              << QString::fromUtf8("'Ł' (U+0141)");
    QTest::newRow("line break inside a line") << "alt.txt" << QStringList{"a\r\nb"}
                                              << QStringLiteral("Zeile 1");
    QTest::newRow("target is a folder")       << "Ordner" << QStringList{"neu"}
                                              << QStringLiteral("bezeichnet einen Ordner");
    QTest::newRow("folder missing")           << "fehlt/alt.txt" << QStringList{"neu"}
                                              << QStringLiteral("nicht vorhanden");
    // clang-format on
}

void TextFilesTest::failedWriteKeepsOldFile() {
    QFETCH(QString, target);
    QFETCH(QStringList, lines);
    QFETCH(QString, inMessage);
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("alt.txt"));
    QVERIFY(PutBytes(old, "alt\r\n"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Ordner/innen")));
    const QStringList before = FolderEntries(dir.path());

    std::vector<std::string> text;
    for (const QString &line : lines)
        text.push_back(Std(line));
    const QString path = dir.filePath(target);
    try {
        WriteTextLines(Std(path), text);
        QFAIL("no error");
    } catch (const EFileError &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(path) && message.contains(inMessage), error.what());
    }
    QCOMPARE(FileBytes(old), QByteArray("alt\r\n"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Ordner/innen"))).isDir());
    QCOMPARE(FolderEntries(dir.path()), before);
}

void TextFilesTest::writeFailsMidwayKeepsOldFile() {
    // A file size limit makes the write itself fail part of the way through.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Schema.csc"));
    QVERIFY(PutBytes(path, "alt\r\n"));
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool failed = false;
    QString message;
    try {
        WriteTextLines(Std(path), std::vector<std::string>(200, "eine Zeile, die Platz braucht"));
    } catch (const EFileError &error) {
        failed = true;
        message = QString::fromUtf8(error.what());
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(failed);
    QVERIFY2(message.contains(path) && message.contains(QStringLiteral("zu groß")),
             qPrintable(message));
    QCOMPARE(FileBytes(path), QByteArray("alt\r\n"));
    QCOMPARE(FolderEntries(dir.path()), QStringList{QStringLiteral("Schema.csc")});
}

void TextFilesTest::readOnlyFolderKeepsOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Schema.csc"));
    QVERIFY(PutBytes(path, "alt\r\n"));
    const QByteArray folder = QFile::encodeName(dir.path());
    QCOMPARE(chmod(folder.constData(), 0555), 0);
    const bool canStillWrite = access(folder.constData(), W_OK) == 0;
    bool failed = false;
    if (!canStillWrite) {
        try {
            WriteTextLines(Std(path), {"neu"});
        } catch (const EFileError &) {
            failed = true;
        }
    }
    chmod(folder.constData(), 0755);
    if (canStillWrite)
        QSKIP("the folder stays writable for this user (root)");
    QVERIFY(failed);
    QCOMPARE(FileBytes(path), QByteArray("alt\r\n"));
}

void TextFilesTest::replacingKeepsPermissions() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Schema.csc"));
    QVERIFY(PutBytes(path, "alt\r\n"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // Through a link the file it points to is replaced, the link stays a link.
    const QString link = dir.filePath(QStringLiteral("Verweis.csc"));
    QVERIFY(QFile::link(path, link));
    WriteTextLines(Std(link), {"neu"});
    QCOMPARE(FileBytes(path), QByteArray("neu\r\n"));
    QVERIFY(QFileInfo(link).isSymLink());
    const QFile::Permissions mask = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QCOMPARE(QFile::permissions(path) & mask,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

void TextFilesTest::textOfOtherEditors_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // empty: refused as no text
    // clang-format off
    QTest::newRow("Windows-1252")     << QByteArray("M\xE4rz\r\n")            << "März\r\n";
    QTest::newRow("UTF-8")            << QByteArray("M\xC3\xA4rz\r\n")        << "März\r\n";
    QTest::newRow("UTF-8 with mark")  << QByteArray("\xEF\xBB\xBFM\xC3\xA4rz")  << "März";
    QTest::newRow("mark, ASCII only") << QByteArray("\xEF\xBB\xBFMai")          << "Mai";
    QTest::newRow("ASCII")            << QByteArray("Mai\r\n")                  << "Mai\r\n";
    // Windows-1252 that happens to hold a UTF-8 lead byte stays Windows-1252.
    QTest::newRow("1252, not UTF-8")  << QByteArray("\xC3 und \xE4")             << "Ã und ä";
    // Overlong forms and surrogates are no UTF-8 either, however they look.
    QTest::newRow("overlong form")    << QByteArray("\xC0\xAF")                  << "À¯";
    QTest::newRow("surrogate")        << QByteArray("\xED\xA0\x80")              << "í\u00A0€";
    QTest::newRow("NUL byte")         << QByteArray("Lorvane\0\x01\x02", 10)     << "";
    // clang-format on
}

void TextFilesTest::textOfOtherEditors() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const std::string raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (text.isEmpty()) {
        try {
            TextFromFileBytes("/x/Bild.hsc", raw);
            QFAIL("read as text");
        } catch (const EFileError &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QString::fromUtf8("Die Datei /x/Bild.hsc ist keine Textdatei."));
        }
        return;
    }
    QCOMPARE(QString::fromStdString(TextFromFileBytes("/x/a.ysc", raw)), text);
}

QTEST_GUILESS_MAIN(TextFilesTest)
#include "TextFilesTest.moc"
