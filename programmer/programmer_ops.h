// The operations behind the programmer calculator's operator keys, with the words that stand for
// them in the expression line.
#pragma once

#include "base_value.h"

enum class BinaryOp {
    ShiftLeft,
    ShiftRight,
    BitOr,
    BitAnd,
    BitXor,
    BitNor,
    BitNand,
    BitXnor,
    Modulo,
    Divide,
    Multiply,
    Subtract,
    Add,
};

enum class UnaryOp { BitNot, RotateLeft, RotateRight };

const char* Word(BinaryOp op);
const char* Word(UnaryOp op);
BaseValue Apply(BinaryOp op, const BaseValue& a, const BaseValue& b);
BaseValue Apply(UnaryOp op, const BaseValue& a);
