// The links file is checked field by field: a field that fails is named and its link is not offered, and
// the store's pages carry their query values percent-encoded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/ContentPaths.h"
#include "services/StoreLinks.h"

namespace hl {
namespace {

TEST(StoreLinks, TheAuthoredFileGivesBothStorePages) {
  std::vector<std::string> problems;
  const StoreLinks links = StoreLinks::Load(ContentPaths::PathFor(StoreLinks::kFileName));
  EXPECT_EQ(links.storeWebAddress, "https://play.google.com");
  EXPECT_EQ(links.DetailsPage("com.a.b"), "https://play.google.com/store/apps/details?id=com.a.b");
  EXPECT_FALSE(links.DeveloperPage().empty());
  // Searching backwards from position 0 can match only at the start, so this checks the prefix.
  EXPECT_EQ(links.privacyPolicyUrl.rfind("https://", 0), 0u);
}

// Each row breaks one thing. Both store pages are built on storeWebAddress, so a bad one, here an
// address with a path, another scheme or no value, takes both away. A developerPageId that is
// empty or a number costs just the developer page, and a bad privacyPolicyUrl costs neither. Text
// that is not an object, or is cut short, leaves no page at all.
TEST(StoreLinks, AFieldThatFailsIsNamedAndItsLinkIsNotOffered) {
  struct Case {
    const char* text;
    const char* named;  // in the problem
    bool details, developer;
  };
  const Case cases[] = {
      {R"j({"storeWebAddress": "https://play.google.com/store", "developerPageId": "x", "privacyPolicyUrl": "https://p"})j",
       "storeWebAddress", false, false},
      {R"j({"storeWebAddress": "javascript:alert(1)", "developerPageId": "x", "privacyPolicyUrl": "https://p"})j",
       "storeWebAddress", false, false},
      {R"j({"storeWebAddress": "https://play.google.com", "developerPageId": "", "privacyPolicyUrl": "https://p"})j",
       "developerPageId", true, false},
      {R"j({"storeWebAddress": "https://play.google.com", "developerPageId": 7, "privacyPolicyUrl": "https://p"})j",
       "developerPageId", true, false},
      {R"j({"storeWebAddress": "https://play.google.com", "developerPageId": "x", "privacyPolicyUrl": "file:///etc"})j",
       "privacyPolicyUrl", true, true},
      {R"j({"developerPageId": "x", "privacyPolicyUrl": "https://p"})j", "storeWebAddress", false, false},
      {R"j([1, 2])j", "not a JSON object", false, false},
      {R"j({"storeWebAddress": )j", "links.json", false, false},
  };
  for (const Case& c : cases) {
    // Adds the row's JSON to any failure message, since all rows share the same checks.
    SCOPED_TRACE(c.text);
    std::vector<std::string> problems;
    const StoreLinks links = StoreLinks::Parse(c.text, "links.json", &problems);
    // Exactly one problem per row, so a single bad field must not set off further reports; it also
    // guards the problems[0] below.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(c.named), std::string::npos) << problems[0];
    EXPECT_EQ(!links.DetailsPage("com.a.b").empty(), c.details);
    EXPECT_EQ(!links.DeveloperPage().empty(), c.developer);
  }
}

// Letters, dots, underscores, hyphens and tildes pass unchanged; a space becomes %20, not a plus
// sign, and a character of several bytes is encoded byte by byte in upper-case hex.
TEST(StoreLinks, QueryValuesArePercentEncoded) {
  EXPECT_EQ(StoreLinks::PercentEncode("com.a_b-c~d"), "com.a_b-c~d");
  EXPECT_EQ(StoreLinks::PercentEncode("a b&c=d#e?f+g/h"), "a%20b%26c%3Dd%23e%3Ff%2Bg%2Fh");
  EXPECT_EQ(StoreLinks::PercentEncode("\xC3\xA9"), "%C3%A9");
}

}  // namespace
}  // namespace hl
