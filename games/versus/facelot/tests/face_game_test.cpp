/*
 * Checks the game's rules without a window: profile records are parsed, loaded into a FaceGame and
 * played, and the answers, covers, scores and drawn boards are compared with results worked out by
 * hand. Small cases start from the in-memory fixture, while the shape tests and the shipped
 * profile's test read files below the test data folder. Games draw from a seeded generator, with
 * reseeding from the clock switched off before Load, so a draw repeats from run to run. In the
 * game's calls faces count from 0 and attributes from 1, and the expected numbers depend on that.
 */
#include "games/versus/facelot/FaceGame.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>

using namespace facelot;
namespace fs = std::filesystem;

namespace {

// Three faces, two groups (one of two attributes, one of one) and an empty
// group slot between them.
const std::vector<std::string> kFixture = {
    "Fixture,,,,,,3,100,10,200,20,90,180",
    "3,,,,2",
    "Signs,,,1,-1,1",
    "Groups,,,2,0,1",
    "Names,,,Looks,Unused,glasses",
    "Board,..\\pics/faces.bmp,Face,a beard,is bald,glasses",
    ",,Anne,0,0,1",
    ",,John,1,0,0",
    ",,Bob,1,1, 1 ",
    "Keywords,,,BEARD,BALD,",
};

// A refused profile is reported as a failure without ending the test: value() is read only after
// ok() holds, and an empty Profile stands in otherwise.
Profile parsed(const std::vector<std::string>& records)
{
    auto p = ParseProfile(records);
    EXPECT_TRUE(p.ok()) << p.why();
    return p.ok() ? p.value() : Profile{};
}

// The folder "data" is looked for under SUITE_TEST_DATA, or under the working folder when that
// variable is not set.
std::string dataFile(const char* name)
{
    const char* root = std::getenv("SUITE_TEST_DATA");
    return (fs::path(root ? root : ".") / "data" / name).string();
}

// The shipped Shape profile in a game seeded with `seed`.
struct ShapeGame {
    // Must stay declared before game: members are built in this order, and game is given the
    // generator when it is built.
    platform::Random random;
    FaceGame game{random};
    explicit ShapeGame(std::uint32_t seed) : random(seed)
    {
        const auto shapes = LoadProfileFile(dataFile("Shapes.CSV"), 0);
        EXPECT_TRUE(shapes.ok()) << shapes.why();
        game.setReseedFromClock(false);
        if (shapes.ok())
            game.Load(shapes.value());
    }
};

// The same set-up for records held in memory, always from one seed. Tests that need another face
// for the computer reseed random and reset the game.
struct SeededGame {
    platform::Random random{0x1234};
    FaceGame game{random};
    explicit SeededGame(const std::vector<std::string>& records = kFixture)
    {
        game.setReseedFromClock(false);
        game.Load(parsed(records));
    }
};

TEST(FaceProfile, TablesTextsAndListFromTheFixture)
{
    // The fixture's numbers are all different in the first record, so two fields read in the wrong
    // order show up here.
    SeededGame s;
    const FaceGame& g = s.game;
    const Profile& p = g.profile();
    EXPECT_EQ(g.faceCount(), 3);
    EXPECT_EQ(g.attributeCount(), 3);
    EXPECT_EQ(p.cellWidth, 100);
    EXPECT_EQ(p.leftOffset, 10);
    EXPECT_EQ(p.cellHeight, 200);
    EXPECT_EQ(p.topOffset, 20);
    EXPECT_EQ(p.coverWidth, 90);
    EXPECT_EQ(p.coverHeight, 180);
    EXPECT_EQ(p.facesPerRow, 2);
    EXPECT_EQ(p.picture, "faces.bmp") << "names from files keep only their base name";
    // The group counts are 2, 0, 1: the slot named "Unused" is dropped with its name, so "glasses"
    // moves up to index 1. The size is asserted because that index is read next.
    ASSERT_EQ(p.groups.size(), 2u) << "a group count of 0 leaves no group";
    EXPECT_EQ(p.groups[1].name, "glasses");
    EXPECT_EQ(g.verb(), " has");
    // The second sign is -1, so "is bald" follows "Face" without the verb; the other two take "
    // has".
    EXPECT_EQ(g.questionTexts(), (std::vector<std::string>{"Face has a beard", "Face is bald", "Face has glasses"}));
    EXPECT_EQ(g.description(0), "glasses ");
    EXPECT_EQ(g.description(1), "a beard ");
    EXPECT_EQ(g.description(2), "a beard; is bald; glasses ");
    // The blanks around Bob's 1 are kept in the stored value, and yet the description above counts
    // it as a yes. Readers of a value have to trim it themselves.
    EXPECT_EQ(g.value(2, 3), " 1 ");

    // Loaded with every group collapsed.
    const std::vector<std::pair<std::string, bool>> collapsed = {
        {"Faces", false}, {"+Looks", false}, {"  |_a beard", true}, {"  |_is bald", true}, {"glasses", false}};
    // Text and folded flag are copied into pairs so that whole lists can be compared with ==. A
    // group of one attribute, such as "glasses", is a single row with neither a plus sign nor rows
    // below it.
    auto rows = [&] {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& r : g.questionRows())
            out.push_back({r.text, r.folded});
        return out;
    };
    EXPECT_EQ(rows(), collapsed);
    s.game.ToggleQuestionGroup(1);
    EXPECT_EQ(rows()[1].first, "..Looks");
    EXPECT_FALSE(rows()[2].second);
    EXPECT_FALSE(rows()[3].second);
    // Row 0 is the heading over the groups; toggling it here folds the group that was just opened.
    s.game.ToggleQuestionGroup(0);
    EXPECT_EQ(rows(), collapsed);
}

