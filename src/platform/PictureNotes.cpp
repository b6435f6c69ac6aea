#include "PictureNotes.h"

#include "PictureFacts.h"
#include "QtText.h"
#include "SheetView.h"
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

// Empty when the picture is readable and sharp enough there.
std::string NoteOn(const TPicture &picture, const TPixelBox &box, double dotsPerInch) {
    const QString path = ToQString(picture.Path);
    const TPictureFacts facts = ReadPictureFacts(path);
    if (!facts.Ok())
        return QString(facts.Error)
                   .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                   .toStdString() +
               " Der Bildbereich bleibt leer.";
    const double ppi =
        PicturePpiOnPaper({facts.Size.width(), facts.Size.height()},
                          {box.Right - box.Left, box.Bottom - box.Top}, dotsPerInch, picture.Fit);
    if (ppi >= LowPictureResolutionPpi)
        return {};
    return "Das Bild „" + QFileInfo(path).fileName().toStdString() + "“ hat auf dem Papier nur " +
           std::to_string(static_cast<int>(std::floor(ppi))) + " ppi (für einen scharfen Druck " +
           std::to_string(static_cast<int>(LowPictureResolutionPpi)) +
           " ppi) und wird unscharf gedruckt.";
}
} // namespace

double PicturePpiOnPaper(TPixelSize pictureSize, TPixelSize box, double dotsPerInch,
                         TPictureFit fit) {
    if (pictureSize.IsEmpty() || box.IsEmpty() || dotsPerInch <= 0)
        return 0;
    return EffectivePpiOnDevice(pictureSize, box, dotsPerInch, fit);
}

std::vector<std::string> PictureNotes(const TDesign &design, const TPage &page,
                                      const std::vector<int> &months) {
    std::vector<std::string> notes;
    const TSheetSurface surface = PrinterSurface(page);
    const double dpi = page.Metrics().DotsPerInchX;
    for (const int month : months) {
        const TPicture &picture = PictureOf(design, month);
        const TPixelBox box = SheetPictureBox(design, page, surface, month);
        if (picture.Empty() || box.Empty())
            continue;
        const std::string note = NoteOn(picture, box, dpi);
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
