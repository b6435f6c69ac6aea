#include "ExifFacts.h"

#include <libexif/exif-data.h>

#include <memory>

namespace {
const QByteArray ExifHeader("Exif\0\0", 6);

struct TExifDataFree {
    void operator()(ExifData *data) const { exif_data_unref(data); }
};
using TExifDataPtr = std::unique_ptr<ExifData, TExifDataFree>;

TExifDataPtr LoadExif(const QByteArray &exif) {
    const QByteArray bytes = exif.startsWith(ExifHeader) ? exif : ExifHeader + exif;
    TExifDataPtr data(exif_data_new());
    if (!data)
        return data;
    // Reading only: libexif must not add the entries the standard asks for
    // (it would stamp today's date into a missing date field).
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data.get(), reinterpret_cast<const unsigned char *>(bytes.constData()),
                        static_cast<unsigned int>(bytes.size()));
    return data;
}

int OrientationOf(ExifData *data) {
    // IFD 0 describes the picture; IFD 1 its thumbnail.
    ExifEntry *entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->size < 2)
        return 1;
    const int value = exif_get_short(entry->data, exif_data_get_byte_order(data));
    return value >= 1 && value <= 8 ? value : 1;
}

// "YYYY:MM:DD HH:MM:SS"; cameras without a set clock write blanks or zeros.
QDateTime DateOf(ExifData *data, ExifTag tag) {
    ExifEntry *entry = exif_content_get_entry(data->ifd[EXIF_IFD_EXIF], tag);
    if (!entry || entry->format != EXIF_FORMAT_ASCII || entry->size < 19)
        return {};
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(entry->data), 19);
    return QDateTime::fromString(text, QStringLiteral("yyyy:MM:dd HH:mm:ss"));
}
} // namespace

TExifFacts ReadExifFacts(const QByteArray &exif) {
    TExifFacts facts;
    if (exif.isEmpty())
        return facts;
    const TExifDataPtr data = LoadExif(exif);
    if (!data)
        return facts;
    facts.Orientation = OrientationOf(data.get());
    facts.Taken = DateOf(data.get(), EXIF_TAG_DATE_TIME_ORIGINAL);
    if (!facts.Taken.isValid())
        facts.Taken = DateOf(data.get(), EXIF_TAG_DATE_TIME_DIGITIZED);
    return facts;
}