TEST(FaceProfile, RecordProfileTwinReadsTheSame)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path folder = dir.path().toStdString();
    ASSERT_TRUE(platform::writeAtomic(folder / "twin.qzp", QzpBytes(kFixture)));
    ASSERT_TRUE(platform::writeLines(folder / "twin.csv", kFixture));
    // Both names differ in case from the files written above, so the loader has to find a file
    // whatever the case of its name, even where the file system tells them apart. The second
    // argument is the kind: 1 for records, 0 for text.
    const auto fromRecords = LoadProfileFile(folder / "TWIN.QZP", 1);
    const auto fromText = LoadProfileFile(folder / "Twin.CSV", 0);
    ASSERT_TRUE(fromRecords.ok()) << fromRecords.why();
    ASSERT_TRUE(fromText.ok()) << fromText.why();
    EXPECT_EQ(fromRecords.value().attributes, fromText.value().attributes);
    ASSERT_EQ(fromRecords.value().faceCount(), 3);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(fromRecords.value().faces[f].name, fromText.value().faces[f].name);
        EXPECT_EQ(fromRecords.value().faces[f].values, fromText.value().faces[f].values);
    }
    EXPECT_EQ(fromRecords.value().keywords, fromText.value().keywords);
}

TEST(FaceProfile, ShapeKindQuestionsReadIs)
{
    // Only the third field of the board record changes between the two parses, from "Thing" to
    // "Shape", and that is enough to have the three-face profile refused.
    auto records = kFixture;
    records[5] = "Board,random.bmp,Thing,small,big,red";
    SeededGame s(records);
    EXPECT_EQ(s.game.questionText(2), "Thing big") << "a negative sign drops the verb";
    EXPECT_EQ(s.game.questionText(3), "Thing has red");
    records[5] = "Board,random.bmp,Shape,small,big,red";
    // A Shape profile must be the full board, so the three-face one is refused...
    EXPECT_FALSE(ParseProfile(records).ok());
    // ...and the shipped one reads with "is" in every question.
    ShapeGame shape(7);
    const FaceGame& g = shape.game;
    ASSERT_EQ(g.faceCount(), 36);
    EXPECT_EQ(g.verb(), " is");
    EXPECT_EQ(g.questionText(11), "Shape is a rectangle");
    EXPECT_EQ(g.questionText(1), "Shape is small");
    EXPECT_EQ(g.questionText(2), "Shape is big");
}

