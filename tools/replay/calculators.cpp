/*
 * Builds the table of the five calculators numarix-replay can run, pairing each name with a
 * factory that default-constructs a fresh model.
 */
#include "calculators.h"

#include "ap_model.h"
#include "converter_model.h"
#include "programmer_model.h"
#include "scientific_model.h"
#include "standard_model.h"

namespace {

// Each instantiation is a plain function, so it fits the table's function-pointer field.
template <typename Model>
std::unique_ptr<CalcModel> Make() {
    return std::make_unique<Model>();
}

}  // namespace

const ReplayCalculator REPLAY_CALCULATORS[5] = {
    {"standard", Make<StandardModel>},
    {"scientific", Make<ScientificModel>},
    {"programmer", Make<ProgrammerModel>},
    {"converter", Make<ConvertorModel>},
    {"precise", Make<ApModel>},
};
