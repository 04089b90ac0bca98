/*
 * Checks the poem compiler and the profiles file without a window. Compiler tests build a profile
 * text with profile(), run CompilePoems with a fixed seed and read the verses back through
 * poemLines; where the draw is random, they check what must hold for any draw. File tests write
 * bytes into a folder of their own, read them and compare what is saved again. The last tests step
 * through a ProfileSet.
 */
#include "games/words/versewright/PoemCompiler.h"
#include "games/words/versewright/Profiles.h"

#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/garbage_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

namespace {

using namespace versewright;

// Joins the sections in the order the parser expects, headings included. The number line is fixed
// at "1". In a keyword line such as "water,sea,wave" the first part is the keyword's name and the
// others are its words; a star marks a word that is not used up.
std::string profile(const std::string& title, const std::vector<std::string>& keywords,
                    const std::vector<std::string>& verses, const std::vector<std::string>& rhymes = {})
{
    std::vector<std::string> lines = {"PROFILE NUMBER", "1", "TITLE", title, "KEYWORDS"};
    lines.insert(lines.end(), keywords.begin(), keywords.end());
    lines.push_back("VERSES");
    lines.insert(lines.end(), verses.begin(), verses.end());
    lines.push_back("RHYMES");
    lines.insert(lines.end(), rhymes.begin(), rhymes.end());
    return joinText(lines);
}

// Keeps just the verse lines, dropping blank lines and both kinds of heading. A verse that came
// out empty is dropped too, so the count of lines equals the count of poems only where each poem
// has one verse with text.
std::vector<std::string> poemLines(const std::string& output)
{
    std::vector<std::string> lines;
    for (const auto& line : textLines(output))
        if (!line.empty() && line.rfind("Poem Number", 0) != 0 && line.rfind("PROFILE NUMBER", 0) != 0)
            lines.push_back(line);
    return lines;
}

// Gives each test a folder of its own. The test's name is part of the path, so two tests do not
// share a words.txt, and TearDown removes the folder with its contents.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("versewright-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

// Keyword 1 has three words without a star, so three passes use them up, and the shuffle gives
// three more poems: six in all. The starred "ship" does not run out, which lets the three passes
// go on after "boat" is gone.
TEST(PoemCompile, WaterVesselGivesSixPoemsAndKeepsTheStarredWord)
{
    platform::Random rng(1234);
    const auto result = CompilePoems(profile("Sea", {"water,sea,wave,tide", "vessel,boat,*ship"}, {"1,2"}), "7", rng);
    ASSERT_EQ(result.kind, CompileResult::Kind::Ok) << result.message();
    EXPECT_EQ(result.poems, 6);
    // The heading bears the "7" given as an argument, not the "1" written in the profile text.
    EXPECT_EQ(result.output.rfind("PROFILE NUMBER 7\r\n\r\nPoem Number 1\r\n", 0), 0u);
    EXPECT_NE(result.output.find("\r\nPoem Number 6\r\n"), std::string::npos);
    EXPECT_EQ(result.output.find("Poem Number 7"), std::string::npos);
    // Each sea word once in the three passes, again once in the shuffle; the
    // title opens every line; "boat" at most once per half.
    const auto lines = poemLines(result.output);
    ASSERT_EQ(lines.size(), 6u);
    std::map<std::string, int> seaWords;
    int boats = 0;
    for (const auto& line : lines) {
        std::smatch m;
        // The pattern names "ship" without its star, so a star left in the poem would fail here.
        ASSERT_TRUE(std::regex_match(line, m, std::regex("Sea (sea|wave|tide) (boat|ship)"))) << line;
        ++seaWords[m[1]];
        boats += m[2] == "boat";
    }
    EXPECT_EQ(seaWords, (std::map<std::string, int>{{"sea", 2}, {"tide", 2}, {"wave", 2}}));
    EXPECT_LE(boats, 2);
}

// The pair "2,1" makes keyword 2 rhyme with keyword 1. Three seeds must give the same first line,
// which shows that the rhyme and not the draw picks the word. With no title, the line opens with
// the capitalised "Night".
TEST(PoemCompile, RhymePairTakesTheNearestCode)
{
    // Keyword 1 has one word; keyword 2 must take the word whose reversed
    // code is nearest, whatever the random draw.
    const std::string text = profile("", {"a,night", "b,stone,light,table,*cup"}, {"1,2"}, {"2,1"});
    for (std::uint32_t seed : {1u, 77u, 4242u}) {
        platform::Random rng(seed);
        const auto result = CompilePoems(text, "1", rng);
        ASSERT_EQ(result.kind, CompileResult::Kind::Ok) << result.message();
        const auto lines = poemLines(result.output);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "Night light");
    }
    const std::vector<std::string> group = {"stone", "light", "table"};
    // Positions count from 1: "stone" is 1 and "light" is 2.
    EXPECT_EQ(ClosestRhyme(group, "night"), 2);
    // Ties go to the earlier word.
    EXPECT_EQ(ClosestRhyme({"light", "light"}, "night"), 1);
}

