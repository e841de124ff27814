// The standard calculator model as numarix-replay and the tests drive it.
#pragma once

#include <memory>

#include "replay.h"
#include "standard_model.h"

class StandardReplay : public ReplayModel {
  public:
    std::vector<ReplayKey> Keys() const override;
    bool Press(int id) override { return model_.Press(id); }
    void Key(int code) override { model_.Key(code); }
    // Typing goes through the model's own Type, not through a direct display setter as in the
    // scientific replay.
    void Type(const wxString& text) override { model_.Type(text); }
    void Report(JsonWriter& json) const override;

    // Read-only access to the model for checks beyond the JSON report.
    const StandardModel& Model() const { return model_; }

  private:
    StandardModel model_;
};

std::unique_ptr<ReplayModel> MakeStandardReplay();
