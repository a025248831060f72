// Values and the property-list readers: every leaf read as every kind, nested tables, misses and malformed files,
// and the kept document that reads the same files as the value tree does.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/plist.h"
#include "engine/value.h"
#include "services_support.h"

namespace {

using engine::Value;

// Checks Value and the two property-list readers. The first tests build Value objects directly and
// read them through the conversions and lookups; the next ones parse plist text into such a tree
// and also feed it malformed documents. The last ones run walkPlist, which hands a file to a
// visitor piece by piece, and compare what the visitor collected with the tree readPlist builds
// from the same file. Tests that go through files set the shared search paths to a temporary
// directory and must clear them again.
TEST(ValueTest, EveryLeafReadsAsEveryKind) {
  struct Case {
    const char* label;
    Value value;
    std::string text;
    int integer;
    double real;
    bool flag;
  };
  // Each row gives one value and what all conversions must return for it. Reals are cut toward
  // zero, so -2.7 reads as -2, and an integer past the int range stops at 2147483647. Text counts
  // as a number only as a whole, blanks aside: " 7 " is 7 but "12abc" is 0. The bool true reads as
  // 1, whereas the text "true" is a true flag with the number 0.
  const Case cases[] = {
      {"int", Value(12), "12", 12, 12.0, true},
      {"negative int", Value(-3), "-3", -3, -3.0, true},
      {"zero", Value(0), "0", 0, 0.0, false},
      {"big int clamps", Value(5000000000LL), "5000000000", 2147483647, 5e9, true},
      {"real", Value(2.5), "2.5", 2, 2.5, true},
      {"negative real truncates", Value(-2.7), "-2.7", -2, -2.7, true},
      {"string int", Value("12"), "12", 12, 12.0, true},
      {"string blanks", Value(" 7 "), " 7 ", 7, 7.0, true},
      {"string real", Value("2.5"), "2.5", 2, 2.5, true},
      {"string plus", Value("+4"), "+4", 4, 4.0, true},
      {"string zero", Value("0"), "0", 0, 0.0, false},
      {"string true", Value("true"), "true", 0, 0.0, true},
      {"string TRUE", Value("TRUE"), "TRUE", 0, 0.0, true},
      {"string yes", Value("yes"), "yes", 0, 0.0, true},
      {"string false", Value("false"), "false", 0, 0.0, false},
      {"string word", Value("abc"), "abc", 0, 0.0, false},
      {"string number then junk", Value("12abc"), "12abc", 0, 0.0, false},
      {"empty string", Value(""), "", 0, 0.0, false},
      {"true", Value(true), "true", 1, 1.0, true},
      {"false", Value(false), "false", 0, 0.0, false},
      {"null", Value(), "", 0, 0.0, false},
      {"array", Value(engine::ValueVector{Value(1)}), "", 0, 0.0, false},
      {"dictionary", Value(engine::ValueMap{{"a", Value(1)}}), "", 0, 0.0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.asString(), c.text) << c.label;
    EXPECT_EQ(c.value.asInt(), c.integer) << c.label;
    EXPECT_DOUBLE_EQ(c.value.asDouble(), c.real) << c.label;
    EXPECT_FLOAT_EQ(c.value.asFloat(), static_cast<float>(c.real)) << c.label;
    EXPECT_EQ(c.value.asBool(), c.flag) << c.label;
  }
}

TEST(ValueTest, MissesGiveTheSharedNull) {
  const Value table(engine::ValueMap{{"list", Value(engine::ValueVector{Value(1), Value("two")})}});
  // Comparing addresses shows that a miss returns a reference to the one shared null, not to a
  // temporary or a newly added member.
  EXPECT_EQ(&table["nope"], &Value::null());
  EXPECT_EQ(&table["list"].at(2), &Value::null());
  EXPECT_EQ(&table.at(0), &Value::null());              // a dictionary is not an array
  EXPECT_EQ(&table["list"]["x"], &Value::null());       // nor an array a dictionary
  // This works because a lookup in the shared null gives the shared null again, however deep the
  // chain goes.
  EXPECT_EQ(table["nope"]["deeper"].at(3).asInt(), 0);  // chained misses stay safe
  EXPECT_EQ(table["list"].at(1).asString(), "two");
  EXPECT_TRUE(table.has("list"));
  EXPECT_FALSE(table["list"].has("list"));
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(table["list"].size(), 2u);
  EXPECT_EQ(Value(5).size(), 0u);
}

TEST(ValueTest, CopiesAreDeepAndSelfAssignmentFromInsideIsSafe) {
  Value original(engine::ValueMap{{"a", Value(engine::ValueVector{Value(1)})}});
  Value copy = original;
  // Replacing the original would show in the copy if the two shared their content.
  original = Value(3);
  EXPECT_EQ(copy["a"].at(0).asInt(), 1);
  // Assigning a value from a member of itself must copy before the old content goes.
  copy = copy["a"];
  // Had the old dictionary been destroyed first, the array being assigned would have gone with it,
  // since it lived inside.
  ASSERT_TRUE(copy.isArray());
  EXPECT_EQ(copy.at(0).asInt(), 1);
}

// Read by three tests below, once from memory and twice from a file, so a changed value has to be
// followed up in each of them.
const char* const kLevelTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>level_1</key>
  <dict>
    <key>moves</key><integer>25</integer>
    <key>condition</key><string>1:20,2:15</string>
    <key>ratio</key><real>0.75</real>
    <key>tutorial</key><true/>
    <key>hard</key><false/>
    <key>stars</key>
    <array><integer>1000</integer><string>2000</string><real>3000.5</real></array>
    <key>escaped</key><string>a &lt; b &amp; c</string>
    <key>empty</key><string/>
    <key>nested</key><dict><key>deep</key><array><dict><key>x</key><integer>-7</integer></dict></array></dict>
  </dict>
  <key>level_2</key><dict/>
</dict>
</plist>)";

