#include "colour/image_layout.h"

namespace colour {
namespace {

constexpr std::size_t kHeader = 4, kTrailer = 2;

std::size_t plane_bytes(int width) { return static_cast<std::size_t>((width + 7) / 8); }

}  // namespace

std::size_t image_size(int width, int height) {
  return kHeader + 4 * plane_bytes(width) * static_cast<std::size_t>(height) + kTrailer;
}

Image encode_image(int width, int height, std::span<const uint8_t> indices) {
  Image out(image_size(width, height), 0);
  const auto put_word = [&](std::size_t at, int v) {
    out[at] = static_cast<uint8_t>(v & 0xFF);
    out[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
  };
  put_word(0, width - 1);
  put_word(2, height - 1);
  const std::size_t row_bytes = 4 * plane_bytes(width);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = out.data() + kHeader + row_bytes * static_cast<std::size_t>(y);
    for (int x = 0; x < width; ++x) {
      const unsigned v = indices[static_cast<std::size_t>(y * width + x)];
      for (int plane = 0; plane < 4; ++plane)
        if ((v >> plane) & 1) row[plane_bytes(width) * plane + static_cast<std::size_t>(x / 8)] |= 0x80 >> (x % 8);
    }
  }
  return out;
}

std::optional<DecodedImage> decode_image(std::span<const uint8_t> bytes) {
  if (bytes.size() < kHeader) return std::nullopt;
  DecodedImage img;
  img.width = (bytes[0] | bytes[1] << 8) + 1;
  img.height = (bytes[2] | bytes[3] << 8) + 1;
  if (bytes.size() < image_size(img.width, img.height) - kTrailer) return std::nullopt;
  img.indices.assign(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height), 0);
  const std::size_t row_bytes = 4 * plane_bytes(img.width);
  for (int y = 0; y < img.height; ++y) {
    const uint8_t* row = bytes.data() + kHeader + row_bytes * static_cast<std::size_t>(y);
    for (int x = 0; x < img.width; ++x) {
      unsigned v = 0;
      for (int plane = 0; plane < 4; ++plane)
        if (row[plane_bytes(img.width) * plane + static_cast<std::size_t>(x / 8)] & (0x80 >> (x % 8))) v |= 1u << plane;
      img.indices[static_cast<std::size_t>(y * img.width + x)] = static_cast<uint8_t>(v);
    }
  }
  return img;
}

}  // namespace colour
