#pragma once
// What the rooms below the widgets may ask of the user interface: the five
// message boxes and the busy cursor. The platform shows real ones; tests record.
#include <string>

enum class TYesNoCancel { Yes, No, Cancel };

class TUiServices {
public:
    virtual ~TUiServices() = default;
    virtual void ShowInformation(const std::string &text, const std::string &caption) = 0;
    virtual void ShowError(const std::string &text, const std::string &caption) = 0;
    virtual void ShowWarning(const std::string &text, const std::string &caption) = 0;
    // True for Yes.
    virtual bool AskYesNo(const std::string &text, const std::string &caption) = 0;
    // Closing the box without a choice is Cancel.
    virtual TYesNoCancel AskYesNoCancel(const std::string &text, const std::string &caption) = 0;
    // Nested calls are allowed; the cursor returns when the outermost ends.
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
};

// The busy cursor for one scope, taken back also when the work throws.
class TBusyCursor {
public:
    explicit TBusyCursor(TUiServices *ui) : FUi(ui) {
        if (FUi)
            FUi->BeginBusy();
    }
    ~TBusyCursor() {
        if (FUi)
            FUi->EndBusy();
    }
    TBusyCursor(const TBusyCursor &) = delete;
    TBusyCursor &operator=(const TBusyCursor &) = delete;

private:
    TUiServices *FUi;
};