TEST(PlistTest, ReadsEveryKindAndNesting) {
  Value root;
  ASSERT_TRUE(engine::parsePlist(kLevelTable, root));
  ASSERT_TRUE(root.isDictionary());
  EXPECT_EQ(root.size(), 2u);
  // Refers into root, so root must not be reassigned while level is in use.
  const Value& level = root["level_1"];
  EXPECT_TRUE(level["moves"].isInt());
  EXPECT_EQ(level["moves"].asInt(), 25);
  EXPECT_EQ(level["moves"].asString(), "25");
  EXPECT_EQ(level["condition"].asString(), "1:20,2:15");
  EXPECT_TRUE(level["ratio"].isReal());
  EXPECT_FLOAT_EQ(level["ratio"].asFloat(), 0.75f);
  EXPECT_TRUE(level["tutorial"].asBool());
  EXPECT_TRUE(level["tutorial"].isBool());
  EXPECT_FALSE(level["hard"].asBool());
  ASSERT_EQ(level["stars"].size(), 3u);
  EXPECT_EQ(level["stars"].at(0).asInt(), 1000);
  EXPECT_EQ(level["stars"].at(1).asInt(), 2000);
  // The element is the real 3000.5 and loses its fraction, while the one before it is text that
  // converts as a number.
  EXPECT_EQ(level["stars"].at(2).asInt(), 3000);
  EXPECT_EQ(level["escaped"].asString(), "a < b & c");
  // An empty element is still a string, not a null, which keeps it apart from a missing key.
  EXPECT_TRUE(level["empty"].isString());
  EXPECT_EQ(level["empty"].asString(), "");
  EXPECT_EQ(level["nested"]["deep"].at(0)["x"].asInt(), -7);
  EXPECT_TRUE(root["level_2"].isDictionary());
  // An empty dictionary and the missing level_3 both hold nothing, but only the missing one is
  // null.
  EXPECT_EQ(root["level_2"].size(), 0u);
  EXPECT_TRUE(root["level_3"].isNull());
}

