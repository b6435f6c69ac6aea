#include "HeifPicture.h"
#include "SrgbConversion.h"

#include <QColorSpace>
#include <QFile>
#include <QPointF>
#include <QtEndian>

#include <libheif/heif.h>

#include <memory>
#include <mutex>
#include <utility>

namespace {
template <auto Free> struct THeifFree {
    template <typename T> void operator()(T *object) const { Free(object); }
};
using TContext = std::unique_ptr<heif_context, THeifFree<heif_context_free>>;
using THandle = std::unique_ptr<heif_image_handle, THeifFree<heif_image_handle_release>>;
using TImage = std::unique_ptr<heif_image, THeifFree<heif_image_release>>;
using TOptions = std::unique_ptr<heif_decoding_options, THeifFree<heif_decoding_options_free>>;
using TNclx = std::unique_ptr<heif_color_profile_nclx, THeifFree<heif_nclx_color_profile_free>>;

// Loads the decoder plugins once, before the first of any threads reads.
void InitLibheif() {
    static std::once_flag once;
    std::call_once(once, [] { heif_init(nullptr); });
}

THandle PrimaryPicture(const QString &path, TContext &context) {
    InitLibheif();
    context.reset(heif_context_alloc());
    if (!context)
        return {};
    const QByteArray name = QFile::encodeName(path);
    if (heif_context_read_from_file(context.get(), name.constData(), nullptr).code != heif_error_Ok)
        return {};
    heif_image_handle *handle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok)
        return {};
    return THandle(handle);
}

// The EXIF item starts with the offset of the TIFF header behind it.
QByteArray ExifOf(const heif_image_handle *handle) {
    heif_item_id id = 0;
    if (heif_image_handle_get_list_of_metadata_block_IDs(handle, "Exif", &id, 1) < 1)
        return {};
    QByteArray item(static_cast<qsizetype>(heif_image_handle_get_metadata_size(handle, id)), '\0');
    if (item.size() < 4 || heif_image_handle_get_metadata(handle, id, item.data()).code)
        return {};
    const qsizetype tiff = 4 + qFromBigEndian<quint32>(item.constData());
    return tiff < item.size() ? item.mid(tiff) : QByteArray();
}

// Colour described by code points (as Android phones write it): BT.709
// primaries are sRGB's; other primaries get a profile built from them.
QByteArray NclxProfile(const heif_image_handle *handle) {
    heif_color_profile_nclx *raw = nullptr;
    if (heif_image_handle_get_nclx_color_profile(handle, &raw).code != heif_error_Ok)
        return {};
    const TNclx nclx(raw);
    if (nclx->color_primaries == heif_color_primaries_ITU_R_BT_709_5 ||
        nclx->color_primaries == heif_color_primaries_unspecified)
        return {};
    auto transfer = QColorSpace::TransferFunction::SRgb;
    float gamma = 0;
    if (nclx->transfer_characteristics == heif_transfer_characteristic_linear)
        transfer = QColorSpace::TransferFunction::Linear;
    else if (nclx->transfer_characteristics == heif_transfer_characteristic_ITU_R_BT_470_6_System_M)
        transfer = QColorSpace::TransferFunction::Gamma, gamma = 2.2f;
    const QColorSpace space(QPointF(nclx->color_primary_white_x, nclx->color_primary_white_y),
                            QPointF(nclx->color_primary_red_x, nclx->color_primary_red_y),
                            QPointF(nclx->color_primary_green_x, nclx->color_primary_green_y),
                            QPointF(nclx->color_primary_blue_x, nclx->color_primary_blue_y),
                            transfer, gamma);
    return space.isValid() ? space.iccProfile() : QByteArray();
}

QByteArray ProfileOf(const heif_image_handle *handle) {
    switch (heif_image_handle_get_color_profile_type(handle)) {
    case heif_color_profile_type_prof:
    case heif_color_profile_type_rICC: {
        QByteArray icc(static_cast<qsizetype>(heif_image_handle_get_raw_color_profile_size(handle)),
                       '\0');
        return heif_image_handle_get_raw_color_profile(handle, icc.data()).code ? QByteArray()
                                                                                : icc;
    }
    case heif_color_profile_type_nclx:
        return NclxProfile(handle);
    default:
        return {};
    }
}

QImage PixelsOf(heif_image_handle *handle, bool alpha) {
    const TOptions options(heif_decoding_options_alloc());
    options->convert_hdr_to_8bit = 1;
    heif_image *raw = nullptr;
    if (heif_decode_image(handle, &raw, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                          options.get())
            .code != heif_error_Ok)
        return {};
    const TImage image(raw);
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(raw, heif_channel_interleaved, &stride);
    if (!plane)
        return {};
    const QImage view(plane, heif_image_get_width(raw, heif_channel_interleaved),
                      heif_image_get_height(raw, heif_channel_interleaved), stride,
                      alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // A copy in Qt's own 32-bit layout, before libheif's buffer goes.
    return view.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}
} // namespace

bool LooksLikeHeif(const QByteArray &head) {
    if (head.size() < 12)
        return false;
    const auto result = heif_check_filetype(reinterpret_cast<const uint8_t *>(head.constData()),
                                            static_cast<int>(head.size()));
    return result == heif_filetype_yes_supported;
}

bool ReadHeifFacts(const QString &path, THeifFacts &facts) {
    TContext context;
    const THandle handle = PrimaryPicture(path, context);
    if (!handle)
        return false;
    facts.Size = QSize(heif_image_handle_get_width(handle.get()),
                       heif_image_handle_get_height(handle.get()));
    facts.HasAlpha = heif_image_handle_has_alpha_channel(handle.get());
    facts.Exif = ExifOf(handle.get());
    return true;
}

QImage DecodeHeif(const QString &path) {
    TContext context;
    const THandle handle = PrimaryPicture(path, context);
    if (!handle)
        return {};
    QImage pixels = PixelsOf(handle.get(), heif_image_handle_has_alpha_channel(handle.get()));
    if (pixels.isNull())
        return {};
    return ToSrgb(std::move(pixels), ProfileOf(handle.get()));
}
