/*
 * Pins the text form of a map layout down to the byte and checks that writing, reading and the
 * smaller helpers agree on it. A MapModel goes through write(), which calls writeMapLayout with a
 * fixed date and card draw and joins the lines; readMapLayout turns such text back into a
 * LayoutFile. Several tests share one six-area sample text, change a single piece of a copy, and
 * look at the value or the reason that comes back. The rest cover chain text, the head read, the
 * date line and the card draw.
 */
#include "games/conquer/map/MapLayoutFile.h"

#include "games/conquer/map/tests/map_test_maps.h"
#include "platform/files.h"
#include "platform/random.h"
#include "tests/support/draw_period.h"
#include "tests/support/user_locale.h"

#include <gtest/gtest.h>

namespace conquer {
namespace {

// Fixes the date line and the card draw so that written bytes can be compared whole. Code 2 stands
// for H, so an area without a card is written as a horse.
WriteOptions fixedOptions()
{
    WriteOptions o;
    o.dateLine = "01-02-2024 03:04:05";
    o.drawCard = [] { return 2; };
    return o;
}

// In an area record the neighbour text is a two-digit count followed by two-digit area numbers:
// area 3's "03010204" means three neighbours, 1, 2 and 4. A bridge record keeps just the
// neighbours in another region, which for area 3 leaves "0104", and a record numbered 0 closes the
// bridges. A break record is a pair count and then pairs of outside and inside area, so West's
// "01,04,03" is area 4 meeting area 3. Tests below rely on exact line positions, so a line added
// here shifts them.
constexpr const char* kSixAreaFile =
    "Six\r\n"
    "01-02-2024 03:04:05\r\n"
    "2,6\r\n"
    "six.png\r\n"
    "0,256,0,256,0,0,256,256,0,125,125,125\r\n"
    "1,3,200,100,50,\"West\",3\r\n"
    "1,\"G\",\"A1\",\"020203\",0\r\n"
    "2,\"H\",\"A2\",\"020103\",1\r\n"
    "3,\"S\",\"A3\",\"03010204\",2\r\n"
    "2,3,256,256,256,\"East\",2\r\n"
    "4,\"X\",\"A4\",\"03030506\",3\r\n"
    "5,\"G\",\"A5\",\"020406\",0\r\n"
    "6,\"H\",\"A6\",\"020405\",2\r\n"
    "BRIDGES BETWEEN REGIONS\r\n"
    "3,\"0104\"\r\n"
    "4,\"0103\"\r\n"
    "0,\"  \"\r\n"
    "BLITZ\r\n"
    "1,\"02,02,03\"\r\n"
    "2,\"02,01,03\"\r\n"
    "3,\"02,01,02\"\r\n"
    "4,\"02,05,06\"\r\n"
    "5,\"02,04,06\"\r\n"
    "6,\"02,04,05\"\r\n"
    "BREAKS\r\n"
    "1,\"01,04,03\"\r\n"
    "2,\"01,03,04\"\r\n"
    "X,Y Coordinates for Areas\r\n"
    "15,15\r\n"
    "0,4,4\r\n"
    "1,10,20\r\n"
    "2,103.75,20\r\n"
    "3,50,60\r\n"
    "4,300,10\r\n"
    "5,320,40\r\n"
    "6,340,70.5\r\n"
    "X,Y Coordinates for Regions\r\n"
    "1,5,100\r\n"
    "2,200,5.5\r\n"
    "END OF MAP DEFINITION\r\n";

std::string write(const MapModel& map)
{
    const LayoutText text = writeMapLayout(map, fixedOptions());
    // EXPECT rather than ASSERT, because GoogleTest's fatal checks need a function that returns
    // void. After a failed write the test goes on with whatever lines came back.
    EXPECT_TRUE(text.ok) << text.error;
    return layoutBytes(text.lines);
}

TEST(MapLayoutFile, SixAreaMapIsWrittenByteForByte)
{
    EXPECT_EQ(write(testmaps::sixAreas()), kSixAreaFile);
}

// The comma is also the field separator, so a number written by the locale's rules would turn
// 2,103.75,20 into 2,103,75,20, a record with one field too many.
TEST(MapLayoutFile, WrittenAndReadTheSameUnderADecimalComma)
{
    testsupport::UserLocale user("de_DE.UTF-8");
    if (!user.available())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(write(testmaps::sixAreas()), kSixAreaFile);
    const auto read = readMapLayout(kSixAreaFile);
    ASSERT_TRUE(read) << read.error;
    EXPECT_TRUE(sameContent(read.value->map, testmaps::sixAreas()));
    EXPECT_EQ(read.value->twipsX, 15);
}

TEST(MapLayoutFile, ReadGivesBackEverythingTheFileHolds)
{
    const auto read = readMapLayout(kSixAreaFile);
    ASSERT_TRUE(read) << read.error;
    const LayoutFile& f = *read.value;
    EXPECT_EQ(f.head.title, "Six");
    EXPECT_EQ(f.head.dateLine, "01-02-2024 03:04:05");
    EXPECT_EQ(f.head.regionCount, 2);
    EXPECT_EQ(f.head.areaCount, 6);
    EXPECT_TRUE(sameContent(f.map, testmaps::sixAreas()));
    EXPECT_EQ(f.map.areas[4].card, CardKind::Wild);
    EXPECT_EQ(f.regionSizes[1], 3);
    EXPECT_EQ(f.bridges[3], "0104");
    // Area 1 meets no other region and so has no bridge record; its slot stays an empty string.
    EXPECT_EQ(f.bridges[1], "");
    EXPECT_EQ(f.blitz[6], "02,04,05");
    EXPECT_EQ(f.breaks[2], "01,03,04");
    EXPECT_EQ(f.twipsX, 15);
    EXPECT_EQ(f.twipsY, 15);
}

TEST(MapLayoutFile, WriteReadWriteGivesTheSameBytes)
{
    MapModel map = testmaps::sixAreas();
    // Quotes and a comma inside a quoted field must neither end the field nor split the record.
    // The region name below is the extreme case, a lone quote.
    map.areas[2].name = "Quote \"here\", comma";
    map.regions[1].name = "\"";
    map.picture = "C:\\maps\\six, second.png";
    // With no card set, the first write draws code 2 and puts H in the file. The read takes that
    // for a real horse, so the second write gives H again and the bytes match.
    map.areas[5].card = CardKind::None;
    const std::string first = write(map);
    const auto read = readMapLayout(first);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.value->map.areas[2].name, "Quote \"here\", comma");
    EXPECT_EQ(read.value->map.regions[1].name, "\"");
    EXPECT_EQ(read.value->map.picture, "C:\\maps\\six, second.png"); // line 4 whole, comma and all
    EXPECT_EQ(read.value->map.areas[5].card, CardKind::Horse); // the letter drawn for the file
    EXPECT_EQ(write(read.value->map), first);
}

TEST(MapLayoutFile, EmptyCardDrawsALetterForTheFileAlone)
{
    MapModel map = testmaps::sixAreas();
    map.areas[1].card = CardKind::None;
    for (int code : {1, 2, 3}) {
        WriteOptions o = fixedOptions();
        o.drawCard = [code] { return code; };
        const LayoutText t = writeMapLayout(map, o);
        ASSERT_TRUE(t.ok);
        const char* letters[] = {"G", "H", "S"};
        // Five head lines and the West record come first, so index 6 is area 1. Code 3, for
        // example, has to give 1,"S","A1","020203",0.
        EXPECT_EQ(t.lines[6], std::string("1,\"") + letters[code - 1] + "\",\"A1\",\"020203\",0");
    }
    // The drawn letter goes into the text and not back into the model, so a later write of the
    // same map may draw a different one.
    EXPECT_EQ(map.areas[1].card, CardKind::None);
}

TEST(MapLayoutFile, CardDrawGivesGunsHorsesAndSoldiers)
{
    platform::Random random;
    int seen[4] = {0, 0, 0, 0};
    for (int k = 0; k < 300; ++k) {
        const int code = drawCardCode(random);
        // These checks are fatal because code is used as an index into seen just below; a value
        // outside 0..3 would write past the array.
        ASSERT_GE(code, 1);
        ASSERT_LE(code, 3);
        ++seen[code];
    }
    EXPECT_GT(seen[1], 0);
    // Guns have to come out least often. The test compares counts over 300 draws and asks for no
    // exact share.
    EXPECT_GT(seen[2], seen[1]);
    EXPECT_GT(seen[3], seen[1]);
}

TEST(MapLayoutFile, EmptyTitleIsWrittenAsMapLayoutFile)
{
    MapModel map = testmaps::sixAreas();
    map.title.clear();
    const LayoutText t = writeMapLayout(map, fixedOptions());
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.lines[0], "MAP Layout File");
}

