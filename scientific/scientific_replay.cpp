/*
 * Wraps a ScientificModel for the replay tool. Keys lists button ids with captions, Press and Key
 * forward input, Type sets the display text, and Report writes the model's state as JSON fields.
 */
#include "scientific_replay.h"

#include "scientific_model.h"

namespace {

class ScientificReplay : public ReplayModel {
  public:
    std::vector<ReplayKey> Keys() const override {
        std::vector<ReplayKey> keys;
        // Keys are listed in the order of SCIENTIFIC_KEYS.
        for (const ScientificKey& key : SCIENTIFIC_KEYS)
            keys.push_back({key.key.id, key.key.caption});
        return keys;
    }
    bool Press(int id) override {
        const bool known = model_.Press(id);
        model_.TakeRequest();  // dialogs and new windows are the window's business
        return known;
    }
    void Key(int code) override { model_.Key(code); }
    // Typed text replaces the display outright instead of going through key presses.
    void Type(const wxString& text) override { model_.SetDisplay(text); }
    void Report(JsonWriter& json) const override {
        json.String("display", model_.display());
        json.String("expression", model_.expression());
        json.Number("bells", model_.bells());
        json.String("history", model_.historyText());
        // Ids of buttons currently disabled, as the model reports them.
        json.IntArray("disabled", model_.DisabledIds());
    }

  private:
    ScientificModel model_;
};

}  // namespace

std::unique_ptr<ReplayModel> MakeScientificReplay() { return std::make_unique<ScientificReplay>(); }
