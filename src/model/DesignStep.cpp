#include "DesignStep.h"

#include <algorithm>
#include <cstring>

std::string StepLabelOf(std::string caption) {
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    for (const char *end : {"...", ":"}) {
        const std::size_t length = std::strlen(end);
        if (caption.size() >= length && caption.compare(caption.size() - length, length, end) == 0)
            caption.erase(caption.size() - length);
    }
    return caption;
}
