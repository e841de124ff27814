// The arbitrary-precision calculator's window: the five menus, the expression line and display on
// the left, the precision row and 64 keys in 16 rows of 4 on the right.
//
// Every button, key and menu command runs through the model on the window's own worker thread.
// A command that takes longer than a blink shows the busy state: a Cancel button beside the
// expression line, the busy pointer and a time label counting up. Meanwhile the window repaints,
// moves and resizes, every other key and command only rings the bell, and the model is not
// touched; Escape or Cancel stops the command and leaves every text as it was.
#pragma once

#include <wx/stattext.h>
#include <wx/timer.h>

#include <cstdint>
#include <memory>

#include "ap_model.h"
#include "calc_frame.h"
#include "cancel.h"
#include "job_thread.h"

class ApCalc : public CalcFrame {
  public:
    explicit ApCalc(const wxString& title);
    ~ApCalc() override;

    wxNumText* bitsField = nullptr;
    wxNumText* digitsField = nullptr;
    wxStaticText* timeLabel = nullptr;
    // Shown only while a command runs.
    wxButton* cancelButton = nullptr;

    // True while a command runs on the worker.
    bool Busy() const { return running_; }
    // Bells the window rang itself for keys and commands refused while busy.
    int RefusedWhileBusy() const { return refusedWhileBusy_; }
    // What the model shows; empty while a command runs, since the worker holds the model then.
    CalcReport Report() const override;

  private:
    void ShowOwnFields(const CalcReport& report) override;
    bool TakesKey(int code) const override;
    // The display takes three quarters of the width by proportion, so the sizer's minimum would
    // ask for three times the keypad's width.
    wxSize LeastClientSize() const override;
    void RunEvent(const CalcEvent& event) override;
    bool ModelBusy() const override { return running_ || closing_; }
    bool PreviewKey(wxKeyEvent& event) override;
    void Closing() override;

    void BuildControls();
    // A text as the display or the expression line shows it: long numbers in lines.
    wxString LaidOut(const wxString& text) const override;
    // Copy and Cut from the display and the expression line give the number without the line
    // breaks of its layout.
    void CopyNumber(wxTextCtrl* field, bool cut);
    wxNumText* MakePrecisionField(const wxString& text, long length, const wxString& name);
    void FinishCommand();
    void OnCommandDone();
    void CancelCommand();
    void ShowBusy(bool busy);
    void OnBusyTick(wxTimerEvent& event);
    void OnFieldText(wxNumText* field);
    void Refuse();

    ApModel model_;
    // Declared after the model, so it ends (and stops using the model) first.
    JobThread worker_;
    // The token of the running command; set before the worker starts it.
    std::unique_ptr<CancelToken> cancel_;
    bool running_ = false;
    bool closing_ = false;
    uint64_t startedMs_ = 0;
    int refusedWhileBusy_ = 0;
    wxTimer busyTimer_;
    wxBoxSizer* columns_ = nullptr;  // the display's column beside the keypad's
};

// What the home window's Precise launcher creates (not shown yet).
wxFrame* CreatePrecise(const wxString& title);