TEST(FaceProfile, DamagedProfilesAreRefused)
{
    struct Case {
        int record;
        const char* text;
        const char* why;
    };
    // One record of the good fixture is replaced at a time, so a refusal can come from that record
    // alone. The index counts from 0 while the notes count records from 1. In the groups case 2 +
    // 0 + 2 gives 4 attributes where the profile has 3.
    const Case cases[] = {
        {0, "x,,,,,,52,100,10,200,20,90,180", "52 faces"},
        {0, "x,,,,,,0,100,10,200,20,90,180", "no faces"},
        {0, "x,,,,,,3,0,10,200,20,90,180", "cell width 0"},
        {0, "x,,,,,,3,100,10,70000,20,90,180", "a number beyond 16 bits"},
        {1, "51,,,,2", "51 attributes"},
        {1, "0,,,,2", "no attributes"},
        {1, "3,,,,0", "no faces per row"},
        {3, "Groups,,,2,0,2", "groups hold four of three attributes"},
        {4, "Names,,,Looks", "a group name missing"},
        {5, "Board,faces.bmp,Face,a beard", "record 6 short"},
        {7, ",,John,1", "a face record short"},
    };
    for (const auto& c : cases) {
        auto records = kFixture;
        records[c.record] = c.text;
        const auto p = ParseProfile(records);
        EXPECT_FALSE(p.ok()) << c.why;
        EXPECT_FALSE(p.why().empty()) << c.why;
    }
    auto shortFile = kFixture;
    shortFile.pop_back();
    EXPECT_FALSE(ParseProfile(shortFile).ok()) << "the keyword record missing";

    // A record slot is 1024 bytes, a two-byte length with the low byte first and then at most 1022
    // bytes of text. The bytes FF 03 written at the start of the second slot make 0x03FF = 1023,
    // one more than fits.
    std::string qzp = QzpBytes(kFixture);
    std::string tooLong = qzp;
    tooLong[1024] = static_cast<char>(0xFF); // record 2 claims 1023 bytes
    tooLong[1025] = 0x03;
    EXPECT_FALSE(QzpRecords(tooLong).ok());
    // Three bytes of the second slot remain: its length and one character of the six in "3,,,,2".
    // A last slot without its padding would be accepted; what is refused is text shorter than its
    // length says.
    EXPECT_FALSE(QzpRecords(qzp.substr(0, 1024 + 3)).ok()) << "record 2 cut short";
    EXPECT_TRUE(QzpRecords(qzp).ok());
}

TEST(FaceProfile, PointerFileChoosesTheProfile)
{
    // Two separate folders show which one is searched: the pointer file and the fallback profile
    // belong to the program folder, the profile that the pointer names to the current folder.
    QTemporaryDir program, current;
    ASSERT_TRUE(program.isValid() && current.isValid());
    const fs::path pf = program.path().toStdString(), cf = current.path().toStdString();

    ProfileName n = ResolveProfileName(pf, cf);
    EXPECT_EQ(n.kind, 0);
    EXPECT_EQ(n.path(), pf / "Profile.CSV") << "no pointer file: the program folder's text profile";

    ASSERT_TRUE(platform::writeLines(pf / "Facelot.dat", {" 1", "C:\\games\\Mine"}));
    ASSERT_TRUE(platform::writeAtomic(cf / "Mine.QZP", QzpBytes(kFixture)));
    // The folder in "C:\games\Mine" is ignored, and Mine.QZP is found because it lies in the
    // current folder.
    n = ResolveProfileName(pf, cf);
    EXPECT_EQ(n.kind, 1);
    EXPECT_EQ(n.base, "Mine");
    EXPECT_EQ(n.extension(), ".QZP");

    ASSERT_TRUE(platform::writeLines(pf / "Facelot.dat", {" 1", "../elsewhere/Gone"}));
    std::string problem;
    n = ResolveProfileName(pf, cf, &problem);
    EXPECT_EQ(n.path(), pf / "Profile.QZP") << "a profile not in the current folder falls back, same kind";
    // A pointer that names no profile here (cut short, or its profile gone)
    // is kept aside before a new one is written, never rewritten unseen.
    EXPECT_EQ(problem, "it names the profile \"Gone\", which is not there");
    EXPECT_EQ(WriteProfilePointer(pf, {0, "People"}).error, platform::WriteError::DamagedNotSetAside);
    ASSERT_TRUE(platform::keepDamagedFile(pf / "Facelot.dat"));

    ASSERT_TRUE(WriteProfilePointer(pf, {0, "People"}));
    // The kind is written with a leading blank and both lines end in CR LF. A file that cannot be
    // read gives an empty text here and fails the comparison.
    EXPECT_EQ(platform::readBytes(pf / "Facelot.dat").value_or(""), " 0\r\nPeople\r\n");
}

