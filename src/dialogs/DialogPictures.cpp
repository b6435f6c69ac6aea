/*
 * Edits a working copy of the calendar's pictures: entry 0 is the title picture, entries 1 to 12
 * the months. SetPictures hands the pictures, design and page in and fills every list entry. Each
 * change goes through PutPicture, then RefreshEntry, which loads the preview, judges its sharpness
 * for where it is placed, draws the thumbnail and keeps the preview in FPreviews. RefreshEditor
 * then shows the selected entry from that kept preview, so an entry must be refreshed before the
 * editor shows it. FLastFolder is where the next file or folder dialog starts.
 */
#include "DialogPictures.h"

#include "FileDialogs.h"
#include "PictureEntryList.h"
#include "PictureFacts.h"
#include "PictureFocusView.h"
#include "PictureFolderAssignment.h"
#include "PicturePlaces.h"
#include "QtText.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace {
// The thumbnails and the larger view of a year, at preview size.
constexpr qint64 EditorCacheBytes = 24LL * 1024 * 1024;

// Prefetch and RefreshEntry both ask the loader for this one size, the focus view's.
const QSize PreviewSize(TPictureFocusView::ViewWidth, TPictureFocusView::ViewHeight);

// The picture files of the folder with the month each was taken in, where
// the file tells it; files that are no readable picture are left out.
std::vector<TFolderPicture> FolderPictures(const QString &folder) {
    // Files without a readable date get month 0.
    std::vector<TFolderPicture> pictures;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Readable)) {
        // The name check comes first, so only picture names are opened to read their facts.
        if (!IsPictureFileName(FromQString(name)))
            continue;
        const QString path = dir.absoluteFilePath(name);
        const TPictureFacts facts = ReadPictureFacts(path);
        if (facts.Ok())
            pictures.push_back(
                {FromQString(path), facts.Taken.isValid() ? facts.Taken.date().month() : 0});
    }
    return pictures;
}
} // namespace

// In list row order, which is also the entry order; RefreshEditor starts its caption with these
// names.
const char *const TDialogPictures::EntryNames[EntryCount] = {
    "Titelblatt", "Januar", "Februar",   "März",    "April",    "Mai",     "Juni",
    "Juli",       "August", "September", "Oktober", "November", "Dezember"};

TDialogPictures::TDialogPictures(QWidget *parent, TUiServices *ui, TFileDialogs *files)
    : TFixedDialog(parent, "DialogPictures", QStringLiteral("Bilder"),
                   QSize(ClientWidth, ClientHeight)),
      FServices(this, ui, files), FCache(EditorCacheBytes), FLoader(FCache, 2) {
    CreateControls();
}

TDialogPictures::~TDialogPictures() = default;

void TDialogPictures::SetPictures(const TPictures &pictures, const TDesign &design,
                                  const TPage &page) {
    Pictures = pictures;
    FDesign = design;
    FPage = page;
    {
        // The three controls are filled from the hand-over with their signals blocked.
        const QSignalBlocker quietTitle(EditTitle), quietSubtitle(EditSubtitle),
            quietBorderless(CheckBoxBorderless);
        EditTitle->setText(ToQString(Pictures.TitleText));
        EditSubtitle->setText(ToQString(Pictures.SubtitleText));
        CheckBoxBorderless->setChecked(Pictures.Borderless);
    }
    TBusyCursor busy(&FServices);
    // Every non-empty picture is requested before the first RefreshEntry loads them one by one.
    for (int entry = 0; entry < EntryCount; ++entry)
        if (!Entry(entry).Empty())
            FLoader.Prefetch(ToQString(Entry(entry).Path), PreviewSize);
    for (int entry = 0; entry < EntryCount; ++entry)
        RefreshEntry(entry);
    // Selecting the title entry also runs RefreshEditor.
    SelectEntry(TitlePictureEntry);
}

int TDialogPictures::SelectedEntry() const {
    // With no current row (-1) the title entry 0 counts as selected, so every caller gets an entry
    // that exists.
    return std::max(ListPictures->currentRow(), 0);
}

void TDialogPictures::SelectEntry(int entry) {
    ListPictures->setCurrentRow(entry);
    RefreshEditor();
}

