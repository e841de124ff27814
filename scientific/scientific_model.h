// The calculation state of one scientific calculator window and the operations its buttons, keys
// and menu commands run. Headless: the window copies the texts and flags back into its controls,
// rings the bell as often as `bells` grew, and carries out the pending request.
#pragma once

#include <wx/string.h>

#include <vector>

#include "calc_menus.h"
#include "calc_model.h"
#include "scientific_tables.h"

class ScientificModel : public CalcModel {
  public:
    ScientificModel();

    // A button click or a menu command; false when the window has no such id. A click on a
    // disabled key (MC, MR with an empty memory) does nothing.
    bool Press(int id) override;
    // A key-down on the frame; false when the key table does not map it.
    bool Key(int code) override;
    // The display's text as the user typed it.
    void Type(const wxString& text) override { display_ = text; }

    std::vector<KeySpec> Keys() const override;
    CalcReport Report() const override;
    wxString EntryText() const override { return display_; }
    wxString HistoryText() const override { return historyText_; }

    // Operations of the keys.
    void DigitKey(char d);
    void PointKey();
    void BackspaceKey();
    void SignKey();
    void ClearKey(bool entryOnly);
    void OperatorKey(int code);
    void EqualsKey();
    void TrigKey(int kind);
    void FunctionKey(int kind);
    void MemoryStore(bool negate);
    void MemoryClear();
    void MemoryRecall();

    // Operations of the menus. Each menu command leaves `newEntry` false.
    void InsertConstant(double v);
    void ConvertUnit(double f);
    void RandomTool();
    void NumberTool(int kind);

    const wxString& display() const { return display_; }
    const wxString& expression() const { return expression_; }
    const wxString& historyText() const { return historyText_; }
    const wxString& memoryText() const { return memoryText_; }
    bool memoryKeysEnabled() const { return memoryEnabled_; }
    // Ids of the keys that are disabled now, ascending.
    std::vector<int> DisabledIds() const override;

    // The request of the last menu command, cleared when taken. "Save Result" writes
    // ResultText(expression(), display()).
    CalcRequest TakeRequest() override;
    CalcRequest PendingRequest() const { return request_; }

  private:
    bool ReadsAsNumber(const wxString& text) const override;
    // A pasted number is the entry, also right after an operator: 7 + paste = adds it.
    void TakePaste(const wxString& entry) override;
    void RunOp(ScientificOp op, int arg);
    bool IsBlocked() const;
    // An overflowed result, which reads back as infinite.
    bool ShowsInfinity() const;
    void Beep() { Bell(); }
    void ShowExpression(const wxString& text) { expression_ = text; }
    // False, after the bell, on a blocked display.
    bool ShowCall(const wxString& name, bool wholePart);
    bool ShowName(const wxString& name, bool withParens);
    void Evaluate();
    void EvaluateInteger(double x, const wxString& shown, int code);
    void AppendHistory(bool binary);

    double result_ = 0;
    double operand_ = 0;
    bool newEntry_ = false;
    int pendingOp_ = 0;
    wxString memoryText_;
    wxString operandText_ = "0";
    wxString historyText_;

    wxString display_ = "0";
    wxString expression_;
    bool memoryEnabled_ = false;
    CalcRequest request_ = CalcRequest::None;
};