// The pointer file keeps only a base name, without blanks at either end, so
// the name written back reads back the same.
TEST(FaceProfile, PointerNamesAreBaseNamesWithoutEdgeBlanks)
{
    struct Case { const char* bytes; const char* base; };
    const Case cases[] = {
        {" 1\r\nC:\\faces\\ Mine \r\n", "Mine"},
        {" 0\r\n../elsewhere/  People\r\n", "People"},
        {" 0\r\n  My Faces  \r\n", "My Faces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::string why;
        const auto name = ParseProfilePointer(c.bytes, why);
        ASSERT_TRUE(name) << why;
        EXPECT_EQ(name->base, c.base);
        // Written back with kind 0 whatever kind was read, as only the name is compared.
        const auto back = ParseProfilePointer(platform::joinTextLines({" 0", name->base}), why);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->base, name->base);
    }
}

TEST(FaceQuestions, StripQuestionVerbsKeepsWordsWhole)
{
    struct Case {
        const char* text;
        const char* stripped;
    };
    // The result is in capitals without blanks, but punctuation stays. A verb goes only as a whole
    // word, so "whiskers" keeps its "is".
    const Case cases[] = {
        {"Has he got a BEARD", "HEGOTABEARD"},
        {"whiskers", "WHISKERS"},
        {" is he bald? ", "HEBALD?"},
        {"Is it a square", "ITASQUARE"},
        {"are there glasses, has he", "THEREGLASSES,HE"},
        {"have HAVE", "HAVE"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripQuestionVerbs(c.text), c.stripped) << c.text;
}

TEST(FaceQuestions, FindQuestionTable)
{
    SeededGame s;
    struct Case {
        const char* text;
        int result;
    };
    // A full question gives its attribute's number, a keyword the negative of its number, and -99
    // means no match. "has he a beard?" is first stripped to "HEABEARD?", which contains BEARD, so
    // the result is -1. A text with nothing left must be turned away explicitly, since an empty
    // text is found inside any keyword.
    const Case cases[] = {
        {"face has a beard", 1},     // a full question, ignoring case
        {"Face is bald", 2},
        {"FACE HAS GLASSES", 3},
        {" Face has glasses", -99},  // full questions are not trimmed; no keyword fits
        {"beard", -1},               // keyword 0
        {"has he a beard?", -1},
        {"is he bald", -2},
        {"BAL", -2},                 // the text inside a keyword
        {"glasses", -99},            // blank keyword never matches
        {"1234", -99},
        {"is", -99},                 // nothing left after the verbs
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.game.FindQuestion(c.text), c.result) << c.text;
}

TEST(FaceQuestions, GuessesExactAndBySound)
{
    SeededGame s;
    FaceGame& g = s.game;
    // Load has already drawn the computer's face. Reading its name here lets the loop expect 1 for
    // that name and -1 for the other two, whichever face it is.
    const std::string secret = g.computerFaceName();
    for (const std::string name : {"Anne", "John", "Bob"}) {
        const auto guess = g.CheckNameGuess(name);
        EXPECT_EQ(guess.result, name == secret ? 1 : -1) << name;
    }
    // Blanks inside the typed name are dropped and it is matched in capitals; a match by sound
    // gives the name as the profile spells it.
    EXPECT_EQ(g.CheckNameGuess(" j o h n ").understood, "JOHN");
    const auto sound = g.CheckNameGuess("Jon");
    EXPECT_EQ(sound.understood, "John") << "a misspelt name that sounds alike";
    const auto none = g.CheckNameGuess("12345");
    EXPECT_EQ(none.result, -99);
    EXPECT_EQ(none.understood, "");
    EXPECT_EQ(g.CheckNameGuess("").result, -99);
}

TEST(FaceQuestions, ALetterQuestionAfterAnAttributeQuestionCoversByTheLetterOnly)
{
    // Whichever face the computer holds: a letter no name starts with
    // (the window sends '?' for one it cannot read) covers nothing, and the
    // earlier attribute question is not asked again.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SeededGame s;
        FaceGame& g = s.game;
        // The generator is replaced in place and the game reset, so the computer's face is drawn
        // anew from this seed.
        s.random = platform::Random(seed);
        g.ResetFaceGame();
        g.AnswerPlayerQuestion("Face has glasses");
        g.RemoveNonMatching();
        ASSERT_EQ(g.AnswerLetter('?'), FaceGame::Reply::No);
        EXPECT_EQ(g.asked().kind, FaceGame::Asked::Kind::Letter);
        EXPECT_TRUE(g.RemoveNonMatching().empty()) << "seed " << seed;
        EXPECT_TRUE(g.inPlay(g.computerFace()));
    }
}

