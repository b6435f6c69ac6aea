// Filling the months from a folder of photos: by the month taken, then the
// rest in name order into the months still empty; which names are pictures.
#include "PictureFolderAssignment.h"

#include <QTest>

namespace {
// "name:month name:month ..." (month 0: no date); names hold no blank, "_"
// stands for one.
std::vector<TFolderPicture> PicturesOf(const QString &text) {
    std::vector<TFolderPicture> pictures;
    for (const QString &entry : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        pictures.push_back(
            {QString(parts[0]).replace(QLatin1Char('_'), QLatin1Char(' ')).toStdString(),
             parts[1].toInt()});
    }
    return pictures;
}

// The twelve months as "Jan|Feb|...", "-" for an empty one.
QString MonthsText(const std::array<std::string, 12> &months) {
    QStringList names;
    for (const std::string &path : months)
        names << (path.empty() ? QStringLiteral("-") : QString::fromStdString(path));
    return names.join(QLatin1Char('|'));
}
} // namespace

class PictureFolderTest : public QObject {
    Q_OBJECT
private slots:
    void assignment_data();
    void assignment();
    void pictureNames_data();
    void pictureNames();
};

void PictureFolderTest::assignment_data() {
    QTest::addColumn<QString>("pictures");
    QTest::addColumn<QString>("months");
    // clang-format off
    QTest::newRow("none") << "" << "-|-|-|-|-|-|-|-|-|-|-|-";
    QTest::newRow("dated to their months") << "c:12 a:1 b:5" << "a|-|-|-|b|-|-|-|-|-|-|c";
    QTest::newRow("undated in name order") << "c:0 a:0 b:0" << "a|b|c|-|-|-|-|-|-|-|-|-";
    QTest::newRow("undated skip months taken") << "u2:0 d:1 u1:0 e:3" << "d|u1|e|u2|-|-|-|-|-|-|-|-";
    QTest::newRow("first by name wins its month") << "x2:3 y:0 x1:3" << "x2|y|x1|-|-|-|-|-|-|-|-|-";
    QTest::newRow("numbers by value") << "Foto_10:0 Foto_2:0 Foto_1:0" << "Foto 1|Foto 2|Foto 10|-|-|-|-|-|-|-|-|-";
    QTest::newRow("leading zeros") << "p010:0 p9:0 p0011:0" << "p9|p010|p0011|-|-|-|-|-|-|-|-|-";
    QTest::newRow("no month is unknown") << "b:0 a:13 c:-1" << "a|b|c|-|-|-|-|-|-|-|-|-";
    QTest::newRow("more than twelve") << "m1:0 m2:0 m3:0 m4:0 m5:0 m6:0 m7:0 m8:0 m9:0 m10:0 m11:0 m12:0 m13:0 d:6"
                                      << "m1|m2|m3|m4|m5|d|m6|m7|m8|m9|m10|m11";
    QTest::newRow("a whole year of one month") << "j3:7 j1:7 j2:7" << "j2|j3|-|-|-|-|j1|-|-|-|-|-";
    // clang-format on
}

void PictureFolderTest::assignment() {
    QFETCH(QString, pictures);
    QFETCH(QString, months);
    QCOMPARE(MonthsText(AssignFolderPictures(PicturesOf(pictures))), months);
}

void PictureFolderTest::pictureNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("picture");
    const char *const pictures[] = {"a.jpg",  "b.JPEG", "c.Png",  "d.webp",         "e.tif",
                                    "f.TIFF", "g.heic", "h.HEIF", "Urlaub 2024.jpg"};
    for (const char *name : pictures)
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    const char *const others[] = {"a.gif", "b.jpg.txt", "jpg", "c.jp", "d.psc", "e"};
    for (const char *name : others)
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void PictureFolderTest::pictureNames() {
    QFETCH(QString, name);
    QFETCH(bool, picture);
    QCOMPARE(IsPictureFileName(name.toStdString()), picture);
}

QTEST_APPLESS_MAIN(PictureFolderTest)
#include "PictureFolderTest.moc"
