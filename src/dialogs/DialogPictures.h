#pragma once
// Editor of a photo calendar's pictures ("Bilder"): the title sheet and the
// twelve months as thumbnails, and for the selected one its picture (chosen,
// replaced, removed or dropped onto its thumbnail), how it fills its area, a
// frame, and the focus point that stays in view when "Füllen" cuts it; the
// title sheet also has its title and subtitle. "Ordner übernehmen..." fills
// the months from a folder of photos by the month each was taken.
//
// A thumbnail is marked where the picture is missing, cannot be read or is
// too coarse where the printer's page puts it; its tooltip says which. Like
// the other editors it works on a copy: the main window hands the pictures
// in (SetPictures), shows the dialog and takes Pictures back after OK.
#include "Design.h"
#include "DialogServices.h"
#include "FixedDialog.h"
#include "PageLayout.h"
#include "PictureCache.h"
#include "PictureLoader.h"
#include "PicturePreview.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFileDialogs;
class TPictureEntryList;
class TPictureFocusView;
class TUiServices;

class TDialogPictures : public TFixedDialog {
    Q_OBJECT
public:
    // Without ui or files the dialog shows Qt's message boxes and file dialogs itself.
    explicit TDialogPictures(QWidget *parent = nullptr, TUiServices *ui = nullptr,
                             TFileDialogs *files = nullptr);
    ~TDialogPictures() override;

    static constexpr int ClientWidth = 600;
    static constexpr int ClientHeight = 400;
    // The title sheet, then January to December.
    static constexpr int EntryCount = 13;
    static constexpr const char *PictureFilter =
        "Bilder (*.jpg;*.jpeg;*.png;*.webp;*.tif;*.tiff;*.heic;*.heif)|"
        "*.jpg;*.jpeg;*.png;*.webp;*.tif;*.tiff;*.heic;*.heif|Alle Dateien (*.*)|*.*";
    static const char *const EntryNames[EntryCount];

    // The working copy.
    TPictures Pictures;

    TPictureEntryList *ListPictures = nullptr;
    QLabel *LabelPicture = nullptr; // the selected entry's name and file
    TPictureFocusView *ViewFocus = nullptr;
    QLabel *LabelFocus = nullptr;
    QPushButton *ButtonChoose = nullptr;
    QPushButton *ButtonRemove = nullptr;
    QGroupBox *GroupFit = nullptr;
    QRadioButton *RadioButtonFill = nullptr; // "Füllen"
    QRadioButton *RadioButtonFit = nullptr;  // "Einpassen"
    QCheckBox *CheckBoxFrame = nullptr;
    QCheckBox *CheckBoxBorderless = nullptr; // for all pictures
    QGroupBox *GroupTitle = nullptr;
    QLabel *LabelTitle = nullptr;
    QLineEdit *EditTitle = nullptr;
    QLabel *LabelSubtitle = nullptr;
    QLineEdit *EditSubtitle = nullptr;
    QPushButton *ButtonFolder = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCancel = nullptr;

    // The main window's hand-over: the pictures, and the design and the
    // printer's page that say where each is printed. The title sheet is selected.
    void SetPictures(const TPictures &pictures, const TDesign &design, const TPage &page);

    // 0 the title sheet, 1 to 12 the months.
    int SelectedEntry() const;
    void SelectEntry(int entry);
    TPicture &Entry(int entry);
    const TPicturePreview &Preview(int entry) const { return FPreviews[Index(entry)]; }

    // The picture file for the entry, after checking it can be read (an error
    // box says why not, and the entry stays as it was).
    void SetEntryPicture(int entry, const QString &path);
    void ChooseClick();
    void RemoveClick();
    void FolderClick();

private:
    static std::size_t Index(int entry) { return static_cast<std::size_t>(entry); }
    // DialogPicturesControls.cpp
    void CreateControls();
    QLayout *CreateEntryControls();
    QLayout *CreateClosingRow();
    void ConnectControls();

    void FitClick(TPictureFit fit);
    void FrameClick(bool on);
    void FocusChange(double focusX, double focusY);
    void DropFiles(int row, const QStringList &paths);
    // A new picture for the entry, its focus point in the middle.
    void PutPicture(int entry, const QString &path);
    // Decodes and judges the entry's picture anew and shows its thumbnail.
    void RefreshEntry(int entry);
    // The controls of the selected entry.
    void RefreshEditor();
    QPixmap Thumbnail(const TPicturePreview &preview) const;

    TDialogServices FServices;
    TPictureCache FCache;
    // Decodes the thumbnails on both cores while the dialog opens.
    TPictureLoader FLoader;
    TDesign FDesign;
    TPage FPage;
    std::array<TPicturePreview, EntryCount> FPreviews;
    QString FLastFolder;
};