// One area with the count 00 fails the whole write, although areas 1 to 5 have neighbours. The
// caller gets the reason and an empty line list, not the start of a file.
TEST(MapLayoutFile, ZeroNeighbourCountWritesNothing)
{
    MapModel map = testmaps::sixAreas();
    map.areas[6].neighbours = "00";
    const LayoutText t = writeMapLayout(map, fixedOptions());
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.error, "Area A6 has no neighbours");
    EXPECT_TRUE(t.lines.empty());
}

TEST(MapLayoutFile, FifteenTwipsPerPixelReadOnTwelve)
{
    std::string text = kSixAreaFile;
    text.replace(text.find("3,50,60"), 7, "3,100,60");
    const auto read = readMapLayout(text);
    ASSERT_TRUE(read);
    MapModel map = read.value->map;
    // The factor is the file's twips per pixel over the reader's: 15 / 12 = 1.25, so 100 becomes
    // 125 and 60 becomes 75. twipsX and twipsY have to be floating point for this, since integer
    // division would give 1 and move nothing.
    scalePositions(map, read.value->twipsX / 12, read.value->twipsY / 12);
    EXPECT_EQ(map.areas[3].left, 125);
    EXPECT_EQ(map.areas[3].top, 75);
    // The record numbered 0 is scaled along with the real areas: 4 * 1.25 = 5.
    EXPECT_EQ(map.areas[0].left, 5);
    EXPECT_EQ(map.regions[2].top, 5.5 * 1.25);
}

