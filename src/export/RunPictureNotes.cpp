#include "RunPictureNotes.h"

#include "PictureNotes.h"

std::string RunPictureNotes(const TDesign &design, const TPage &page, const TPrintJobParams &run,
                            int shownYear, int shownMonth) {
    std::vector<int> months;
    for (const TRunMonth &month :
         RunMonths(run, shownYear, shownMonth, design.Pictures.HasTitleSheet()))
        months.push_back(month.Month);
    return PictureNotesMessage(PictureNotes(design, page, months));
}
