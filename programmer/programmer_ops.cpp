/*
 * Two tables, indexed by the enumerator's value, pair each operator with its expression-line word
 * and the BaseValue function that computes it, so Word and Apply are single lookups.
 */
#include "programmer_ops.h"

namespace {

// One row: the word the expression line shows for the operator, and the function that gives its
// result.
struct BinaryRow {
    const char* word;
    BaseValue (*apply)(const BaseValue&, const BaseValue&);
};

// In the order of BinaryOp.
const BinaryRow BINARY[] = {
    {"lsh", ShiftLeft}, {"rsh", ShiftRight}, {"OR", BitOr},     {"AND", BitAnd}, {"XOR", BitXor},
    {"NOR", BitNor},    {"NAND", BitNand},   {"XNOR", BitXnor}, {"mod", Modulo}, {"/", Divide},
    {"*", Multiply},    {"-", Subtract},     {"+", Add},
};

struct UnaryRow {
    const char* word;
    BaseValue (*apply)(const BaseValue&);
};

// In the order of UnaryOp.
const UnaryRow UNARY[] = {{"NOT", BitNot}, {"rol", RotateLeft}, {"ror", RotateRight}};

}  // namespace

const char* Word(BinaryOp op) { return BINARY[static_cast<int>(op)].word; }

const char* Word(UnaryOp op) { return UNARY[static_cast<int>(op)].word; }

// The index is the enumerator's value: BinaryOp::Add is 12 and reads the last row, {"+", Add}, so
// both enums must keep their tables' order.
BaseValue Apply(BinaryOp op, const BaseValue& a, const BaseValue& b) {
    return BINARY[static_cast<int>(op)].apply(a, b);
}

BaseValue Apply(UnaryOp op, const BaseValue& a) { return UNARY[static_cast<int>(op)].apply(a); }
