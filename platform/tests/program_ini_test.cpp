/*
 * Checks how a name is looked up in ini text and how a file in the program folder overrides a
 * built-in value. The iniValue tests pass the text directly. The ProgramSetting tests write real
 * files to a temporary folder, which SetUp makes the program folder and TearDown unsets again,
 * because that setting outlives the fixture.
 */
#include "platform/program_ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"

namespace fs = std::filesystem;
using platform::iniValue;
using platform::programSetting;

TEST(IniValue, FindsNamesInTheirSectionOnly)
{
    // Mixes both line endings and puts blanks around the header, the names and the values;
    // TestCode also stands in another section, in a comment and a second time in its own section.
    const std::string text =
        "; codes\r\n"
        "[Other]\r\nTestCode=wrong\r\n"
        " [ settings ] \r\n"
        "  testcode =  abc 12 \r\n"
        "# TestCode=comment\n"
        "TestCode=second\n"
        "Address=https://example.org/?q=a=b\r\n"
        "NoEquals\n"
        "[Later]\nAddress=elsewhere\n";
    struct Case { const char* section; const char* name; std::optional<std::string> want; };
    const Case cases[] = {
        {"Settings", "TestCode", "abc 12"},           // case and blanks ignored; first line wins
        {"SETTINGS", "address", "https://example.org/?q=a=b"}, // value keeps its own '='
        {"Other", "TestCode", "wrong"},
        {"Settings", "Missing", std::nullopt},
        {"Settings", "NoEquals", std::nullopt},
        {"Nowhere", "TestCode", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(iniValue(text, c.section, c.name), c.want) << c.section << "/" << c.name;
}

TEST(IniValue, EmptyAndBrokenTextGiveNothing)
{
    EXPECT_EQ(iniValue("", "Settings", "A"), std::nullopt);
    EXPECT_EQ(iniValue("[Settings\nA=1\n", "Settings", "A"), std::nullopt); // unclosed header is no section
    // The explicit length of 16 keeps the leading zero byte, at which a plain C string would end.
    // Two stray bytes before the bracket stop the line from being a header.
    EXPECT_EQ(iniValue(std::string("\0\xff[Settings]\nA=1", 16), "Settings", "A"), std::nullopt);
}

class ProgramSetting : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("program_ini_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform::setProgramFolder(dir);
    }
    void TearDown() override
    {
        platform::setProgramFolder(std::nullopt);
        fs::remove_all(dir);
    }
    void write(const std::string& name, const std::string& text)
    {
        // Binary mode keeps the line endings as given, and the temporary stream closes at the end
        // of the statement.
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    fs::path dir;
};

TEST_F(ProgramSetting, WithoutAFileTheBuiltInValueHolds)
{
    EXPECT_EQ(programSetting("Lexitrail", "TestCode", "417qjzvk"), "417qjzvk");
}

TEST_F(ProgramSetting, FileBesideTheProgramOverridesWhatItNames)
{
    write("lexitrail.INI", "[Settings]\r\nTestCode=zz9\r\nEmpty=\r\n");
    EXPECT_EQ(programSetting("Lexitrail", "TestCode", "417qjzvk"), "zz9");   // found without regard to case
    EXPECT_EQ(programSetting("Lexitrail", "Other", "keep"), "keep");
    // An empty value counts as none, so the built-in one holds.
    EXPECT_EQ(programSetting("Lexitrail", "Empty", "keep"), "keep");
    EXPECT_EQ(programSetting("Lettrove", "TestCode", "417qjzvk"), "417qjzvk"); // another program's file
}

TEST_F(ProgramSetting, AFolderInPlaceOfTheFileIsIgnored)
{
    fs::create_directories(dir / "Lexitrail.ini");
    EXPECT_EQ(programSetting("Lexitrail", "TestCode", "417qjzvk"), "417qjzvk");
}
