/*
 * Wraps a ProgrammerModel as a ReplayModel, so recorded clicks, key codes, typed text and base
 * choices can be run against it and the outcome reported as JSON. Each input call goes straight to
 * the model. Option turns a selector name into a NumberBase, and Report takes a snapshot of the
 * display, expression, bell count, the four radix labels and the disabled key ids.
 */
#include "programmer_replay.h"

#include "programmer_keys.h"
#include "programmer_model.h"

namespace {

// The position in this array is the base: Option casts a matching index i straight to NumberBase.
const char* const BASE_NAMES[NUMBER_BASE_COUNT] = {"HEX", "DEC", "OCT", "BIN"};

class ProgrammerReplay : public ReplayModel {
  public:
    std::vector<ReplayKey> Keys() const override {
        std::vector<ReplayKey> keys;
        for (const ProgrammerKey& key : PROGRAMMER_KEYS)
            keys.push_back({key.key.id, key.key.caption});
        return keys;
    }
    bool Press(int id) override { return model.Press(id); }
    void Key(int code) override { model.Key(code); }
    void Type(const wxString& text) override { model.Type(text); }
    // "base:HEX" picks a choice of the base selector. Picking the selected choice again changes
    // nothing, as the selector sends no event for it.
    bool Option(const wxString& name, const wxString& value) override {
        // Only the "base" option exists; any other name is refused.
        if (name != "base") return false;
        for (int i = 0; i < NUMBER_BASE_COUNT; ++i) {
            if (value != BASE_NAMES[i]) continue;
            if (model.Base() != i) model.OnBaseChange(static_cast<NumberBase>(i));
            return true;
        }
        // No name matched. The comparison is case-sensitive, so "base:hex" ends here.
        return false;
    }
    void Report(JsonWriter& json) const override {
        json.String("display", model.Display());
        json.String("expression", model.Expression());
        json.Number("bells", model.Bells());
        std::vector<wxString> labels;
        // The labels follow the same index order as BASE_NAMES.
        for (int i = 0; i < NUMBER_BASE_COUNT; ++i)
            labels.push_back(model.Label(static_cast<NumberBase>(i)));
        json.StringArray("labels", labels);
        json.IntArray("disabled", model.DisabledIds());
    }

  private:
    ProgrammerModel model;
};

}  // namespace

std::unique_ptr<ReplayModel> MakeProgrammerReplay() { return std::make_unique<ProgrammerReplay>(); }
