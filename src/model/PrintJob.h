#pragma once
// The print job: one print document per month, each asking the printer for the
// copies of its one page. The main window's print command and the exporter's
// printer output both run it.
#include "LorvaneModel.h"

#include <string>
#include <vector>

struct TPrintJobParams {
    bool CurrentSheet = true; // only the displayed month
    int Year = 0;
    int MonthStart = 1;
    int MonthEnd = 12;
    int Copies = 1;
    bool Reverse = false;
};

// "Kalender: 2024-03"
std::string PrintDocumentTitle(int year, int month);

class TPrintJob {
public:
    explicit TPrintJob(TLorvaneModel &model) : FModel(model) {}

    // Called whenever the job moves the displayed month (the picker follows).
    std::function<void()> OnMonthShown;

    // Prints the run; false when no printer is available or one is busy. The
    // displayed month is the one shown before when the run ends.
    bool PrintSheets(const TPrintJobParams &params);
    // The k-th month of the run (1-based) as one document; false when it failed
    // (the failure is not reported further, the run goes on).
    bool PrintOnePage(const TPrintJobParams &params, int k);

    int PagesPrinted() const { return FPagesPrinted; }
    int PagesFailed() const { return FPagesFailed; }

private:
    void ShowGridDate();

    TLorvaneModel &FModel;
    int FPagesPrinted = 0;
    int FPagesFailed = 0;
};