// Four words for keyword 1 give four passes, while keyword 2 has six, so each pass still has a
// choice. Several of them end alike on purpose: once "light" is taken, a later pass has to settle
// for what remains.
TEST(PoemCompile, RhymesAreSoughtAmongTheWordsNotYetUsed)
{
    // Each pass takes keyword 2's word nearest keyword 1's among those the
    // earlier passes left, in the group's order (ties to the earlier word).
    const std::string text =
        profile("", {"a,night,day,bay,sight", "b,stone,light,might,table,way,fight"}, {"1,2"}, {"2,1"});
    for (std::uint32_t seed : {3u, 19u, 2024u}) {
        platform::Random rng(seed);
        const auto result = CompilePoems(text, "1", rng);
        ASSERT_EQ(result.kind, CompileResult::Kind::Ok) << result.message();
        const auto lines = poemLines(result.output);
        ASSERT_EQ(lines.size(), 8u); // four passes, four shuffled
        // A copy of keyword 2's words, shortened in step with the compiler. Its order must be
        // kept, since ties are settled by it.
        std::vector<std::string> left = {"stone", "light", "might", "table", "way", "fight"};
        for (std::size_t p = 0; p < 4; ++p) {
            const auto blank = lines[p].find(' ');
            ASSERT_NE(blank, std::string::npos) << lines[p];
            // The poem capitalises its first word, so it is put back in lower case before the
            // rhyme is looked up again.
            const std::string first = platform::toLower(lines[p].substr(0, blank)), second = lines[p].substr(blank + 1);
            const auto nearest = ClosestRhyme(left, first);
            ASSERT_TRUE(nearest) << first;
            EXPECT_EQ(second, left[static_cast<std::size_t>(*nearest - 1)]) << "seed " << seed << " pass " << p;
            // ClosestRhyme counts from 1 and the vector from 0, hence the -1 here and above.
            left.erase(left.begin() + (*nearest - 1));
        }
    }
}

