// In process, key by key: the arbitrary-precision calculator's model computing a key's value and
// its display text, against libpari evaluating the same gp expression and writing the value with
// as many digits, run after run in turn. The rows are those of key_rows.tsv; keys_table.py prints
// them beside the whole-process times.
//   bench_precise_vs_gp --precision 1000d|9999d|99999b [--runs N] [--only REGEX]
// prints one line per row: name, NUMARIX's median milliseconds, libpari's, tab-separated.
//   bench_precise_vs_gp --texts [--runs N]
// does the same for long texts: integers and floats of 10^5 to 10^6 digits written and read.
#include <pari/pari.h>
#undef pi  // (libpari's macros reach no further than this file)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ap_model.h"
#include "big_number.h"
#include "bignum_detail.h"
#include "platform.h"
#include "replay.h"

namespace {

struct Row {
    std::string name;
    std::vector<std::string> before;
    std::string key;
    std::string gp;
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::vector<Row> ReadRows(const std::string& only) {
    std::ifstream in(NUMARIX_KEY_ROWS);
    std::vector<Row> rows;
    const std::regex pattern(only.empty() ? ".*" : only);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> columns;
        std::istringstream fields(line);
        for (std::string column; std::getline(fields, column, '\t');) columns.push_back(column);
        if (columns.size() != 4) continue;
        if (!std::regex_search(columns[0], pattern)) continue;
        rows.push_back({columns[0], Words(columns[1]), columns[2], columns[3]});
    }
    return rows;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The calculator: a fresh model keyed up to the timed token, which is timed with the report that
// carries the display text.
double TimeNumarix(const std::vector<std::string>& precision, const Row& row) {
    ApModel model;
    std::vector<std::string> tokens = precision;
    tokens.insert(tokens.end(), row.before.begin(), row.before.end());
    const ReplayOutcome keyed = RunReplay(model, tokens);
    if (keyed.status != 0) {
        std::fprintf(stderr, "%s: %s\n", row.name.c_str(), keyed.message.c_str());
        std::exit(2);
    }
    std::string why;
    const auto event = ReplayEvent(model, row.key, &why);
    if (!event) {
        std::fprintf(stderr, "%s: %s\n", row.name.c_str(), why.c_str());
        std::exit(2);
    }
    const auto start = std::chrono::steady_clock::now();
    model.Run(*event);
    const CalcReport report = model.Report();
    const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
    if (report.TextsOf("display").empty()) std::exit(3);
    return ms;
}

// libpari: the expression evaluated at the precision set before, the value written with `digits`
// significant digits.
double TimePari(const Row& row, long digits) {
    const pari_sp top = avma;
    const auto start = std::chrono::steady_clock::now();
    GEN x = gp_read_str(row.gp.c_str());
    GP_DATA->fmt->sigd = digits;
    char* text = GENtostr_raw(x);
    const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
    if (!text || !*text) std::exit(3);
    set_avma(top);
    return ms;
}

template <class Ours, class Theirs>
void TextRow(const std::string& name, int runs, Ours ours, Theirs theirs) {
    std::vector<double> a, b;
    for (int run = 0; run < runs; ++run) {
        auto start = std::chrono::steady_clock::now();
        ours();
        a.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        const pari_sp top = avma;
        start = std::chrono::steady_clock::now();
        theirs();
        b.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        set_avma(top);
    }
    std::printf("%s\t%.4f\t%.4f\n", name.c_str(), Median(a), Median(b));
    std::fflush(stdout);
}

// Writing and reading long texts: an integer of `digits` digits (a power of 3) and a float with
// as many significant digits (a seventh of it), each side with its own conversions.
void LongTexts(int runs) {
    for (long digits : {100000L, 300000L, 1000000L}) {
        const long exponent = static_cast<long>(static_cast<double>(digits) / std::log10(3.0));
        const NTL::ZZ n = NTL::power(NTL::ZZ(3), exponent);
        const std::string integerText = IntegerText(n);
        GEN pn = gclone(powuu(3, static_cast<ulong>(exponent)));
        const std::string label = std::to_string(digits) + " digits";
        TextRow(
            "write integer " + label, runs, [&] { (void)IntegerText(n); },
            [&] { (void)GENtostr_raw(pn); });
        TextRow(
            "read integer " + label, runs,
            [&] { (void)bignum_detail::DecimalToInteger(integerText); },
            [&] { (void)strtoi(integerText.c_str()); });
        const long bits = static_cast<long>(static_cast<double>(digits) * 3.3219280948873623) + 64;
        ApplyPrecision(static_cast<int>(bits), static_cast<int>(digits));
        const NTL::RR x = NTL::conv<NTL::RR>(n) / 7;
        const std::string floatText = FloatText(x);
        const long prec = nbits2prec(bits);
        GEN px = gclone(divrs(itor(pn, prec), 7));
        TextRow(
            "write float " + label, runs, [&] { (void)FloatText(x); },
            [&] {
                GP_DATA->fmt->sigd = digits;
                (void)GENtostr_raw(px);
            });
        TextRow(
            "read float " + label, runs, [&] { (void)TextToFloat(floatText); },
            [&] { (void)strtor(floatText.c_str(), prec); });
        gunclone(px);
        gunclone(pn);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string precision = "1000d", only;
    int runs = 5;
    bool texts = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--texts") texts = true;
    for (int i = 1 + texts; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--precision") precision = argv[i + 1];
        if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--only") only = argv[i + 1];
    }
    std::vector<std::string> tokens;
    const char* compute = nullptr;
    long digits = 0;
    if (precision == "1000d") {
        tokens = {"digits:1000"};
        compute = "default(realprecision, 1000)";
        digits = 1000;
    } else if (precision == "9999d") {
        tokens = {"digits:9999"};
        compute = "default(realprecision, 9999)";
        digits = 9999;
    } else if (precision == "99999b") {
        tokens = {"digits:9999", "bits:99999"};
        compute = "default(realbitprecision, 99999)";
        digits = 9999;
    } else {
        std::fprintf(stderr, "unknown precision %s\n", precision.c_str());
        return 2;
    }
    // As the calculator's program does at start.
    KeepMemoryForBigNumbers();
    pari_init(1L << 30, 1L << 20);
    if (texts) {
        LongTexts(runs);
        pari_close();
        return 0;
    }
    for (const Row& row : ReadRows(only)) {
        std::vector<double> ours, theirs;
        for (int run = 0; run < runs; ++run) {
            ours.push_back(TimeNumarix(tokens, row));
            (void)gp_read_str(compute);
            theirs.push_back(TimePari(row, digits));
        }
        std::printf("%s\t%.4f\t%.4f\n", row.name.c_str(), Median(ours), Median(theirs));
        std::fflush(stdout);
    }
    pari_close();
    return 0;
}