TPicture &TDialogPictures::Entry(int entry) {
    // Entry 0 is the title; entry n is Months[n-1], e.g. entry 3 ("März") is Months[2].
    return entry == TitlePictureEntry ? Pictures.Title : Pictures.Months[Index(entry - 1)];
}

void TDialogPictures::PutPicture(int entry, const QString &path) {
    TPicture &picture = Entry(entry);
    picture.Path = FromQString(QFileInfo(path).absoluteFilePath());
    // A new picture starts with its focus in the centre.
    picture.FocusX = picture.FocusY = 0.5;
    FLastFolder = QFileInfo(path).absolutePath();
}

void TDialogPictures::SetEntryPicture(int entry, const QString &path) {
    const TPictureFacts facts = ReadPictureFacts(path);
    // An unreadable file only shows its error; the entry keeps its picture.
    if (!facts.Ok()) {
        FServices.ShowError(FromQString(facts.Error), "Fehler");
        return;
    }
    PutPicture(entry, path);
    RefreshEntry(entry);
    // The editor is redrawn only when the changed entry is the one it shows.
    if (entry == SelectedEntry())
        RefreshEditor();
}

void TDialogPictures::ChooseClick() {
    const int entry = SelectedEntry();
    TFileDialogRequest request;
    // An empty entry starts in the last folder, with a trailing "/" so it is opened as a folder;
    // otherwise the dialog starts at the entry's current path.
    request.InitialFileName = Entry(entry).Empty() && !FLastFolder.isEmpty()
                                  ? FromQString(FLastFolder + QLatin1Char('/'))
                                  : Entry(entry).Path;
    request.Filter = PictureFilter;
    if (const auto path = FServices.Files().OpenFileName(request))
        SetEntryPicture(entry, ToQString(*path));
}

void TDialogPictures::RemoveClick() {
    const int entry = SelectedEntry();
    // Back to the default, empty picture, then both views are redrawn.
    Entry(entry) = TPicture{};
    RefreshEntry(entry);
    RefreshEditor();
}

void TDialogPictures::FolderClick() {
    TFileDialogRequest request;
    request.InitialFileName = FromQString(FLastFolder);
    const auto folder = FServices.Files().FolderName(request);
    if (!folder)
        return;
    TBusyCursor busy(&FServices);
    const std::vector<TFolderPicture> found = FolderPictures(ToQString(*folder));
    // Nothing found changes no entry and keeps FLastFolder.
    if (found.empty()) {
        FServices.ShowInformation("Im Ordner\r\n" + *folder + "\r\nsind keine lesbaren Bilder.",
                                  "Information");
        return;
    }
    // One path per month, January at index 0; an empty path leaves that month's picture as it is.
    const std::array<std::string, 12> months = AssignFolderPictures(found);
    // The month number is also the entry number.
    for (int month = 1; month <= 12; ++month) {
        const std::string &path = months[Index(month - 1)];
        if (path.empty())
            continue;
        PutPicture(month, ToQString(path));
        RefreshEntry(month);
    }
    FLastFolder = ToQString(*folder);
    RefreshEditor();
}

void TDialogPictures::FitClick(TPictureFit fit) {
    const int entry = SelectedEntry();
    Entry(entry).Fit = fit;
    RefreshEntry(entry); // the sharpness depends on the fit
    RefreshEditor();
}

void TDialogPictures::FrameClick(bool on) {
    // Only stored; neither the thumbnail nor the editor is redrawn.
    Entry(SelectedEntry()).Frame = on;
}

void TDialogPictures::FocusChange(double focusX, double focusY) {
    TPicture &picture = Entry(SelectedEntry());
    picture.FocusX = focusX;
    picture.FocusY = focusY;
}

void TDialogPictures::DropFiles(int row, const QStringList &paths) {
    // Drops outside the thirteen rows, or with no files, are ignored; of several files only the
    // first is used.
    if (row < 0 || row >= EntryCount || paths.isEmpty())
        return;
    // Selected first, so SetEntryPicture finds the entry shown and redraws the editor.
    SelectEntry(row);
    SetEntryPicture(row, paths.constFirst());
}