// Each text is compiled with the same seed, and both the kind and the exact message are compared.
// A good result must have an empty message.
TEST(PoemCompile, FailuresGiveTheirMessages)
{
    struct Case { std::string text; CompileResult::Kind kind; const char* message; };
    // The pair "1,2" fails where the tests above use "2,1" with success, so the order within a
    // pair matters. Of the keyword numbers, 100.5 rounds to the even 100 and -0.5 to 0, and both
    // pass, while 100.6 becomes 101 and is refused like -1. Such numbers pass even though the
    // profile has only one keyword.
    const std::vector<Case> cases = {
        {profile("", {"a,x"}, {"1"}, {"1,2"}), CompileResult::Kind::Ok, ""}, // one word: no comparison
        {profile("", {"a,x,y", "b,p,q"}, {"1,2"}, {"1,2"}), CompileResult::Kind::CompileError, "Error in compiling poems"},
        {profile("", {"a,x,y"}, {"1,101"}), CompileResult::Kind::CompileError, "Error in compiling poems"},
        {profile("", {"a,x", "b"}, {"1,2"}), CompileResult::Kind::NoWords, "Keyword 2 has no words"},
        {profile("", {}, {"1"}), CompileResult::Kind::BadFormat, "Profile does not appear to be in correct format"},
        {"PROFILE NUMBER\r\n1\r\nTITLE", CompileResult::Kind::ReadError, "Error in reading profile"},
        // Keyword 2 rhymes with keyword 1, whose only word has no letters.
        {profile("", {"a,123", "b,p,q"}, {"1,2"}, {"2,1"}), CompileResult::Kind::CompileError, "Error in compiling poems"},
        // Keyword numbers of verse and rhyme lines: 0 to 100 once rounded half to even.
        {profile("", {"a,x"}, {"1,100.5"}), CompileResult::Kind::Ok, ""},
        {profile("", {"a,x"}, {"1,-0.5"}), CompileResult::Kind::Ok, ""},
        {profile("", {"a,x"}, {"1,100.6"}), CompileResult::Kind::CompileError, "Error in compiling poems"},
        {profile("", {"a,x"}, {"1,-1"}), CompileResult::Kind::CompileError, "Error in compiling poems"},
        {profile("", {"a,x"}, {"1,1e300"}), CompileResult::Kind::CompileError, "Error in compiling poems"},
        {profile("", {"a,x,y", "b,p,q"}, {"1,2"}, {"2,-9x"}), CompileResult::Kind::CompileError, "Error in compiling poems"},
    };
    for (const auto& c : cases) {
        platform::Random rng(5);
        const auto result = CompilePoems(c.text, "1", rng);
        EXPECT_EQ(result.kind, c.kind) << c.text;
        EXPECT_EQ(result.message(), c.message) << c.text;
    }
    // Twenty-six keyword lines are too many for the reader, so the profile fails on reading and
    // does not reach the compiling.
    std::vector<std::string> many(26, "k,w");
    platform::Random rng(5);
    EXPECT_EQ(CompilePoems(profile("", many, {"1"}), "1", rng).kind, CompileResult::Kind::ReadError);
}

// Starred words are not used up, so no group ever runs empty and only kMaxPasses ends the passes.
// The shuffle adds as many poems again, hence twice the bound. The two verse lines belong to one
// poem and do not double the count.
TEST(PoemCompile, AllStarredProfileEndsAfterTheBound)
{
    platform::Random rng(9);
    const auto result = CompilePoems(profile("T", {"a,*x,*y", "b,*z"}, {"1", "2"}), "3", rng);
    ASSERT_EQ(result.kind, CompileResult::Kind::Ok);
    EXPECT_EQ(result.poems, 2 * kMaxPasses);
}

// The one word gives one pass and one shuffled poem. In "1,x" the part that is no number adds
// nothing, so "One" is followed directly by the line end, without a trailing blank.
TEST(PoemCompile, BlankVerseAndNonNumberPartsGiveEmptyText)
{
    platform::Random rng(3);
    const auto result = CompilePoems(profile("", {"a,one"}, {"1,x", ""}), "1", rng);
    ASSERT_EQ(result.kind, CompileResult::Kind::Ok);
    EXPECT_EQ(result.poems, 2);
    EXPECT_NE(result.output.find("Poem Number 1\r\nOne\r\n\r\n"), std::string::npos) << result.output;
}

// Each number is padded to two digits and each pair closed by "/". The blank in "4, 3" is dropped.
// An odd number out, the 5 in "12,3,5", starts a pair whose second half stays empty: "05,/".
TEST(RhymePairsText, PairsAreTwoDigitsEach)
{
    EXPECT_EQ(rhymePairs({"2,1", "4, 3"}), "02,01/04,03/");
    EXPECT_EQ(rhymePairs({"12,3,5"}), "12,03/05,/");
}

