/*
 * Lists the standard keypad for the replay tool and reports display, expression, bells and
 * disabled ids as JSON; this report has no history field.
 */
#include "standard_replay.h"

std::vector<ReplayKey> StandardReplay::Keys() const {
    std::vector<ReplayKey> keys;
    for (const StandardKey& key : STANDARD_KEYS) keys.push_back({key.key.id, key.key.caption});
    return keys;
}

void StandardReplay::Report(JsonWriter& json) const {
    json.String("display", model_.Display());
    json.String("expression", model_.Expression());
    json.Number("bells", model_.Bells());
    json.IntArray("disabled", model_.DisabledIds());
}

std::unique_ptr<ReplayModel> MakeStandardReplay() { return std::make_unique<StandardReplay>(); }