TEST(PlistTest, DictionaryIteratesInKeyOrder) {
  Value root;
  ASSERT_TRUE(
      engine::parsePlist("<plist><dict><key>b</key><integer>2</integer><key>a</key><integer>1</integer>"
                         "<key>c</key><integer>3</integer></dict></plist>",
                         root));
  std::string order;
  // The document lists b, a, c; the walk over the table gives a1, b2, c3, so the file order is not
  // kept in the tree.
  for (const auto& [key, value] : root.asDictionary()) order += key + value.asString();
  EXPECT_EQ(order, "a1b2c3");
}

TEST(PlistTest, MalformedDocumentsFailWithALogLineAndANullResult) {
  const char* const cases[] = {
      "",
      "not xml at all",
      "<plist><dict><key>a</key><integer>1</integer></plist>",          // unclosed dict
      "<plist><dict><key>a</key></dict></plist>",                       // key without value
      "<plist><dict><integer>1</integer></dict></plist>",               // value without key
      "<plist><dict><key>a</key><integer>1x</integer></dict></plist>",  // bad integer
      "<plist><dict><key>a</key><integer></integer></dict></plist>",    // empty integer
      "<plist><dict><key>a</key><real>one</real></dict></plist>",       // bad real
      "<plist><dict><key>a</key><float>1</float></dict></plist>",       // unknown element
      "<plist></plist>",                                                // no value
      "<plist><array><array><integer>1</integer></array><bogus/></array></plist>",
  };
  for (const char* text : cases) {
    services_test::LogCapture log;
    // Starts as 7 so that the null found afterwards must come from the failed parse and not from
    // the initial state.
    Value out(7);
    EXPECT_FALSE(engine::parsePlist(text, out, "bad.plist")) << text;
    EXPECT_TRUE(out.isNull()) << text;
    EXPECT_TRUE(log.has("plist: bad.plist")) << text;
  }
}

TEST(PlistTest, HostileNestingIsRefusedNotRecursedInto) {
  std::string text = "<plist>";
  // Every opened array is closed again, so the document is well formed and its depth is the one
  // reason to refuse it.
  for (int i = 0; i < 10000; ++i) text += "<array>";
  for (int i = 0; i < 10000; ++i) text += "</array>";
  text += "</plist>";
  services_test::LogCapture log;
  Value out;
  EXPECT_FALSE(engine::parsePlist(text, out));
  EXPECT_TRUE(log.has("nesting too deep"));
}

TEST(PlistTest, ReadsThroughTheSearchPath) {
  services_test::TempDir assets;
  services_test::writeText(assets / "target.xml", kLevelTable);
  engine::FileUtils::instance().setSearchPaths({assets.path()});
  Value root;
  EXPECT_TRUE(engine::readPlist("target.xml", root));
  EXPECT_EQ(root["level_1"]["moves"].asInt(), 25);
  services_test::LogCapture log;
  // root still holds the table read above, so the null check that follows shows that a failed read
  // clears old content.
  EXPECT_FALSE(engine::readPlist("renwu.xml", root));
  EXPECT_TRUE(root.isNull());
  EXPECT_TRUE(log.has("renwu.xml"));
  // The paths name a directory that is deleted when assets goes out of scope, so they must not
  // outlive this test.
  engine::FileUtils::instance().setSearchPaths({});
}