// Both ends belong to the range, as positions count from 1; for n = 1 the only possible answer is
// 1.
TEST(RandomIndexRange, StaysWithinOneToN)
{
    platform::Random rng(11);
    for (int n : {1, 2, 7})
        for (int i = 0; i < 200; ++i) {
            const int v = RandomIndex(n, rng);
            ASSERT_GE(v, 1);
            ASSERT_LE(v, n);
        }
}

// In the saved line the empty field before the first ";" is the number and the one between TITLE
// and KEYWORDS is the title. If reading dropped either of them, the headings would move up and the
// checks at positions 2 and 4 would fail.
TEST(ProfileFileLines, EmptyNumberAndTitleSurviveAWriteAndRead)
{
    const std::string text = newProfileText();
    const std::string line = ProfileLine(text);
    EXPECT_EQ(line, ";TITLE;;KEYWORDS;VERSES;RHYMES;");
    const auto back = textLines(profileTextOfLine(line));
    ASSERT_GE(back.size(), 5u);
    EXPECT_EQ(back[2], "TITLE");
    EXPECT_EQ(back[4], "KEYWORDS");
}

// Saving what was read must give the same bytes, whatever sections a line has or lacks. The dense
// layout is used, because it adds nothing between profiles and so can be compared directly.
TEST_F(TempDir, ProfileLinesReadAndSavedComeBackByteForByte)
{
    const char* const lines[] = {
        // without the TITLE part
        "1;KEYWORDS;",
        "2;KEYWORDS;water,sea;VERSES;1;RHYMES;",
        "3;Sea;",
        "4;",
        // with it
        "5;TITLE;Sea;KEYWORDS;water,sea;VERSES;1;RHYMES;",
        "6;TITLE;;KEYWORDS;VERSES;RHYMES;",
        "7;TITLE;;",
        "8;TITLE;",
        ";TITLE;;KEYWORDS;VERSES;RHYMES;",
        // with the TITLE heading blanked: the title and the keywords stay in place
        "9;;Sea;KEYWORDS;water,sea;VERSES;1;RHYMES;",
        "10;;;KEYWORDS;water,sea;VERSES;1;RHYMES;",
        "11;;",
    };
    for (const char* line : lines) {
        const auto path = dir_ / "words.txt";
        const std::string bytes = std::string(line) + "\r\n";
        ASSERT_TRUE(platform::writeAtomic(path, bytes));
        const auto read = readProfilesFile(path);
        ASSERT_TRUE(read) << line;
        EXPECT_EQ(read->damage, "") << line;
        EXPECT_EQ(profilesBytes(read->texts, false), bytes) << line;
        // A second round changes nothing either.
        ASSERT_TRUE(platform::writeAtomic(path, profilesBytes(read->texts, false)));
        EXPECT_EQ(profilesBytes(readProfilesFile(path)->texts, false), bytes) << line;
    }
    // Empty lines after the title are dropped on the first save; after that
    // the line stays as it is.
    const auto path = dir_ / "words.txt";
    // Four empty fields stand between "a,b" and "gull". The first is in the title's place, the
    // fourth line of the text, and is kept; the other three are dropped.
    ASSERT_TRUE(platform::writeAtomic(path, "1;a,b;;;;;gull;VERSES;1;\r\n"));
    const std::string saved = profilesBytes(readProfilesFile(path)->texts, false);
    EXPECT_EQ(saved, "1;a,b;;gull;VERSES;1;\r\n");
    ASSERT_TRUE(platform::writeAtomic(path, saved));
    EXPECT_EQ(profilesBytes(readProfilesFile(path)->texts, false), saved);
}

