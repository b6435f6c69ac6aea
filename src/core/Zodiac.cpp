#include "Zodiac.h"

const int ZodiacStartDays[12] = {21, 20, 21, 21, 22, 22, 23, 24, 24, 24, 23, 22};

std::vector<std::string> DefaultZodiacNames() {
    return {"Wassermann", "Fische",   "Widder", "Stier",    "Zwillinge", "Krebs",
            "Löwe",       "Jungfrau", "Waage",  "Skorpion", "Schütze",   "Steinbock"};
}