// Area records are stored under the number they carry, not by their place in the file, so swapping
// two of them within a region changes nothing in the result.
TEST(MapLayoutFile, RecordsMayComeInAnyOrder)
{
    std::string text = kSixAreaFile;
    const std::string a1 = "1,\"G\",\"A1\",\"020203\",0\r\n";
    const std::string a3 = "3,\"S\",\"A3\",\"03010204\",2\r\n";
    text.replace(text.find(a1), a1.size(), a3);
    // After the first replace the text of a3 stands in the file twice. rfind picks its old place;
    // find would hit the new one and undo the swap.
    text.replace(text.rfind(a3), a3.size(), a1);
    const auto read = readMapLayout(text);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.value->map.areas[1].name, "A1");
    EXPECT_EQ(read.value->map.areas[3].name, "A3");
    EXPECT_EQ(read.value->map.areas[3].region, 1);
}

TEST(MapLayoutFile, DamagedFilesAreRefused)
{
    struct Case {
        const char* what;
        std::string from;
        std::string to;
        std::string error = {}; // the reason, where the case checks it whole
    };
    const Case cases[] = {
        {"cut after the counts", "six.png\r\n", ""},
        {"area count beyond 97", "2,6\r\n", "2,98\r\n"},
        {"region count beyond 99", "2,6\r\n", "100,6\r\n"},
        {"a count that is text", "2,6\r\n", "two,6\r\n"},
        {"colours missing", "0,256,0,256,0,0,256,256,0,125,125,125\r\n", "0,256,0\r\n"},
        {"colour above 256", "0,256,0,256,", "0,257,0,256,"},
        {"region number above the count", "2,3,256,256,256,\"East\",2", "3,3,256,256,256,\"East\",2"},
        {"area number 0", "5,\"G\",\"A5\"", "0,\"G\",\"A5\""},
        {"area number above the count", "5,\"G\",\"A5\"", "7,\"G\",\"A5\""},
        {"unknown card letter", "5,\"G\",\"A5\"", "5,\"Q\",\"A5\""},
        {"fill corner 4", "\"020406\",0\r\n", "\"020406\",4\r\n"},
        {"fill corner not a number", "\"020406\",0\r\n", "\"020406\",x\r\n"},
        {"region claims more areas than follow", "2,3,256,256,256", "2,4,256,256,256"},
        {"bridge area beyond the count", "3,\"0104\"", "8,\"0104\""},
        {"break record missing", "2,\"01,03,04\"\r\n", ""},
        {"twips per pixel not a number", "15,15\r\n", "a,15\r\n"},
        {"position not a number", "2,103.75,20", "2,1o3.75,20"},
        {"position records missing", "6,340,70.5\r\n", ""},
        {"region positions missing", "2,200,5.5\r\n", ""},
        {"blitz area beyond an int", "4,\"02,05,06\"", "4,\"02,99999999999,06\"",
         "line 22: blitz chain: 99999999999 is out of range (-2147483648 to 2147483647)"},
        {"blitz area below an int", "1,\"02,02,03\"", "1,\"02,02,-3000000000\"",
         "line 19: blitz chain: -3000000000 is out of range (-2147483648 to 2147483647)"},
        {"break area beyond an int", "2,\"01,03,04\"", "2,\"01,03,1e11\"",
         "line 27: break pairs: 100000000000 is out of range (-2147483648 to 2147483647)"},
        // A saved game's copy of the map ends at the first such line.
        {"bridges heading reading the end", "BRIDGES BETWEEN REGIONS\r\n", "END OF MAP DEFINITION\r\n"},
        {"BLITZ heading reading the end", "BLITZ\r\n", "END OF MAP DEFINITION\r\n",
         "line 18: BLITZ heading: only the map's last line may read \"END OF MAP DEFINITION\""},
        {"BREAKS heading reading the end", "BREAKS\r\n", "END OF MAP DEFINITION\r\n"},
        {"area positions heading reading the end", "X,Y Coordinates for Areas\r\n", "END OF MAP DEFINITION\r\n"},
        {"region positions heading reading the end", "X,Y Coordinates for Regions\r\n",
         "END OF MAP DEFINITION\r\n"},
    };
    for (const Case& c : cases) {
        std::string text = kSixAreaFile;
        const auto at = text.find(c.from);
        // Stops the test if a pattern no longer occurs in the sample; replace at npos would throw
        // std::out_of_range.
        ASSERT_NE(at, std::string::npos) << c.what;
        text.replace(at, c.from.size(), c.to);
        const auto read = readMapLayout(text);
        EXPECT_FALSE(read) << c.what;
        EXPECT_FALSE(read.error.empty()) << c.what;
        if (!c.error.empty()) {
            EXPECT_EQ(read.error, c.error) << c.what;
        }
    }
    EXPECT_FALSE(readMapLayout(""));
    EXPECT_FALSE(readMapLayout(std::string(5000, '\xff')));
}