// The lines made from the texts are compared, not the texts, because the blank verse in the second
// profile does not come back from the file.
TEST_F(TempDir, UpdateAndSaveAsFormatsReadBackAlike)
{
    const std::vector<std::string> texts = {profile("Sea", {"water,sea"}, {"1"}), profile("Sky", {"air,cloud"}, {"1", ""}, {"1,1"})};
    for (bool spaced : {true, false}) {
        const auto path = dir_ / (spaced ? "u.txt" : "s.txt");
        ASSERT_TRUE(platform::writeAtomic(path, profilesBytes(texts, spaced)));
        const auto read = readProfilesFile(path);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->texts.size(), 2u);
        EXPECT_EQ(read->firstNumber, "1");
        for (std::size_t i = 0; i < 2; ++i) {
            // Empty lines inside the profile are dropped; everything else stays.
            EXPECT_EQ(ProfileLine(read->texts[i]), ProfileLine(texts[i]));
            ParsedProfile parsed;
            EXPECT_EQ(ParseProfile(read->texts[i], parsed), ParseStatus::Ok);
        }
    }
    // Lines of blanks are skipped; a file with no profile line gives one empty profile.
    const auto blank = dir_ / "blank.txt";
    ASSERT_TRUE(platform::writeAtomic(blank, "  \r\n\r\n"));
    const auto read = readProfilesFile(blank);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->texts, std::vector<std::string>{""});
    // A file that is not there gives no result at all, unlike an empty one, which gives one empty
    // profile. The window relies on this to tell a failed load from a blank file.
    EXPECT_FALSE(readProfilesFile(dir_ / "missing.txt"));
}

// A damaged line costs only itself: the profiles before and after it are kept in order. Blanks
// after a line and empty lines are no damage, and neither is a TAB inside a title.
TEST_F(TempDir, DamagedProfilesFilesSayWhyAndKeepTheGoodProfiles)
{
    const std::string sea = "1;TITLE;Sea;KEYWORDS;water,sea;VERSES;1;RHYMES;";
    const std::string sky = "2;TITLE;Sky\tabove;KEYWORDS;air,cloud;VERSES;1;RHYMES;"; // a TAB typed in the title
    const std::string garbage = testsupport::garbageBytes(300);
    struct Case {
        const char* name;
        std::string bytes;
        const char* damage;
        std::vector<std::string> titles; // line 3 of each good profile
    };
    // The cut keeps 20 characters of the second line, "2;TITLE;Sky", a TAB, "above;KE", so it
    // stops inside a heading with no closing ";".
    const Case cases[] = {
        {"whole, with a TAB and trailing blanks", sea + "  \r\n\r\n" + sky + "\r\n", "", {"Sea", "Sky\tabove"}},
        {"cut off in its last line", sea + "\r\n" + sky.substr(0, 20), "line 2 is not a whole profile line", {"Sea"}},
        {"control characters", sea + "\r\n2;TITLE;\x01\x02;VERSES;\r\n" + sky + "\r\n", "line 2 holds characters that are not text",
         {"Sea", "Sky\tabove"}},
        {"an undefined code-page byte", "1;TITLE;S\x81;RHYMES;\r\n" + sky + "\r\n", "line 1 holds characters that are not text",
         {"Sky\tabove"}},
        {"garbage", garbage, "", {}},
    };
    for (const auto& c : cases) {
        const auto path = dir_ / "words.txt";
        ASSERT_TRUE(platform::writeAtomic(path, c.bytes));
        const auto read = readProfilesFile(path);
        ASSERT_TRUE(read) << c.name;
        // An empty list of titles marks the garbage case. Its damage text is not compared, only
        // required to be there, and one empty profile must stand in for the missing ones.
        if (c.titles.empty()) {
            EXPECT_FALSE(read->damage.empty()) << c.name;
            EXPECT_EQ(read->goodProfiles, 0u) << c.name;
            EXPECT_EQ(read->texts, std::vector<std::string>{""}) << c.name;
            continue;
        }
        EXPECT_EQ(read->damage, c.damage) << c.name;
        ASSERT_EQ(read->goodProfiles, c.titles.size()) << c.name;
        ASSERT_EQ(read->texts.size(), c.titles.size()) << c.name;
        for (std::size_t i = 0; i < c.titles.size(); ++i)
            EXPECT_EQ(textLines(read->texts[i])[3], c.titles[i]) << c.name;
        EXPECT_EQ(read->firstNumber, platform::split(ProfileLine(read->texts[0]), ";").front()) << c.name;
    }
}

