/*
 * Checks how deep links are read and built, using one shared configuration for the builder. A
 * table of URLs drives the parsing, where an invite counts only if ParseLink returns data and
 * TryGetInviteCode then accepts its code. Query parsing is checked alone, and the last test feeds
 * a built link back into the parser, so both directions must agree on the encoding.
 */
#include <gtest/gtest.h>

#include "online/DeepLinkBuilder.h"

namespace {

// The domain, fallback URL and iOS bundle id reappear in the expected links below, so change them
// together. The flag decides whether a built link ends in "&efr=1".
DeepLinkConfig Config(bool forcedRedirect = true) {
  DeepLinkConfig config;
  config._dynamicLinkDomain = "https://vantrel.page.link";
  config._fallbackUrl = "https://vantrel.game/join/";
  config._androidPackageName = "com.vantrel.game";
  config._iosBundleId = "com.vantrel.ios";
  config._iosAppStoreId = "6450000000";
  config._enableForcedRedirect = forcedRedirect;
  return config;
}

TEST(DeepLinkBuilderTest, InviteLinksAreReadAsTheyArriveFromEverySource) {
  const DeepLinkBuilder builder(Config());
  struct Case {
    const char* name;
    std::string url;
    bool invite;
    std::string code;
  };
  // The length counts after decoding and trimming: "%20ABC234%20" becomes six characters and
  // passes, while "ABC%20234" decodes to seven and is refused.
  const Case cases[] = {
      {"scheme, command and code", "vantrel://invite?code=ABC234", true, "ABC234"},
      {"scheme in capitals", "VANTREL://invite?code=ABC234", true, "ABC234"},
      {"command with a capital", "vantrel://Invite?code=ABC234", false, ""},
      {"no scheme", "invite?code=ABC234", true, "ABC234"},
      {"no query", "vantrel://invite", false, ""},
      {"no code parameter", "vantrel://invite?mate=ABC234", false, ""},
      {"element without =", "vantrel://invite?code", false, ""},
      {"name in another case", "vantrel://invite?CODE=ABC234", false, ""},
      {"dynamic link, plain inner link",
       "https://vantrel.page.link?link=https://vantrel.game/join/vantrel://invite?code=XYZ987&apn=com.vantrel.game",
       true, "XYZ987"},
      {"dynamic link, encoded inner link",
       "https://"
       "vantrel.page.link?link=https%3A%2F%2Fvantrel.game%2Fjoin%2Fvantrel%3A%2F%2Finvite%3Fcode%3DXYZ987&efr=1",
       true, "XYZ987"},
      {"blanks around the code", "vantrel://invite?code=%20ABC234%20", true, "ABC234"},
      {"non-ASCII letters dropped", "vantrel://invite?code=AB%C3%A9C234", true, "ABC234"},
      {"too long a code", "vantrel://invite?code=ABC2345", false, ""},
      {"blank inside makes seven", "vantrel://invite?code=ABC%20234", false, ""},
  };
  for (const auto& c : cases) {
    const auto data = builder.ParseLink(c.url);
    std::string code = "unset";
    // A null result counts as no invite, because the && stops before the code is read.
    EXPECT_EQ(data && data->TryGetInviteCode(code), c.invite) << c.name;
    if (c.invite) {
      EXPECT_EQ(code, c.code) << c.name;
    }
  }
}

TEST(DeepLinkBuilderTest, RepeatedNamesJoinTheirValues) {
  const auto query = DeepLinkBuilder::ParseQuery("code=A&Code=B&x=%41+b");
  ASSERT_TRUE(query);
  ASSERT_EQ(query->size(), 2u);
  // Names are matched without regard to case and the first spelling is kept, so two elements
  // become one entry.
  EXPECT_EQ((*query)[0], (std::pair<std::string, std::string>{"code", "A,B"}));
  EXPECT_EQ((*query)[1].second, "A b");
}

TEST(DeepLinkBuilderTest, BuiltLinksEncodeTheirValuesAndReadBack) {
  const DeepLinkBuilder builder(Config());
  // The value holds & and =, which would split it into a second parameter if they were left
  // unencoded.
  const std::string link = builder.BuildLink("invite", {{"code", "AB&C=1"}});
  EXPECT_EQ(
      link.rfind("https://vantrel.page.link?link=https%3A%2F%2Fvantrel.game%2Fjoin%2Fvantrel%3A%2F%2Finvite%3Fcode%3D",
                 0),
      0u)
      << link;
  EXPECT_EQ(link.substr(link.size() - 6), "&efr=1");
  const auto data = builder.ParseLink(link);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Command, "invite");
  EXPECT_EQ(data->Parameter("code"), "AB&C=1");

  const std::string noRedirect = DeepLinkBuilder(Config(false)).BuildLink("invite", {{"code", "ABC234"}});
  // The suffix is 20 characters long, so this also shows that nothing follows the bundle id.
  EXPECT_EQ(noRedirect.substr(noRedirect.size() - 20), "&ibi=com.vantrel.ios");
}

}  // namespace
