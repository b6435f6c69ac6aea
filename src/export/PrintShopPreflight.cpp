#include "PrintShopPreflight.h"

#include "JpegPassThrough.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <set>

namespace {
// The entries of a dictionary kept under key; none when there is no such
// dictionary (asking qpdf for the items of something else is a warning).
QPDFObjectHandle::QPDFDictItems Entries(QPDFObjectHandle dict, const char *key) {
    QPDFObjectHandle entries = dict.getKey(key);
    return (entries.isDictionary() ? entries : QPDFObjectHandle::newDictionary()).ditems();
}

bool Embedded(QPDFObjectHandle font) {
    if (font.getKey("/Subtype").isNameAndEquals("/Type3"))
        return true; // its glyphs are drawings in the file
    QPDFObjectHandle described = font;
    if (font.getKey("/Subtype").isNameAndEquals("/Type0")) {
        QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
        if (!descendants.isArray() || descendants.getArrayNItems() < 1)
            return false;
        described = descendants.getArrayItem(0);
        if (!described.isDictionary())
            return false;
    }
    QPDFObjectHandle descriptor = described.getKey("/FontDescriptor");
    return descriptor.isDictionary() &&
           (descriptor.hasKey("/FontFile") || descriptor.hasKey("/FontFile2") ||
            descriptor.hasKey("/FontFile3"));
}

bool IsTransparencyGroup(QPDFObjectHandle owner) {
    QPDFObjectHandle group = owner.getKey("/Group");
    return group.isDictionary() && group.getKey("/S").isNameAndEquals("/Transparency");
}

// A colour space names DeviceCMYK itself or as the base of a pattern or an
// indexed space.
bool MentionsDeviceCmyk(QPDFObjectHandle space) {
    if (space.isArray())
        for (QPDFObjectHandle item : space.aitems())
            if (item.isNameAndEquals("/DeviceCMYK"))
                return true;
    return space.isNameAndEquals("/DeviceCMYK");
}

bool Translucent(QPDFObjectHandle state) {
    for (const char *key : {"/ca", "/CA"}) {
        QPDFObjectHandle alpha = state.getKey(key);
        if (alpha.isNumber() && alpha.getNumericValue() < 1)
            return true;
    }
    QPDFObjectHandle mask = state.getKey("/SMask");
    QPDFObjectHandle blend = state.getKey("/BM");
    return (state.hasKey("/SMask") && !mask.isNameAndEquals("/None")) ||
           (state.hasKey("/BM") && !blend.isNameAndEquals("/Normal") &&
            !blend.isNameAndEquals("/Compatible"));
}

class TPreflight {
public:
    std::vector<std::string> Problems;

    void Page(int number, QPDFPageObjectHelper page) {
        FPage = number;
        if (IsTransparencyGroup(page.getObjectHandle()))
            Add("Die Seite ist eine Transparenzgruppe");
        Resources(page.getAttribute("/Resources", false));
    }

private:
    void Add(const std::string &problem) {
        const std::string line = "Seite " + std::to_string(FPage) + ": " + problem + ".";
        if (std::find(Problems.begin(), Problems.end(), line) == Problems.end())
            Problems.push_back(line);
    }

    // Shared resources are looked at once, and a form that draws itself ends.
    bool FirstVisit(QPDFObjectHandle object) {
        return !object.isIndirect() || FSeen.insert(object.getObjGen()).second;
    }

    void Resources(QPDFObjectHandle resources) {
        if (!resources.isDictionary() || !FirstVisit(resources))
            return;
        for (auto [name, font] : Entries(resources, "/Font"))
            if (font.isDictionary() && !Embedded(font))
                Add("Die Schrift " + font.getKey("/BaseFont").unparse() + " ist nicht eingebettet");
        for (auto [name, state] : Entries(resources, "/ExtGState"))
            if (state.isDictionary() && Translucent(state))
                Add("Eine Zeichnung ist durchscheinend (Deckkraft, Maske oder Füllmethode)");
        for (auto [name, space] : Entries(resources, "/ColorSpace"))
            if (MentionsDeviceCmyk(space))
                Add("CMYK-Farben passen nicht zur sRGB-Ausgabebedingung");
        for (auto [name, pattern] : Entries(resources, "/Pattern"))
            if (pattern.isStream() && FirstVisit(pattern))
                Resources(pattern.getDict().getKey("/Resources"));
        for (auto [name, object] : Entries(resources, "/XObject"))
            if (object.isStream() && FirstVisit(object))
                XObject(object);
    }

    void XObject(QPDFObjectHandle object) {
        QPDFObjectHandle dict = object.getDict();
        if (dict.getKey("/Subtype").isNameAndEquals("/Form")) {
            if (IsTransparencyGroup(dict))
                Add("Eine Transparenzgruppe ist gezeichnet");
            Resources(dict.getKey("/Resources"));
            return;
        }
        if (dict.hasKey("/SMask"))
            Add("Ein Bild hat einen Alphakanal; es gehört vor dem Zeichnen auf Weiß gesetzt");
        if (MentionsDeviceCmyk(dict.getKey("/ColorSpace")))
            Add("CMYK-Farben passen nicht zur sRGB-Ausgabebedingung");
        if (JpegPlaceholderIdIn(object))
            Add("Ein Foto ist nur als Platzhalter da, sein JPEG fehlt");
    }

    int FPage = 0;
    std::set<QPDFObjGen> FSeen;
};
} // namespace

std::vector<std::string> PrintShopProblems(QPDF &pdf) {
    TPreflight preflight;
    int number = 0;
    for (QPDFPageObjectHelper page : QPDFPageDocumentHelper(pdf).getAllPages())
        preflight.Page(++number, page);
    return preflight.Problems;
}
