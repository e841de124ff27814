// Drives an ApModel with replay-style tokens separated by blanks: captions ("7", "+", "sinˉ¹"),
// "#ID" for buttons and menu commands, "key:CODE", "type:TEXT", "bits:TEXT", "digits:TEXT".
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ap_keys.h"
#include "ap_model.h"

inline int CaptionId(const std::string& token) {
    for (const ApButton& button : AP_BUTTONS)
        if (TrimmedCaption(button.key.caption) == wxString::FromUTF8(token)) return button.key.id;
    return 0;
}

inline void Drive(ApModel& model, const std::string& tokens) {
    std::istringstream in(tokens);
    std::string token;
    while (in >> token) {
        const wxString text = wxString::FromUTF8(token);
        if (token[0] == '#') {
            ASSERT_TRUE(model.Run(ApEvent::Press(std::stoi(token.substr(1))))) << token;
        } else if (text.StartsWith("key:")) {
            model.Run(ApEvent::Key(std::stoi(token.substr(4))));
        } else if (text.StartsWith("type:")) {
            model.TypeDisplay(text.Mid(5));
        } else if (text.StartsWith("bits:")) {
            model.TypeBits(text.Mid(5));
        } else if (text.StartsWith("digits:")) {
            model.TypeDigits(text.Mid(7));
            model.DigitsKeyReleased();
        } else {
            const int id = CaptionId(token);
            ASSERT_NE(id, 0) << "no key " << token;
            model.Run(ApEvent::Press(id));
        }
    }
}
