#include "SrgbProfile.h"

#include <lcms2.h>

#include <stdexcept>

std::string SrgbIccProfile() {
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    if (!profile)
        throw std::runtime_error("Das sRGB-Farbprofil kann nicht erzeugt werden.");
    // Version 4 profiles need PDF 1.5 and newer readers; 2.1 is read everywhere.
    cmsSetProfileVersion(profile, 2.1);
    cmsUInt32Number size = 0;
    std::string bytes;
    if (cmsSaveProfileToMem(profile, nullptr, &size)) {
        bytes.resize(size);
        if (!cmsSaveProfileToMem(profile, bytes.data(), &size))
            bytes.clear();
    }
    cmsCloseProfile(profile);
    if (bytes.empty())
        throw std::runtime_error("Das sRGB-Farbprofil kann nicht geschrieben werden.");
    return bytes;
}
