/*
 * Adapts ConvertorModel to the replay interface so the replay tool can drive a converter with no
 * window. Each override forwards to the model; Type writes into whichever field is the input, and
 * Option parses the same tokens and index range as the model's own options. Report writes the
 * fields as JSON keys in a fixed order.
 */
#include "converter_replay.h"

#include "convertor_model.h"

namespace {

class ConverterReplay : public ReplayModel {
  public:
    std::vector<ReplayKey> Keys() const override {
        std::vector<ReplayKey> keys;
        for (const ConvertorKey& key : CONVERTOR_KEYS)
            keys.push_back({key.key.id, key.key.caption});
        return keys;
    }

    bool Press(int id) override { return model_.Press(id); }

    // The model's answer is dropped, so a key the converter does not use is no error for the
    // replay.
    void Key(int code) override { model_.Key(code); }

    // Typing goes into whichever field is the input.
    void Type(const wxString& text) override {
        model_.SetFieldText(model_.UpperIsInput() ? ConvertorField::Upper : ConvertorField::Lower,
                            text);
    }

    bool Option(const wxString& name, const wxString& value) override {
        if (name == "click") {
            if (value != "upper" && value != "lower") return false;
            model_.ClickField(value == "upper" ? ConvertorField::Upper : ConvertorField::Lower);
            return true;
        }
        long index = 0;
        if (value.empty() || !value.ToLong(&index) || index < 0 || index > 1000) return false;
        const int i = static_cast<int>(index);
        if (name == "category") return model_.SelectCategory(i);
        if (name == "upper-unit") return model_.SelectUpperUnit(i);
        if (name == "lower-unit") return model_.SelectLowerUnit(i);
        return false;
    }

    void Report(JsonWriter& json) const override {
        const UnitList& units = model_.Units();
        json.String("upper", model_.UpperText());
        json.String("lower", model_.LowerText());
        json.String("category", units.categoryName);
        json.String("upperUnit", units.unitNames[model_.UpperUnit()]);
        json.String("lowerUnit", units.unitNames[model_.LowerUnit()]);
        json.Number("bells", model_.Bells());
        json.IntArray("disabled", model_.DisabledKeys());
    }

  private:
    ConvertorModel model_;
};

}  // namespace

// Each call builds a new model, so every replay starts from the constructor's category and units.
std::unique_ptr<ReplayModel> MakeConverterReplay() { return std::make_unique<ConverterReplay>(); }