TEST(FaceQuestions, AnswersAndEliminations)
{
    SeededGame s;
    FaceGame& g = s.game;
    // Whatever face the computer holds, the answers follow its values.
    const int secret = g.computerFace();
    EXPECT_EQ(g.AnswerPlayerQuestion("Face has glasses"), secret == 1 ? FaceGame::Reply::No : FaceGame::Reply::Yes)
        << "only the trimmed text \"1\" is a yes";
    EXPECT_EQ(g.replyText(), secret == 1 ? "NO" : "YES");
    EXPECT_EQ(g.asked().kind, FaceGame::Asked::Kind::Attribute);
    auto covered = g.RemoveNonMatching();
    // A face is covered when its own answer differs from the computer's. If the computer holds
    // John, the answer is NO and Anne and Bob go; if it holds Anne, the answer is YES and only
    // John goes.
    for (int f = 0; f < 3; ++f) {
        const bool hasGlasses = f != 1;
        const bool shouldCover = hasGlasses != (secret != 1);
        EXPECT_EQ(std::count(covered.begin(), covered.end(), f), shouldCover ? 1 : 0) << f;
        EXPECT_EQ(g.inPlay(f), !shouldCover) << f;
    }

    g.ResetFaceGame();
    const char initial = g.computerFaceName()[0];
    // Picks an initial that some face has but the computer's does not, so the answer is NO and
    // still covers a face.
    const char other = initial == 'J' ? 'A' : 'J';
    EXPECT_EQ(g.AnswerLetter(static_cast<char>(std::tolower(other))), FaceGame::Reply::No);
    EXPECT_EQ(g.replyText(), "NO");
    EXPECT_EQ(g.asked().kind, FaceGame::Asked::Kind::Letter);
    EXPECT_EQ(g.asked().letter, other);
    covered = g.RemoveNonMatching();
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(g.inPlay(f), g.faceName(f)[0] != other) << "a NO covers exactly that initial";
    // Only faces still in play count: the names with this initial have just been covered.
    EXPECT_FALSE(g.SomeNameStartsWith(other));
    EXPECT_TRUE(g.SomeNameStartsWith(static_cast<char>(std::tolower(initial))));
}

