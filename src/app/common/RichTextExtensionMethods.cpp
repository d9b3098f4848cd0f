/*
 * Wraps text in an opening and a closing tag, inserting both arguments unchanged.
 */
#include "app/common/RichTextExtensionMethods.h"

namespace RichTextExtensionMethods {

std::string WithTag(const std::string& text, const std::string& tag) {
  return "<" + tag + ">" + text + "</" + tag + ">";
}

}  // namespace RichTextExtensionMethods
