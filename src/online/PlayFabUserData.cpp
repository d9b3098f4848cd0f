/*
 * Formats the record as several log lines, with null when there is no pairing.
 */
#include "online/PlayFabUserData.h"

std::string PlayFabUserData::ToString() const {
  return "shortId: '" + shortId + "'\nhasPlayedTutorial: " + (hasPlayedTutorial ? "True" : "False") +
         "\npairedWith:\n\t" + (pairedWith ? pairedWith->ToString() : std::string("null"));
}