TEST(FaceComputer, SplitScoresAndEliminationByAnswers)
{
    SeededGame s;
    FaceGame& g = s.game;
    // Three candidates: beard 2, bald 1, glasses 2; attribute 1 gets no score.
    EXPECT_EQ(g.count(1), 2);
    EXPECT_EQ(g.count(2), 1);
    EXPECT_EQ(g.count(3), 2);
    EXPECT_EQ(g.score(1), std::nullopt);
    // One yes against two and two against one both differ by 1, so attributes 2 and 3 score alike.
    EXPECT_EQ(g.score(2), 1);
    EXPECT_EQ(g.score(3), 1);

    g.Start(FaceGame::Mode::ComputerOnly);
    const auto first = g.PickComputerQuestion();
    ASSERT_TRUE(first);
    EXPECT_EQ(g.questionCounter(), 1);
    // The player thinks of Bob (1, 1, 1): every answer is yes.
    std::optional<std::string> guess;
    // A question is always open when AnswerComputer is called: one is picked before the loop and
    // another after each turn without a guess. Two answers are enough for Bob, and the limit of
    // four keeps a fault from looping forever.
    for (int turn = 0; turn < 4 && !guess; ++turn) {
        guess = g.AnswerComputer(true);
        if (!guess) {
            // 999 marks an attribute as already asked.
            EXPECT_EQ(g.score(g.askedAttribute()), 999);
            const auto next = g.PickComputerQuestion();
            ASSERT_TRUE(next);
            EXPECT_GE(*next, 2) << "no later question is attribute 1";
        }
    }
    EXPECT_EQ(guess, std::optional<std::string>("Bob"));
}