// What a walk hands over, as the Value tree's flatten below shows it: every dictionary member as "path" -> its text
// ("{}" for a dictionary, "" for an array, whose elements it skips), the last of a repeated key; and the root's
// kind and text.
class Flattener : public engine::PlistVisitor {
 public:
  // Takes one of three ways. The root sets up the stacks and is no member itself. A container
  // inside an array is only counted. A dictionary member is recorded and becomes the new top of
  // the stacks, while an array member is recorded with empty text and starts the skipping.
  void enter(std::string_view key, bool dictionary) override {
    if (depth_++ == 0) {
      rootIsDictionary = dictionary;
      // The empty root path makes a top member "/level_1" and one below it "/level_1/moves", the
      // same form flatten() builds.
      paths_.push_back("");
      inDictionary_.push_back(dictionary);
      return;
    }
    // Only the root can leave false on top of the stack, because array members are not pushed;
    // this covers a document whose root is an array.
    if (skipping_ > 0 || !inDictionary_.back()) {
      ++skipping_;
      return;
    }
    const std::string at = paths_.back() + "/" + std::string(key);
    // Assignment, not insertion, so that a repeated key ends up with its last kind.
    members[at] = dictionary ? "{}" : "";
    if (!dictionary) {
      ++skipping_;
      return;
    }
    paths_.push_back(at);
    inDictionary_.push_back(true);
  }
  // Undoes exactly what the matching enter() did. For an array holding a dictionary, skipping_
  // goes 1, 2, 1, 0 and the stacks stay untouched; popping them there would lose the path of the
  // enclosing dictionary.
  void leave() override {
    --depth_;
    if (skipping_ > 0) {
      --skipping_;
      return;
    }
    paths_.pop_back();
    inDictionary_.pop_back();
  }
  void leaf(std::string_view key, const engine::PlistView& value) override {
    // A leaf outside any container is the whole document, as in a plist that holds a single
    // string.
    if (depth_ == 0) {
      rootText = value.asString();
      return;
    }
    // Leaves inside an array are dropped, because the tree side of the comparison does not list
    // array elements either.
    if (skipping_ == 0 && inDictionary_.back()) members[paths_.back() + "/" + std::string(key)] = value.asString();
  }

  std::map<std::string, std::string> members;
  bool rootIsDictionary = false;
  std::string rootText;

 private:
  // Counts skipped containers too, so it is 0 only before the root is entered and after it is
  // left.
  int depth_ = 0;
  int skipping_ = 0;  // containers entered inside an array (or an array member) and not yet left
  // Paths of the dictionaries now open, root first; grows and shrinks together with inDictionary_.
  std::vector<std::string> paths_;
  std::vector<bool> inDictionary_;
};

// Every dictionary member below `value` as "path" -> its text ("{}" for a dictionary), the last of a repeated key.
void flatten(const Value& value, const std::string& path, std::map<std::string, std::string>& out) {
  for (const auto& [key, member] : value.asDictionary()) {
    const std::string at = path + "/" + key;
    // An array gives empty text here, which matches the empty text Flattener stores for one.
    out[at] = member.isDictionary() ? "{}" : member.asString();
    if (member.isDictionary()) flatten(member, at, out);
  }
}