TEST(ProfileFileLines, EveryByteAtEveryPlaceOfALineIsJudgedAlike)
{
    // One byte put at each of the first sixteen places of a good line (the
    // reader takes eight at a time): a control byte or DEL damages the line,
    // a printable byte or a code-page letter keeps it a profile.
    const std::string good = "1;TITLE;Sea and sky;KEYWORDS;water,sea;VERSES;1;RHYMES;";
    for (int b = 1; b < 256; ++b) {
        if (b == '\n' || b == '\r' || b == ';')
            continue; // a line end or a field end, not a character of the line
        // TAB is the one control byte accepted. The five values from 0x81 to 0x9D are those that
        // code page 1252 leaves undefined.
        const bool text = b == '\t' || (b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D);
        // "1;TITLE;" takes places 0 to 7, so places 8 to 23 cover the title, the ";" after it and
        // the first four letters of KEYWORDS. Overwriting that ";" or the heading still leaves a
        // good profile; only the kind of byte decides.
        for (std::size_t at = 8; at < 24; ++at) {
            std::string line = good;
            line[at] = static_cast<char>(b);
            const ProfilesFile read = readProfilesBytes(line + "\r\n");
            ASSERT_EQ(read.goodProfiles, text ? 1u : 0u) << "byte " << b << " at " << at;
            ASSERT_EQ(read.damage.empty(), text) << "byte " << b << " at " << at;
        }
    }
}

// The answer counts from 1 and names the first profile concerned, so "d;" is not reported; 0 means
// that none holds a ";".
TEST(ProfileFileLines, SemicolonIsFoundByProfileNumber)
{
    EXPECT_EQ(profileWithSemicolon({"a", "b"}), 0);
    EXPECT_EQ(profileWithSemicolon({"a", "b;c", "d;"}), 2);
}

// Follows the position through each step. After a removal the position stays and the next profile
// moves into it, unless the last one went. A find outside 1 to count fails and leaves the position
// alone. next and previous wrap round, and add goes to the new profile at the end.
TEST(ProfileSetSteps, AddRemoveFindAndWrap)
{
    ProfileSet set({"p1", "p2", "p3", "p4"});
    set.next();
    EXPECT_EQ(set.current(), 2);
    set.removeCurrent(); // p3 and p4 move down
    EXPECT_EQ(set.texts(), (std::vector<std::string>{"p1", "p3", "p4"}));
    EXPECT_EQ(set.current(), 2);
    ASSERT_TRUE(set.find(3));
    set.removeCurrent(); // the last-numbered: the new last is shown
    EXPECT_EQ(set.current(), 2);
    EXPECT_EQ(set.currentText(), "p3");
    EXPECT_FALSE(set.find(0));
    EXPECT_FALSE(set.find(3));
    EXPECT_EQ(set.current(), 2);
    set.next();
    EXPECT_EQ(set.current(), 1);
    set.previous();
    EXPECT_EQ(set.current(), 2);
    set.add();
    EXPECT_EQ(set.current(), 3);
    EXPECT_EQ(set.currentText(), newProfileText());
    ProfileSet one({"only"});
    // Removing the only profile leaves an empty one in its place, so the count does not fall to 0
    // and there is still a current text.
    one.removeCurrent();
    EXPECT_EQ(one.count(), 1);
    EXPECT_EQ(one.currentText(), "");
}

} // namespace