// A whole-number field is a minus at most, then digits, nothing else, and
// its value within int; one outside its field's range is refused by value.
TEST(MapLayoutFile, WholeNumberFieldsReadOnlyPlainDigits)
{
    struct Case {
        const char* bonus; // the West region's bonus armies, -32768..32767
        std::string error; // empty: read, giving `armies`
        int armies = 0;
    };
    // Two bounds apply in turn. 32768 fits an int but not the field, so the reason gives its
    // value; 2147483648 does not fit an int, so the reason quotes it as no whole number. Leading
    // zeros do not count against the limit. Quotes come off before the digits are read, so a
    // quoted 4 gives 4, while a quoted "3 " fails on its space.
    const Case cases[] = {
        {"3", "", 3},
        {"007", "", 7},
        {"-0", "", 0},
        {"-32768", "", -32768},
        {"32767", "", 32767},
        {"000000000000000000012", "", 12},
        {"32768", "bonus armies 32768 is outside -32768..32767"},
        {"-2147483648", "bonus armies -2147483648 is outside -32768..32767"},
        {"2147483647", "bonus armies 2147483647 is outside -32768..32767"},
        {"2147483648", "bonus armies is not a whole number: \"2147483648\""},
        {"-2147483649", "bonus armies is not a whole number: \"-2147483649\""},
        {"99999999999999999999", "bonus armies is not a whole number: \"99999999999999999999\""},
        {"+3", "bonus armies is not a whole number: \"+3\""},
        {"-", "bonus armies is not a whole number: \"-\""},
        {"--3", "bonus armies is not a whole number: \"--3\""},
        {"3x", "bonus armies is not a whole number: \"3x\""},
        {"3.0", "bonus armies is not a whole number: \"3.0\""},
        {"\"\"", "bonus armies is not a whole number: \"\""},
        {"\"3 \"", "bonus armies is not a whole number: \"3 \""},
        {"\"4\"", "", 4},
    };
    for (const Case& c : cases) {
        std::string text = kSixAreaFile;
        // The name ties the match to the West record, as a bare 3 occurs in many places.
        const std::string from = "\"West\",3\r\n";
        text.replace(text.find(from), from.size(), "\"West\"," + std::string(c.bonus) + "\r\n");
        const auto read = readMapLayout(text);
        // For a good value the expected error is empty, so this also checks that a successful read
        // leaves no reason behind.
        EXPECT_EQ(read.error, c.error) << c.bonus;
        if (c.error.empty()) {
            ASSERT_TRUE(read) << c.bonus;
            EXPECT_EQ(read.value->map.regions[1].armies, c.armies) << c.bonus;
        }
    }
}