// Both readers on every document of the tests above and a few spellings more: the same verdict, the same log
// lines, and the same text for every member.
TEST(PlistWalkTest, HandsOverWhatTheValueTreeReads) {
  // Mixes documents that read with ones that are refused, some only late: in the last one a valid
  // member comes before the unknown element.
  const std::vector<std::string> documents = {
      kLevelTable,
      "<plist><dict><key>b</key><integer>2</integer><key>a</key><integer>1</integer></dict></plist>",
      "<plist><dict><key>a</key><string>first</string><key>a</key><string>last</string></dict></plist>",
      "<plist><dict><key>a</key><string>1</string><key>a</key><dict/></dict></plist>",
      "<plist><dict><key>n</key><integer> +12 </integer><key>r</key><real>\n-2.50\n</real>"
      "<key>big</key><integer>-5000000000</integer><key>d</key><date>2024-01-01</date>"
      "<key>c</key><string><![CDATA[a<b]]></string><key>e</key><data/></dict></plist>",
      "<plist><dict>stray text<key>a</key>more<string>x</string><!-- note --></dict></plist>",
      "<plist><dict><key>a</key><string>one<![CDATA[two]]></string><key>b</key><string><![CDATA[x]]>y</string>"
      "<key>c</key><array>loose<string>z</string></array><key> d </key><string>  </string></dict></plist>",
      "<dict><key>bare</key><true/></dict>",
      "<plist><array><string>x</string></array></plist>",
      "<plist><string>alone</string></plist>",
      "",
      "not xml at all",
      "<plist><dict><key>a</key><integer>1</integer></plist>",
      "<plist><dict><key>a</key></dict></plist>",
      "<plist><dict><integer>1</integer></dict></plist>",
      "<plist><dict><key>a</key><integer>1x</integer></dict></plist>",
      "<plist><dict><key>a</key><integer></integer></dict></plist>",
      "<plist><dict><key>a</key><real>one</real></dict></plist>",
      "<plist><dict><key>a</key><float>1</float></dict></plist>",
      "<plist></plist>",
      "<plist><array><array><integer>1</integer></array><bogus/></array></plist>",
      "<plist><dict><key>ok</key><string>1</string><key>late</key><array><bogus/></array></dict></plist>",
  };
  services_test::TempDir assets;
  engine::FileUtils::instance().setSearchPaths({assets.path()});
  for (const std::string& text : documents) {
    // The same file name serves both readers, so that their log lines can be compared word for
    // word, source name included.
    services_test::writeText(assets / "table.xml", text);
    services_test::LogCapture treeLog;
    Value tree;
    const bool treeRead = engine::readPlist("table.xml", tree);
    // Copied before the clear below, so that the same capture can then collect the lines of the
    // walk alone.
    const std::vector<std::string> treeLines = treeLog.lines();
    treeLog.clear();
    Flattener walk;
    EXPECT_EQ(engine::walkPlist("table.xml", walk), treeRead) << text;
    EXPECT_EQ(treeLog.lines(), treeLines) << text;
    if (!treeRead) continue;  // what a refused file handed over is not kept
    EXPECT_EQ(walk.rootIsDictionary, tree.isDictionary()) << text;
    // For a container both sides are empty; the document holding just "alone" is where real text
    // is compared.
    EXPECT_EQ(walk.rootText, tree.asString()) << text;
    std::map<std::string, std::string> fromTree;
    flatten(tree, "", fromTree);
    EXPECT_EQ(walk.members, fromTree) << text;
  }
  engine::FileUtils::instance().setSearchPaths({});
}

// Records the leaves a walk hands over, in order, with their text in place.
class LeafOrder : public engine::PlistVisitor {
 public:
  void enter(std::string_view, bool) override {}
  void leave() override {}
  void leaf(std::string_view key, const engine::PlistView& value) override {
    // text() is appended only when isText() says so, which makes the output show which leaves
    // offer their text directly.
    order += std::string(key) + "=" + value.asString() +
             (value.isText() ? "(text:" + std::string(value.text()) + ")" : "") + " ";
  }
  std::string order;
};

TEST(PlistWalkTest, MembersComeInFileOrderWithTextLeavesInPlace) {
  services_test::TempDir assets;
  services_test::writeText(assets / "table.xml",
                           "<plist><dict><key>b</key><string>two</string><key>a</key><integer>1</integer>"
                           "<key>b</key><true/><key>c</key><string>a &amp; b</string></dict></plist>");
  engine::FileUtils::instance().setSearchPaths({assets.path()});
  LeafOrder walk;
  ASSERT_TRUE(engine::walkPlist("table.xml", walk));
  // Both b leaves arrive, the second after a, so a walk neither sorts nor merges repeated keys; a
  // visitor that wants the last one must overwrite, as Flattener does. The entity in the last
  // string is already decoded, in text() as well.
  EXPECT_EQ(walk.order, "b=two(text:two) a=1 b=true c=a & b(text:a & b) ");
  // A missing file hands over nothing; a view of nothing reads as nothing.
  services_test::LogCapture log;
  LeafOrder missing;
  EXPECT_FALSE(engine::walkPlist("missing.xml", missing));
  EXPECT_EQ(missing.order, "");
  EXPECT_TRUE(log.has("missing.xml"));
  // A view built without a document can be asked everything: it is null, is not text, and gives
  // empty strings.
  const engine::PlistView none;
  EXPECT_TRUE(none.isNull());
  EXPECT_EQ(none.asString(), "");
  EXPECT_FALSE(none.isText());
  EXPECT_EQ(none.text(), "");
  engine::FileUtils::instance().setSearchPaths({});
}

}  // namespace
