/*
 * Wraps an ApModel as a ReplayModel so the replay tool can drive the arbitrary-precision
 * calculator without its window. Key list, presses, key codes, typed text and the two named
 * options each forward to the one model the replay owns. ReportPrecise writes that model's visible
 * state as named JSON fields.
 */
#include "precise_replay.h"

#include "ap_keys.h"
#include "ap_model.h"

namespace {

class PreciseReplay : public ReplayModel {
  public:
    std::vector<ReplayKey> Keys() const override {
        std::vector<ReplayKey> keys;
        // One ReplayKey per AP_BUTTONS row, in table order, carrying only the key's id and
        // caption.
        for (const ApButton& button : AP_BUTTONS)
            keys.push_back({button.key.id, button.key.caption});
        return keys;
    }
    bool Press(int id) override {
        const bool known = model_.Run(ApEvent::Press(id));
        // Saving, the history window, Exit and About belong to the window.
        model_.TakeRequest();
        // The answer is the model's own verdict on the id, whatever request the press raised.
        return known;
    }
    void Key(int code) override { model_.Run(ApEvent::Key(code)); }
    void Type(const wxString& text) override { model_.TypeDisplay(text); }
    // Only "bits" and "digits" are understood; any other name returns false so the caller can tell
    // it was not applied.
    bool Option(const wxString& name, const wxString& value) override {
        if (name == "bits") {
            model_.TypeBits(value);
            return true;
        }
        if (name == "digits") {
            // Typing ends with a key released in the field, which sets the bits field.
            if (model_.TypeDigits(value)) model_.DigitsKeyReleased();
            return true;
        }
        return false;
    }
    void Report(JsonWriter& json) const override { ReportPrecise(json, model_); }

  private:
    ApModel model_;
};

}  // namespace

std::unique_ptr<ReplayModel> MakePreciseReplay() { return std::make_unique<PreciseReplay>(); }

void ReportPrecise(JsonWriter& json, const ApModel& model) {
    json.String("display", model.Display());
    json.String("expression", model.Expression());
    json.Number("bells", model.Bells());
    json.String("history", model.History());
    json.String("bits", model.Bits());
    json.String("digits", model.Digits());
    json.String("time", model.TimeLabel());
    json.IntArray("disabled", model.DisabledKeys());
}
