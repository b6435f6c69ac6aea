#pragma once
// Messages the file commands hand back to the window, which shows them in
// order. The rooms below the widgets show no boxes themselves.
#include <string>

enum class TMessageKind { Error, Warning, Information };

struct TFileMessage {
    TMessageKind Kind = TMessageKind::Error;
    std::string Text;
    std::string Caption;

    bool operator==(const TFileMessage &o) const {
        return Kind == o.Kind && Text == o.Text && Caption == o.Caption;
    }
};

// The message with its first "%s" replaced by value: plain substitution, so a
// "%" in a path or name stays as it is.
std::string FillMessage(const std::string &message, const std::string &value);
