#include "PictureNotes.h"

#include "PictureFacts.h"
#include "PicturePlaces.h"
#include "QtText.h"
#include "TitleSheet.h"

#include <QFileInfo>

#include <cmath>

namespace {
std::string SheetName(const TDesign &design, int month) {
    if (month == TitleSheetMonth)
        return "Titelblatt";
    const auto index = static_cast<std::size_t>(month - 1);
    return index < design.MonthNames.size() && !design.MonthNames[index].empty()
               ? design.MonthNames[index]
               : std::to_string(month) + ". Monat";
}

const TPicture &PictureOf(const TDesign &design, int month) {
    return month == TitleSheetMonth ? design.Pictures.Title : design.Pictures.OfMonth(month);
}

// Empty when the picture is readable and sharp enough where it is placed.
std::string NoteOn(const TDesign &design, const TPage &page, int month, double minPpi) {
    const TPicture &picture = PictureOf(design, month);
    const QString path = ToQString(picture.Path);
    const TPictureFacts facts = ReadPictureFacts(path);
    if (!facts.Ok())
        return QString(facts.Error)
                   .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                   .toStdString() +
               " Der Bildbereich bleibt leer.";
    const double ppi = PlacedPicturePpi(design, page, month,
                                        {facts.Size.width(), facts.Size.height()}, picture.Fit);
    if (ppi >= minPpi)
        return {};
    return "Das Bild „" + QFileInfo(path).fileName().toStdString() + "“ hat auf dem Papier nur " +
           std::to_string(static_cast<int>(std::floor(ppi))) + " ppi (für einen scharfen Druck " +
           std::to_string(static_cast<int>(minPpi)) + " ppi) und wird unscharf gedruckt.";
}
} // namespace

std::vector<std::string> PictureNotes(const TDesign &design, const TPage &page,
                                      const std::vector<int> &months, double minPpi) {
    std::vector<std::string> notes;
    for (const int month : months) {
        // The year overview and anything else but the title and the months have no picture.
        if ((month != TitleSheetMonth && (month < 1 || month > 12)) ||
            PictureOf(design, month).Empty() || PrinterPictureBox(design, page, month).Empty())
            continue;
        const std::string note = NoteOn(design, page, month, minPpi);
        if (!note.empty())
            notes.push_back(SheetName(design, month) + ": " + note);
    }
    return notes;
}

std::string PictureNotesMessage(const std::vector<std::string> &notes) {
    if (notes.empty())
        return {};
    std::string message = "Hinweise zu den Bildern:";
    for (const std::string &note : notes)
        message += "\r\n" + note;
    return message;
}
