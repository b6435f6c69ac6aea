#include "FileMessages.h"

std::string FillMessage(const std::string &message, const std::string &value) {
    const std::string::size_type at = message.find("%s");
    if (at == std::string::npos)
        return message;
    return message.substr(0, at) + value + message.substr(at + 2);
}
