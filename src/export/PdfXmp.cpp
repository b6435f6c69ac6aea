#include "PdfXmp.h"

namespace {
std::string XmlText(const std::string &text) {
    std::string escaped;
    for (const char c : text)
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    return escaped;
}

std::string Element(const std::string &name, const std::string &text) {
    return "   <" + name + ">" + XmlText(text) + "</" + name + ">\n";
}
} // namespace

std::string PrintShopXmp(const TPdfInfo &info, const std::string &documentId,
                         const std::string &instanceId) {
    const std::string date = XmpDateOf(info.Made, info.UtcOffsetSeconds);
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "  <rdf:Description rdf:about=\"\"\n"
           "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
           "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
           "    xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\"\n"
           "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\"\n"
           "    xmlns:pdfxid=\"http://www.npes.org/pdfx/ns/id/\">\n" +
           Element("dc:format", "application/pdf") +
           "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + XmlText(info.Title) +
           "</rdf:li></rdf:Alt></dc:title>\n" + Element("xmp:CreateDate", date) +
           Element("xmp:ModifyDate", date) + Element("xmp:MetadataDate", date) +
           Element("xmp:CreatorTool", info.Creator) + Element("xmpMM:DocumentID", documentId) +
           Element("xmpMM:InstanceID", instanceId) + Element("xmpMM:VersionID", "1") +
           Element("xmpMM:RenditionClass", "default") + Element("pdf:Producer", info.Producer) +
           Element("pdf:Trapped", "False") + Element("pdfxid:GTS_PDFXVersion", "PDF/X-4") +
           "  </rdf:Description>\n"
           " </rdf:RDF>\n"
           "</x:xmpmeta>\n"
           "<?xpacket end=\"w\"?>";
}