// Values far beyond 0 and 1 (a damaged profile) are summed within a range
// the split score can double, and the scores stay whole.
TEST(FaceComputer, HugeValuesKeepCountsAndScoresInRange)
{
    struct Case { const char* value; int count; };
    const Case cases[] = {{"7777777777777777777", 1000000}, {"-1e300", -1000000}, {"1e300", 1000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<std::string> records = kFixture;
        // Replaces Bob's beard value while John keeps his 1. The expected counts are exactly the
        // limits, not 1000001 or -999999, so the limit holds for the sum and not just for a single
        // value.
        records[8] = std::string(",,Bob,") + c.value + ",1, 1 ";
        SeededGame s(records);
        EXPECT_EQ(s.game.count(1), c.count);
        EXPECT_EQ(s.game.count(2), 1);
        // Starts at 2 because attribute 1 has no score; a missing score counts as 0.
        for (int a = 2; a <= s.game.attributeCount(); ++a)
            EXPECT_GE(s.game.score(a).value_or(0), 0);
    }
}

TEST(FaceComputer, EndsWhenQuestionsRunOut)
{
    // Two faces that differ only in attribute 1, which is never asked again.
    const std::vector<std::string> twins = {
        "t,,,,,,2,100,0,100,0,100,100", "2,,,,2", "s,,,1,1", "g,,,2", "n,,,Looks",
        "b,p.bmp,Face,a hat,a scarf", ",,Ann,1,1", ",,Bea,0,1", "k,,,HAT,SCARF",
    };
    int checked = 0;
    for (std::uint32_t seed = 1; seed < 40; ++seed) {
        platform::Random random(seed);
        FaceGame g(random);
        g.setReseedFromClock(false);
        g.Load(parsed(twins));
        g.Start(FaceGame::Mode::ComputerOnly);
        const auto first = g.PickComputerQuestion();
        ASSERT_TRUE(first);
        if (*first == 1)
            continue; // a first question on attribute 1 settles it
        // Copied before the answer, so that YES and NO are both tried from the same open question.
        FaceGame noFit = g;
        EXPECT_EQ(g.AnswerComputer(true), std::nullopt);
        EXPECT_EQ(g.candidates().size(), 2u);
        EXPECT_EQ(g.PickComputerQuestion(), std::nullopt) << "nothing is left to ask";
        // Both have a scarf: a NO fits no face, and nothing more is asked.
        EXPECT_EQ(noFit.AnswerComputer(false), std::nullopt);
        EXPECT_TRUE(noFit.candidates().empty());
        EXPECT_EQ(noFit.PickComputerQuestion(), std::nullopt);
        ++checked;
    }
    // Seeds whose first question is attribute 1 are skipped, so this makes sure that at least one
    // seed got as far as the checks.
    EXPECT_GT(checked, 0);
}

TEST(FaceShapes, SeededBoardsHaveOneSizeColourAndKindEach)
{
    const auto shapes = LoadProfileFile(dataFile("Shapes.CSV"), 0);
    ASSERT_TRUE(shapes.ok()) << shapes.why();
    for (std::uint32_t seed : {1u, 99u, 0x5A5A5Au}) {
        platform::Random random(seed);
        FaceGame g(random);
        g.setReseedFromClock(false);
        g.Load(shapes.value());
        ASSERT_EQ(g.shapes().size(), 36u);
        // Two sizes, eight colours and four kinds give 64 different looks, enough for 36 objects
        // without a repeat.
        std::set<std::tuple<int, int, bool>> signatures;
        for (int f = 0; f < 36; ++f) {
            const ShapeObject& o = g.shapes()[f];
            auto yes = [&](int a) { return g.value(f, a) == "1"; };
            EXPECT_NE(yes(1), yes(2)) << "one size";
            EXPECT_EQ(yes(1), o.small);
            int colours = 0, kinds = 0;
            for (int a = 3; a <= 10; ++a)
                colours += yes(a);
            for (int a = 11; a <= 14; ++a)
                kinds += yes(a);
            EXPECT_EQ(colours, 1);
            EXPECT_EQ(kinds, 1);
            // Colours and kinds count from 0 in the object, so colour 0 is attribute 3 and kind 0
            // is attribute 11. The attribute texts are a vector from 0, hence kind + 10 further
            // down.
            EXPECT_TRUE(yes(3 + o.colour));
            EXPECT_TRUE(yes(11 + o.kind));
            signatures.insert({o.colour, o.kind, o.small});
            // Inside its own cell of the board.
            const int left = 1130 * (f % 6), top = -45 + 1255 * (f / 6);
            EXPECT_GE(o.left, left);
            EXPECT_LE(o.left + o.width, left + 1130);
            EXPECT_GE(o.top, top);
            EXPECT_LE(o.top + o.height, top + 1255);
            EXPECT_EQ(o.kind == 0 || o.kind == 2, o.height < o.width) << "rectangles and ovals lie flat";
            EXPECT_NE(g.description(f).find(g.profile().attributes[o.kind + 10]), std::string::npos);
        }
        EXPECT_EQ(signatures.size(), 36u) << "no two objects look the same";
        // A copy, since the reset draws over the shapes it is compared with.
        const auto before = g.shapes();
        g.ResetFaceGame();
        bool differs = false;
        for (int f = 0; f < 36; ++f)
            differs = differs || g.shapes()[f].colour != before[f].colour || g.shapes()[f].kind != before[f].kind;
        EXPECT_TRUE(differs) << "a new game draws a new board";
    }
}

// The computer counts and eliminates by the values of the board it drew,
// the first one and every new one, not by the values the file held.
TEST(FaceShapes, TheComputerPlaysByTheBoardDrawn)
{
    ShapeGame shape(7);
    FaceGame& g = shape.game;
    // The first pass checks the board drawn by Load, the next two the boards drawn by the reset at
    // the end of the loop.
    for (int board = 0; board < 3; ++board) {
        SCOPED_TRACE(board);
        ASSERT_EQ(g.faceCount(), 36);
        for (int a = 1; a <= g.attributeCount(); ++a) {
            int yes = 0;
            for (int f = 0; f < 36; ++f)
                yes += g.value(f, a) == "1";
            EXPECT_EQ(g.count(a), yes) << "attribute " << a;
        }
        g.Start(FaceGame::Mode::ComputerAndYou);
        const auto asked = g.PickComputerQuestion();
        ASSERT_TRUE(asked.has_value());
        g.AnswerComputer(true);
        // Without a candidate the loop below would pass without checking anything.
        ASSERT_FALSE(g.candidates().empty());
        for (int f : g.candidates())
            EXPECT_EQ(g.value(f, *asked), "1") << "face " << f;
        g.ResetFaceGame();
    }
}

TEST(FaceProfile, ShippedProfileHoldsDistinctFaces)
{
    const auto p = LoadProfileFile(dataFile("Profile.CSV"), 0);
    ASSERT_TRUE(p.ok()) << p.why();
    EXPECT_EQ(p.value().faceCount(), 24);
    std::set<std::vector<std::string>> seen;
    // insert() reports false for values already in the set. Two faces with the same values could
    // not be told apart by any attribute question.
    for (const auto& f : p.value().faces)
        EXPECT_TRUE(seen.insert(f.values).second) << f.name;
}

} // namespace
