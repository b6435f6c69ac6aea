#include "PictureAreaRules.h"

#include "SheetView.h"

#include <algorithm>

TPictureHeightLimits PictureHeightLimits(const TLorvaneModel &model) {
    const std::int32_t room = PictureAreaRoom(model.Design.Settings, model.Page());
    return {MinPictureHeight, std::max(room, MinPictureHeight)};
}

std::int32_t PictureHeightRule(TLorvaneModel &model, std::int32_t height) {
    const TPictureHeightLimits limits = PictureHeightLimits(model);
    const std::int32_t stored = std::clamp(height, limits.Min, limits.Max);
    if (model.Design.Pictures.Height != stored) {
        model.Design.Pictures.Height = stored;
        model.RepaintPreview();
    }
    return stored;
}

void PicturePlaceRule(TLorvaneModel &model, TPicturePlace place) {
    if (model.Design.Pictures.Place == place)
        return;
    model.Design.Pictures.Place = place;
    model.RepaintPreview();
}
