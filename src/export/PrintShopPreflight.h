#pragma once
// What a PDF must not hold before it goes to the print shop as PDF/X-4 with an
// sRGB output intent: fonts that are not embedded and device CMYK colours
// (PDF/X rules), transparency (allowed by PDF/X-4, but the drawing code keeps
// to opaque drawing so that every print shop's raster processor shows the page
// as the preview did: pictures with alpha are put onto white first), and
// photo stand-ins that never got their JPEG.
#include <string>
#include <vector>

class QPDF;

// One German sentence per problem, naming the page ("Seite 2: …"); empty when
// there is none.
std::vector<std::string> PrintShopProblems(QPDF &pdf);