// The read in place fills a fresh record as the read that makes one does,
// and on a damaged file gives the same reason.
TEST(MapLayoutFile, ReadInPlaceGivesWhatTheReadGives)
{
    std::string cut = kSixAreaFile;
    cut.resize(cut.find("BREAKS"));
    std::string badCard = kSixAreaFile;
    badCard.replace(badCard.find("\"X\""), 3, "\"Q\"");
    // One whole file, one that ends before its break records, one with an unknown card letter and
    // one too short for the head, so the two reads are compared on failures early and late in the
    // text.
    for (const std::string& text : {std::string(kSixAreaFile), cut, badCard, std::string("1\r\n2\r\n")}) {
        const std::vector<std::string> lines = platform::splitLines(text);
        const auto read = readMapLayoutLines(lines);
        LayoutFile file;
        const std::string error = readMapLayoutInto(platform::lineViews(lines), file);
        EXPECT_EQ(error, read.error);
        if (read) {
            EXPECT_TRUE(error.empty());
            EXPECT_EQ(file.head.title, read.value->head.title);
            EXPECT_TRUE(sameContent(file.map, read.value->map));
            EXPECT_EQ(file.map.regions, read.value->map.regions); // beyond the counts too
            EXPECT_EQ(file.map.areas, read.value->map.areas);
            EXPECT_EQ(file.regionSizes, read.value->regionSizes);
            EXPECT_EQ(file.bridges, read.value->bridges);
            EXPECT_EQ(file.blitz, read.value->blitz);
            EXPECT_EQ(file.breaks, read.value->breaks);
            EXPECT_EQ(file.twipsX, read.value->twipsX);
            EXPECT_EQ(file.twipsY, read.value->twipsY);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(MapLayoutFile, ChainNumbersReadAsTheirWholePart)
{
    struct Case {
        const char* text;
        std::optional<std::vector<int>> numbers;
    };
    // The item before the first comma is left out of the numbers and is not held against them:
    // "01,7," announces one and gives two. Fractions are cut toward zero and trailing letters
    // dropped, so 3.9x gives 3 and -2.5 gives -2. Empty text and text that starts with a space
    // give no list at all, which differs from the empty list for "00".
    const Case cases[] = {
        {"", std::nullopt},
        {" 02,01,02", std::nullopt},
        {"00", std::vector<int>{}},
        {"03,04,3.9x,-2.5", std::vector<int>{4, 3, -2}},
        {"01,2147483647", std::vector<int>{2147483647}},
        {"01,-2147483648", std::vector<int>{-2147483648}},
        {"02,,5", std::vector<int>{0, 5}},   // an empty item reads as 0
        {"01,7,", std::vector<int>{7, 0}},   // so does the one after a last comma
        {"x", std::vector<int>{}},           // no comma: no items
    };
    for (const Case& c : cases) {
        const CommaEntries e = commaEntries(c.text);
        EXPECT_EQ(e.numbers, c.numbers) << c.text;
        EXPECT_TRUE(e.error.empty()) << c.text;
    }
    const CommaEntries beyond = commaEntries("01,2147483648");
    // No list with an error means a number out of range; no list without one, as for empty text,
    // is not a failure. Testing numbers alone cannot tell the two apart.
    EXPECT_FALSE(beyond.numbers);
    EXPECT_EQ(beyond.error, "2147483648 is out of range (-2147483648 to 2147483647)");
}

TEST(MapLayoutFile, AtMost97AreasFitTheGamesWildCards)
{
    // 96 areas of region 1 list area 1; area 1 and area 97 (region 2) list each other.
    MapModel map;
    map.clear();
    map.picture = "p.png";
    map.areaCount = 97;
    map.regionCount = 2;
    map.regions[1].name = "Most";
    map.regions[2].name = "One";
    for (int a = 1; a <= 97; ++a) {
        map.areas[static_cast<std::size_t>(a)].region = a == 97 ? 2 : 1;
        // Links need not be mutual for a write: areas 2 to 97 list area 1, whose own list "0197"
        // names one neighbour, 97.
        map.areas[static_cast<std::size_t>(a)].neighbours = a == 1 ? "0197" : "0101";
        map.areas[static_cast<std::size_t>(a)].card = CardKind::Soldier;
    }
    const std::string bytes = write(map);
    const auto read = readMapLayout(bytes);
    ASSERT_TRUE(read) << read.error;
    // 97 is the highest count accepted; 98 is among the refused cases above.
    EXPECT_EQ(read.value->map.areaCount, 97);
}

TEST(MapLayoutFile, HeadReadsTheFirstFourLines)
{
    const auto head = readLayoutHead("Title\r\ndate\r\n3,12\r\nC:\\a, b.wmf\r\n");
    ASSERT_TRUE(head);
    EXPECT_EQ(head.value->regionCount, 3);
    EXPECT_EQ(head.value->areaCount, 12);
    EXPECT_EQ(head.value->picture, "C:\\a, b.wmf");
    EXPECT_FALSE(readLayoutHead("Title\r\ndate\r\n3,12\r\n"));
}

TEST(MapLayoutFile, DateLineHasNineteenCharacters)
{
    // The second and third arguments come out first, padded to two digits, and the year follows
    // them.
    EXPECT_EQ(dateLineText(2024, 1, 2, 3, 4, 5), "01-02-2024 03:04:05");
    // The current time changes between runs, so the length alone is checked: ten characters of
    // date, a space and eight of time.
    EXPECT_EQ(dateLineNow().size(), 19u);
}

TEST(MapLayoutFile, PositionsKeepSevenSignificantDigitsWithoutExponent)
{
    MapModel map = testmaps::sixAreas();
    map.areas[1].left = 1.0 / 3.0;
    // Printf's %g would write this value as -1e-05, which the format does not use.
    map.areas[1].top = -0.00001;
    map.areas[2].left = 12345678;
    const LayoutText t = writeMapLayout(map, fixedOptions());
    ASSERT_TRUE(t.ok);
    // Index 27 holds the heading, 28 the twips pair and 29 the record of area 0, so area 1 is at
    // 30.
    const auto& line = t.lines[30];
    EXPECT_EQ(line, "1,0.3333333,-0.00001");
    // Rounding to seven significant digits turns 12345678 into 12345680, with a zero to hold the
    // last place.
    EXPECT_EQ(t.lines[31], "2,12345680,20");
}

} // namespace
TEST(MapLayoutWrite, CardCodesDrawnWithinOneClockTickDoNotCycle)
{
    platform::HeldClock clock(40000.5f);
    platform::Random random(0x50000);
    std::vector<int> codes;
    for (int i = 0; i < 3000; ++i)
        codes.push_back(drawCardCode(random));
    // A period of 0 means that no repeating cycle was found in the 3000 codes. The count of
    // distinct codes adds that 1, 2 and 3 all turned up.
    EXPECT_EQ(support::shortestPeriod(codes), 0);
    EXPECT_EQ(support::distinctCount(codes), 3u);
}

} // namespace conquer