void TDialogPictures::RefreshEntry(int entry) {
    const TPicture &picture = Entry(entry);
    const QString path = ToQString(picture.Path);
    TPicturePreview preview = LoadPicturePreview(path, PreviewSize, FLoader);
    const TPixelSize size{preview.SourceSize.width(), preview.SourceSize.height()};
    // Judged against the resolution the picture gets where it is placed, which depends on entry,
    // size and fit.
    JudgeSharpness(preview, path, PlacedPicturePpi(FDesign, FPage, entry, size, picture.Fit));
    if (picture.Empty())
        preview.Description = QStringLiteral("Kein Bild: mit \"Bild wählen...\" wählen oder "
                                             "eine Bilddatei hierher ziehen");
    QListWidgetItem *item = ListPictures->item(entry);
    // The picture as it is when selected too: the name below it shows the selection.
    const QPixmap thumbnail = Thumbnail(preview);
    QIcon icon(thumbnail);
    icon.addPixmap(thumbnail, QIcon::Selected);
    item->setIcon(icon);
    item->setToolTip(preview.Description);
    // Kept so that RefreshEditor can show it without loading it again.
    FPreviews[Index(entry)] = std::move(preview);
}

QPixmap TDialogPictures::Thumbnail(const TPicturePreview &preview) const {
    QPixmap pixmap(TPictureEntryList::ThumbWidth, TPictureEntryList::ThumbHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QRect box = pixmap.rect();
    // Without an image a dashed placeholder is drawn; the rectangle is one pixel smaller so the
    // 1-pixel pen stays inside.
    if (preview.Image.isNull()) {
        painter.fillRect(box.adjusted(0, 0, -1, -1), palette().color(QPalette::Button));
        painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    } else {
        // Scaled to fit with its aspect kept and centred: a 4:3 image in a wider box leaves
        // margins left and right.
        const QImage image =
            preview.Image.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(
            QPoint((box.width() - image.width()) / 2, (box.height() - image.height()) / 2), image);
    }
    if (preview.Marked()) {
        // The warning mark is 32 pixels and centred on a placeholder, 22 pixels and one pixel
        // inside the bottom-right corner on an image.
        const int side = preview.Image.isNull() ? 32 : 22;
        const QPixmap mark = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side);
        const QPoint at = preview.Image.isNull() ? box.center() - QPoint(side / 2, side / 2)
                                                 : box.bottomRight() - QPoint(side + 1, side + 1);
        painter.drawPixmap(at, mark);
    }
    return pixmap;
}

void TDialogPictures::RefreshEditor() {
    const int entry = SelectedEntry();
    const TPicture &picture = Entry(entry);
    const TPicturePreview &preview = Preview(entry);
    const bool has = !picture.Empty();
    const bool cover = picture.Fit == TPictureFit::Cover;
    QString caption = QString::fromUtf8(EntryNames[entry]);
    if (has)
        caption += QStringLiteral(": ") + QFileInfo(ToQString(picture.Path)).fileName();
    LabelPicture->setText(caption);
    LabelPicture->setToolTip(preview.Description);
    ButtonChoose->setText(has ? QStringLiteral("Bild er&setzen...")
                              : QStringLiteral("Bild &wählen..."));
    ButtonRemove->setEnabled(has);
    {
        // The controls show the entry's fit and frame with their signals blocked.
        const QSignalBlocker quietFill(RadioButtonFill), quietFit(RadioButtonFit),
            quietFrame(CheckBoxFrame);
        (cover ? RadioButtonFill : RadioButtonFit)->setChecked(true);
        CheckBoxFrame->setChecked(picture.Frame);
    }
    GroupFit->setEnabled(has);
    CheckBoxFrame->setEnabled(has);
    // The size of the printed area goes to the focus view with the picture.
    const TPixelBox area = PrinterPictureBox(FDesign, FPage, entry);
    ViewFocus->SetPicture(preview.Image, preview.SourceSize, picture.FocusX, picture.FocusY,
                          QSize(area.Right - area.Left, area.Bottom - area.Top), cover);
    // The focus can be moved only for a picture that covers its area and has an image.
    ViewFocus->setEnabled(has && cover && !preview.Image.isNull());
    // The title and subtitle fields are only for the title entry.
    GroupTitle->setEnabled(entry == TitlePictureEntry);
}
