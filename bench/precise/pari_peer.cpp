/*
 * Builds libpari counterparts of benchmark rows as closures. Prepare computes each argument once
 * and clones it off PARI's stack with gclone, so it outlives the call; each closure saves avma,
 * computes, and restores avma, so repeated calls leave the stack where it was. Init must run
 * before Prepare. Row names are either table names or "kind/argument" pairs.
 */
#include "pari_peer.h"

#include <pari/pari.h>

#include <cstdlib>

namespace pari_peer {

void Init() {
    // Later calls return at once, so libpari is started only once.
    static bool started = false;
    if (started) return;
    // A 2^28-byte PARI stack and a prime limit of 2^20.
    pari_init(1L << 28, 1L << 20);
    started = true;
}

// The decimal text of x with `digits` significant digits, as gp prints it.
void Print(GEN x, long digits) {
    // sigd is libpari's global output format, set on each call so the text has `digits`
    // significant digits.
    GP_DATA->fmt->sigd = digits;
    (void)GENtostr_raw(x);  // on PARI's stack, released with it
}

std::function<void()> Prepare(const std::string& row, long bits, long digits) {
    // nbits2prec converts the bit count into libpari's precision argument.
    const long prec = nbits2prec(bits);
    auto unary = [prec](const char* arg, GEN (*f)(GEN, long)) -> std::function<void()> {
        GEN x = gclone(strtor(arg, prec));
        return [x, prec, f] {
            pari_sp av = avma;
            f(x, prec);
            set_avma(av);
        };
    };
    if (row == "atan") return unary("0.3", gatan);
    if (row == "ln") return unary("1.7", glog);
    if (row == "sinh") return unary("1.7", gsinh);
    if (row == "sin") return unary("1.7", gsin);
    if (row == "cos") return unary("1.7", gcos);
    if (row == "tan") return unary("1.7", gtan);
    if (row == "pow") {
        GEN x = gclone(strtor("1.7", prec));
        GEN y = gclone(strtor("2.3", prec));
        return [x, y, prec] {
            pari_sp av = avma;
            gpow(x, y, prec);
            set_avma(av);
        };
    }
    if (row == "output") {
        GEN x = gclone(divrs(real_1(prec), 7));
        return [x, digits] {
            pari_sp av = avma;
            Print(x, digits);
            set_avma(av);
        };
    }
    if (row == "factorial") {
        // computed and printed, as the calculator's key does
        return [prec, digits] {
            pari_sp av = avma;
            // mpfactr gives 10001! as a real at prec, which is then written, so the time covers
            // both steps.
            Print(mpfactr(10001, prec), digits);
            set_avma(av);
        };
    }
    if (row == "nextprime") {
        GEN n = gclone(powuu(10, 999));
        return [n] {
            pari_sp av = avma;
            nextprime(n);
            set_avma(av);
        };
    }
    // Rows of bench_parallel.cpp: "what/argument".
    const size_t slash = row.find('/');
    // "nextprime/2000" gives kind "nextprime" and argument 2000; a name without a slash gives the
    // whole name and argument 0.
    const std::string kind = row.substr(0, slash);
    const long argument = slash == std::string::npos ? 0 : std::atol(row.c_str() + slash + 1);
    if (kind == "nextprime" || kind == "prevprime") {
        // gp's nextprime(10^k + 1) and precprime(10^k - 1): the prime after and before 10^k
        GEN n = gclone(powuu(10, static_cast<unsigned long>(argument)));
        const bool next = kind == "nextprime";
        return [n, next] {
            pari_sp av = avma;
            if (next)
                nextprime(addsi(1, n));
            else
                precprime(subis(n, 1));
            set_avma(av);
        };
    }
    if (kind == "randomprime") {
        // The range is [2^(k-1), 2^k - 1], numbers of exactly k bits; for k = 1000 that is 2^999
        // to 2^1000 - 1.
        GEN range = gclone(mkvec2(int2n(argument - 1), subis(int2n(argument), 1)));
        return [range] {
            pari_sp av = avma;
            randomprime(range);
            set_avma(av);
        };
    }
    if (kind == "factorial") {
        // factorial(10^6) at the real precision, printed: the key's work
        return [argument, prec, digits] {
            pari_sp av = avma;
            Print(mpfactr(argument, prec), digits);
            set_avma(av);
        };
    }
    if (kind == "text") {
        // The factorial is computed once here; only its conversion to decimal text is timed.
        GEN n = gclone(mpfact(argument));
        return [n] {
            pari_sp av = avma;
            (void)GENtostr_raw(n);
            set_avma(av);
        };
    }
    // An empty function means no PARI benchmark is registered for this row.
    return {};
}

}  // namespace pari_peer
