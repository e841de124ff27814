// The frame every calculator window is built on: icon, background, the expression line and
// display, a keypad from the key table, the menu bar of the scientific and arbitrary-precision
// calculators, and the one body of every event: hand typed text to the model, run the event, copy
// the model's texts back, ring the bell as often as the model asked, take the focus back. On top
// of that what every desktop calculator does: texts fitted to their controls, copy and paste, keys
// that reach the calculator wherever the focus is, and one palette, light or dark as the desktop.
// A window adds its own controls and says, through the hooks below, how its model is reached.
#pragma once

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <utility>
#include <vector>

#include "calc_menus.h"
#include "calc_model.h"
#include "calculators.h"
#include "keypad.h"
#include "num_text.h"

// Keys that only modify others, or switch a lock: alone they mean nothing to a calculator.
bool ModifierOnly(int code);

class CalcFrame : public wxFrame {
  public:
    // The frame of `kind`'s calculator: its icon and menu bar are those of the kind's row. The
    // frame is 440 x 570 unless a size is given. `model` is the window's own, a member of the
    // derived window that the frame only keeps a reference to here.
    CalcFrame(const wxString& title, CalcKind kind, CalcModel& model,
              const wxSize& size = wxSize(440, 570));

    wxTextCtrl* expressionLine = nullptr;
    wxNumText* display = nullptr;
    std::vector<wxButton*> buttons;  // keypad order

    // Everything the model shows; an empty report while a command still runs on a worker.
    virtual CalcReport Report() const;
    // True while a menu of the window is open: the keys are the menu's then.
    bool MenuOpen() const { return openMenus_ > 0; }

  protected:
    // How the expression line and the display are made: the one-line pair of most calculators, or
    // the wrapping pair of the arbitrary-precision calculator, whose display has no length limit.
    struct LinesStyle {
        long typingLimit = 0;  // typing into the display stops here; 0: no limit
        bool multiLine = false;
    };
    // The expression line and display. In one-line style both are added to `column`; in wrapping
    // style the window places them itself.
    void AddCalcLines(wxSizer* column, LinesStyle style);
    // One button per key of the model, each in the grid cell its row and column name, added to
    // `column` with `border` pixels around the grid.
    void AddKeypad(wxSizer* column, int points, int border = 5,
                   wxFontWeight weight = wxFONTWEIGHT_BOLD);
    // The keypad's grid, once added.
    wxSizer* KeypadGrid() const { return keypadGrid_; }
    // The File, Constants, Units, Misc and Help menus with the commands `calculator` (Scientific
    // or Precise) carries. The constructor adds them where the kind's row has a menu bar.
    void AddCalcMenuBar(MenuOwner calculator);
    // Keeps `field`'s text fitted to the field, `points` being its designed and largest size.
    void KeepFitted(wxTextCtrl* field, int points);
    // Makes a single-line field tall enough for its text at `points`, once it is on screen, and the
    // window's least size with it.
    void KeepTallEnough(wxTextCtrl* field, int points);

    // The one event body: the typed text to the model, the event, the model's texts back into the
    // controls, the bells, what a menu command asked of the window. A window whose model works
    // elsewhere overrides it.
    virtual void RunEvent(const CalcEvent& event);
    // Hands what someone typed into the entry field to the model.
    void TakeTypedText();
    // Judges an edit someone made in `field` by the model's rule and shows the outcome: the edit,
    // the model's own text for it, or the old text with the bell.
    void JudgeEdit(wxTextCtrl* field);
    // Refuses, with the bell, text typed or dropped into `field` that the model is sure to refuse,
    // before GTK inserts it.
    bool RefuseInsertion(wxTextCtrl* field, const wxString& before, long at,
                         const wxString& inserted);
    // True while the model is another thread's (a command runs on a worker): the window reads and
    // hands it nothing then.
    virtual bool ModelBusy() const { return false; }
    // The model's texts, key states and bells into the controls; the focus back to the frame.
    void ShowModel();
    // Rings the bells the model asked for since the last time.
    void RingModelBells();
    // Carries out what a menu command asked of the window.
    void CarryOut(CalcRequest request);

    // The model's report into the controls: the display and expression line here, the window's
    // own fields in ShowOwnFields.
    void ShowModelTexts();
    // What the model reports beyond the display, the expression line and the disabled keys, into
    // the window's own controls.
    virtual void ShowOwnFields(const CalcReport&) {}
    // A text as the display and expression line show it: as it is, unless the window lays long
    // numbers out itself.
    virtual wxString LaidOut(const wxString& text) const { return text; }
    // The field that typing and pasting edit: the display, unless the window knows better.
    virtual wxTextCtrl* EntryField() const { return display; }
    // False for keys that pass on to the focused control untouched.
    virtual bool TakesKey(int code) const;
    // Clipboard text for the entry field: the model takes it in place of the selection, or of the
    // whole number, or refuses it whole with the bell.
    void PasteText(const wxString& text);

    CalcModel& calcModel_;
    // Texts fitted to their controls again, after their text or size changed.
    virtual void FitTexts();
    // The smallest client area at which nothing overlaps: the sizer's minimum unless the window
    // knows better.
    virtual wxSize LeastClientSize() const;
    // Sees every key before the keypad does; true when the window took it.
    virtual bool PreviewKey(wxKeyEvent&) { return false; }
    // Called just before the frame closes (close box or Exit), while it is still whole.
    virtual void Closing() {}

  private:
    void OnButton(wxCommandEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    // True for keys the frame handles itself (copy, paste); they are done once this returns.
    bool ClipboardKey(const wxKeyEvent& event);
    // The keypad keys that act on the calculator even while the display is being edited.
    bool LeavesDisplay(int code) const;
    void FinishLook();
    void ShowReport(const CalcReport& report);
    void CloseToHome(wxCloseEvent& event);

    CalcKind kind_;
    int bellsRung_ = 0;
    int openMenus_ = 0;
    wxSizer* keypadGrid_ = nullptr;
    std::vector<std::pair<wxTextCtrl*, int>> fitted_;  // field and its designed size
    bool lookFinished_ = false;

    wxDECLARE_EVENT_TABLE();
};
