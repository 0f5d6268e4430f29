/*
 * Checks results, sharing and fatal exits with the help of a replaced global `operator new` that
 * counts allocations and fails on demand. A table drives the appender test, and the substitution
 * test uses literal cases. The death tests prepare their inputs first, then cut off memory and
 * match both the exit status and the message.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "appender.hpp"
#include "platform/platform.hpp"
#include "tests/heap.hpp"

namespace {

using namespace std::string_view_literals;
using platform::String;
using testing::ExitedWithCode;

struct Case {
  std::string_view suffix, name, result;
};

// Entries holding a NUL need `sv`, since a plain "a\0b" would become a view of "a" alone.
constexpr Case cases[] = {
    {".zip", "mivron.zip", "mivron.zip"},
    {".zip", ".zip", ".zip"},
    {".zip", "имяФайла", "имяФайла.zip"},
    {".zip", "", ".zip"},
    {".zip", "a.ZIP", "a.ZIP.zip"},
    {".zip", "a.zip.old", "a.zip.old.zip"},
    {".tar.gz", ".zip", ".zip.tar.gz"},
    {".tar.gz", "archive.gz", "archive.gz.tar.gz"},
    {"zip", "un", "unzip"},
    {"", "name", "name"},
    {"", "", ""},
    // The name's last letter is the bytes D0 B0.
    {"\xB0", "имяФайла", "имяФайла"},
    {"\xD0", "имяФайла", "имяФайла\xD0"},
    {"\0b"sv, "a\0b"sv, "a\0b"sv},
    {"\0b"sv, "a\0c"sv, "a\0c\0b"sv},
};

TEST(Appender, SharesACompleteNameAndJoinsAnyOtherInOneAllocation) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::pair{c.name, c.suffix}));
    const auto append = Расширение(String{c.suffix});
    const String name{c.name};
    const bool complete = c.result == c.name;

    // Reset only once the inputs exist, as making them allocates too.
    heap::allocations = 0;
    const String result = append(name);
    EXPECT_EQ(heap::allocations, complete ? 0 : 1);
    EXPECT_EQ(result.view().data() == name.view().data(), complete);
    EXPECT_EQ(result.view(), c.result);
    EXPECT_EQ(name.view(), c.name);
  }
}

TEST(Appender, AndItsResultsOutliveWhatTheyWereMadeFrom) {
  std::string source = ".zip";
  const auto addZip = Расширение(String{source});
  source = ".tar";
  // Appender and name are temporaries here, gone before `joined` is read.
  const String joined = Расширение(String{source})(String{"a"});
  const String shared = addZip(String{"b.zip"});

  EXPECT_EQ(addZip(String{"c"}).view(), "c.zip");
  EXPECT_EQ(joined.view(), "a.tar");
  EXPECT_EQ(shared.view(), "b.zip");
}

TEST(Substitute, KnowsOnlyThePlaceholderAndLeavesArgumentsAlone) {
  using platform::substitute;
  EXPECT_EQ(substitute("<%s|%s>", {String{"%s\0%"sv}, String{"b"}}),
            "<%s\0%|b>"sv);
  // In "%%s" the match starts at the second percent sign, so the first stays as text.
  EXPECT_EQ(substitute("%d\0%%s%"sv, {String{"a"}}), "%d\0%a%"sv);
  EXPECT_EQ(substitute("%s %s", {String{"a"}}), "a %s");
  EXPECT_EQ(substitute("%s.", {String{"a"}, String{"b"}}), "a.");
}

constexpr auto outOfMemory = "^appenders: out of memory\n$";
constexpr auto tooLong = "^appenders: string too long\n$";

// An escaping exception must abort, as in the program. Were GoogleTest to catch
// it, reporting it would run out of memory and pass for the expected stop.
void withoutMemory(auto action) noexcept {
  // Never cleared, because a death test runs its statement in a child process that ends with it.
  heap::exhausted = true;
  action();
}

TEST(FatalDeathTest, JoinWithoutMemory) {
  const auto addZip = Расширение(String{".zip"});
  const String name{"name"};
  EXPECT_EXIT(withoutMemory([&] { addZip(name); }), ExitedWithCode(2),
              outOfMemory);
}

TEST(FatalDeathTest, JoinPastTheLimitIsFoundBeforeAllocating) {
  // Thirty doublings reach 1,073,741,824 bytes, so joining two halves asks for 2,147,483,648, one
  // past the limit.
  String half{"x"};
  while (half.view().size() < 1U << 30) half = half + half;
  EXPECT_EXIT(withoutMemory([&] { half + half; }), ExitedWithCode(2), tooLong);
}

TEST(FatalDeathTest, LongestStringLacksOnlyMemory) {
  // The process stops before it would read these bytes.
  // NOLINTNEXTLINE(bugprone-string-constructor)
  const std::string_view longest{"", 2'147'483'647};
  // Exactly at the limit, the length passes the size check, so the failure comes from the
  // allocation.
  EXPECT_EXIT(withoutMemory([&] { String{longest}; }), ExitedWithCode(2),
              outOfMemory);
}

}  // namespace
