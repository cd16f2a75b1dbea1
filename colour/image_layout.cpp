#include "colour/image_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace colour {
namespace {

constexpr std::size_t kHeader = 4, kTrailer = 2;

std::size_t plane_bytes(int width) { return static_cast<std::size_t>((width + 7) / 8); }
std::size_t row_bytes(int width) { return 4 * plane_bytes(width); }

// Images are taken and put back at every move of an object, so rows go eight
// pixels at a time: one 64-bit word holds eight indices, leftmost pixel in
// the lowest byte.
constexpr uint64_t kLowBits = 0x0101010101010101;

// A plane byte spread out: bit 7 - j of the byte becomes bit 0 of byte j.
constexpr std::array<uint64_t, 256> kSpread = [] {
  std::array<uint64_t, 256> table{};
  for (unsigned b = 0; b < 256; ++b)
    for (unsigned j = 0; j < 8; ++j)
      if (b & (0x80u >> j)) table[b] |= uint64_t{1} << (8 * j);
  return table;
}();

// Bit `plane` of eight indices gathered into a plane byte, leftmost pixel in
// the high bit: the multiply takes bit 0 of byte j to bit 63 - j; every other
// product lands above bit 63 or below bit 56, each on a bit of its own.
uint8_t gather_plane(uint64_t eight, int plane) {
  return static_cast<uint8_t>((((eight >> plane) & kLowBits) * 0x8040201008040201) >> 56);
}

uint64_t load_eight(const uint8_t* p, std::size_t count) {
  if (std::endian::native == std::endian::little && count == 8) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
  }
  uint64_t v = 0;
  for (std::size_t j = 0; j < count; ++j) v |= uint64_t{p[j]} << (8 * j);
  return v;
}

void store_eight(uint8_t* p, uint64_t v) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &v, 8);
  } else {
    for (std::size_t j = 0; j < 8; ++j) p[j] = static_cast<uint8_t>(v >> (8 * j));
  }
}

}  // namespace

std::size_t image_size(int width, int height) { return image_size_without_trailer(width, height) + kTrailer; }

std::size_t image_size_without_trailer(int width, int height) {
  return kHeader + row_bytes(width) * static_cast<std::size_t>(height);
}

void start_image(int width, int height, Image& image) {
  image.assign(image_size(width, height), 0);
  image[0] = static_cast<uint8_t>((width - 1) & 0xFF);
  image[1] = static_cast<uint8_t>(((width - 1) >> 8) & 0xFF);
  image[2] = static_cast<uint8_t>((height - 1) & 0xFF);
  image[3] = static_cast<uint8_t>(((height - 1) >> 8) & 0xFF);
}

void encode_row(Image& image, int width, int y, const uint8_t* indices) {
  const std::size_t planes = plane_bytes(width);
  uint8_t* row = image.data() + kHeader + row_bytes(width) * static_cast<std::size_t>(y);
  for (std::size_t byte = 0; byte < planes; ++byte) {
    const std::size_t first = byte * 8, count = std::min<std::size_t>(8, static_cast<std::size_t>(width) - first);
    const uint64_t word = load_eight(indices + first, count);
    for (int plane = 0; plane < 4; ++plane)
      row[planes * static_cast<std::size_t>(plane) + byte] = gather_plane(word, plane);
  }
}

void decode_row(std::span<const uint8_t> image, int width, int y, uint8_t* indices) {
  const std::size_t planes = plane_bytes(width);
  const uint8_t* row = image.data() + kHeader + row_bytes(width) * static_cast<std::size_t>(y);
  for (std::size_t byte = 0; byte < planes; ++byte) {
    uint64_t word = 0;
    for (int plane = 0; plane < 4; ++plane)
      word |= kSpread[row[planes * static_cast<std::size_t>(plane) + byte]] << plane;
    store_eight(indices + byte * 8, word);
  }
}

Image encode_image(int width, int height, std::span<const uint8_t> indices) {
  Image out;
  start_image(width, height, out);
  for (int y = 0; y < height; ++y) encode_row(out, width, y, indices.data() + static_cast<std::size_t>(y) * width);
  return out;
}

std::optional<ImageExtent> image_extent(std::span<const uint8_t> bytes) {
  if (bytes.size() < kHeader) return std::nullopt;
  const ImageExtent extent{(bytes[0] | bytes[1] << 8) + 1, (bytes[2] | bytes[3] << 8) + 1};
  if (bytes.size() < image_size_without_trailer(extent.width, extent.height)) return std::nullopt;
  return extent;
}

std::optional<DecodedImage> decode_image(std::span<const uint8_t> bytes) {
  const auto extent = image_extent(bytes);
  if (!extent) return std::nullopt;
  DecodedImage img{extent->width, extent->height, {}};
  const std::size_t padded = plane_bytes(img.width) * 8;
  std::vector<uint8_t> row(padded);
  img.indices.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height));
  for (int y = 0; y < img.height; ++y) {
    decode_row(bytes, img.width, y, row.data());
    std::copy_n(row.begin(), img.width, img.indices.begin() + static_cast<std::ptrdiff_t>(y) * img.width);
  }
  return img;
}

}  // namespace colour
