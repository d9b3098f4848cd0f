#pragma once

namespace platform::backend {

// Whether the code point is of the Unicode control (Cc) or format (Cf) category: characters that
// show nothing or change how the text around them shows (U+202E, U+200B, U+FEFF, ...).
bool IsControlOrFormat(char32_t c);
// Whether the code point has the Unicode White_Space property (U+0020, U+00A0, U+3000, ...).
bool IsWhiteSpace(char32_t c);

}  // namespace platform::backend
