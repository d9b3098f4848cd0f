/*
 * Answers picture downloads from files the host has registered under an address. A download is
 * checked in a fixed order (reachability, registered address, readable file, PNG header), and the
 * first failure supplies the error text. The file is read within the call; the returned operation
 * is given the frame count and the finished result.
 */
#include "platform/os/WebImages.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Time.h"
#include "platform/os/OsServices.h"

namespace platform::os {

namespace {

DeviceLocal<WebImages> current;

// PNG stores integers with the most significant byte first: 00 00 01 00 is 256. The caller must
// make sure that at + 3 lies inside the vector.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         std::uint32_t{bytes[at + 3]};
}

// Reads the size and colour type from the IHDR chunk that must follow the signature.
bool ReadPngHeader(WebImage& image) {
  static constexpr std::uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto& b = image.bytes;
  // 33 bytes are the 8-byte signature and the whole IHDR chunk: 4 for length, 4 for type, 13 of
  // data and 4 of CRC. The check also covers the fixed indexes below, which go up to 25.
  if (b.size() < 33 || !std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), b.begin())) return false;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
  std::uint32_t width = BigEndian(b, 16);
  std::uint32_t height = BigEndian(b, 20);
  // Compared while still unsigned, so a huge value is refused here instead of turning negative in
  // the cast to int. 16384 itself passes.
  if (width == 0 || height == 0 || width > 16384 || height > 16384) return false;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  // Byte 25 is the IHDR colour type: 6 is truecolour with alpha, 2 is truecolour without.
  image.format = b[25] == 6 ? "RGBA32" : b[25] == 2 ? "RGB24" : "PNG";
  return true;
}

}  // namespace

WebImages& WebImages::Current() {
  return *current;
}

void WebImages::Serve(std::string url, std::filesystem::path file) {
  // Serving an address again replaces its file. The file is not opened until Download, so a wrong
  // path shows up only there.
  served_[std::move(url)] = std::move(file);
}

AsyncOperation<WebImage> WebImages::Download(const std::string& url) {
  // Recorded ahead of the checks, so failed and repeated requests are listed too.
  requested_.push_back(url);
  const Time& time = CurrentTime();
  auto fail = [&](std::string error) { return AsyncOperation<WebImage>::Fail(time, frames_, std::move(error)); };
  if (OsServices::Current().InternetReachability() == NetworkReachability::NotReachable)
    return fail("Cannot connect to destination host");
  auto it = served_.find(url);
  if (it == served_.end()) return fail("HTTP/1.1 404 Not Found");
  std::ifstream in(it->second, std::ios::binary);
  if (!in) return fail("Cannot read " + it->second.string());
  WebImage image;
  image.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!ReadPngHeader(image))
    return fail("Failed to decode image: " + it->second.string() + " is not a PNG of a usable size");
  return AsyncOperation<WebImage>::Succeed(time, frames_, std::move(image));
}

}  // namespace platform::os
