/*
 * Checks how a look-up site and a word become a web address, and what the form does with it when
 * shown. The address tests go through pageOf(), which takes the site from the program's .ini or
 * its default, or call lookUpAddress() directly with a site text. ProgramFolder points the program
 * folder at a temporary directory, so that a test finds the .ini files it wrote itself. The form
 * test puts a recording shell in place, so that calls are noted and their result can be chosen.
 */
#include "games/wordlists/DictionaryForm.h"

#include "platform/files.h"
#include "platform/shell.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Fully encoded text shows escapes such as %20, which the default form of toString() would turn
// back into blanks.
std::string encoded(const QUrl& url) { return url.toString(QUrl::FullyEncoded).toStdString(); }

// A program folder with an optional "<program>.ini" for the guard's lifetime.
class ProgramFolder {
public:
    ProgramFolder() { platform::setProgramFolder(std::filesystem::path(dir_.path().toStdString())); }
    // This body runs before dir_ is destroyed, so the program folder is reset while the directory
    // still exists.
    ~ProgramFolder() { platform::setProgramFolder(std::nullopt); }
    void writeIni(const std::string& program, const std::string& text)
    {
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before a test asks for it.
        std::ofstream(dir_.filePath(QString::fromStdString(program + ".ini")).toStdString(), std::ios::binary) << text;
    }

private:
    QTemporaryDir dir_;
};

} // namespace

TEST(LookUpAddress, EveryDefaultSiteGivesARealPageForTheWord)
{
    ProgramFolder folder; // no .ini: the defaults
    struct Case { const LookUpSite& site; const char* word; const char* url; };
    // Whether the word is lower-cased depends on the site: kMeaningSources[1] keeps CAT,
    // kMeaningSources[2] makes it cat. A slash, question mark or hash in the word must come out
    // escaped, or it would split the path or start a query or fragment.
    const Case kCases[] = {
        // Dictionary pages are named in lower case.
        {kDictionarySite, "CAT", "https://en.wiktionary.org/wiki/cat"},
        {kDictionarySite, "Rock & Roll", "https://en.wiktionary.org/wiki/rock%20%26%20roll"},
        {kDictionarySite, "a/b?c#d", "https://en.wiktionary.org/wiki/a%2Fb%3Fc%23d"},
        {kRhymeSite, "Cat", "https://www.rhymezone.com/r/rhyme.cgi?Word=Cat&typeofrhyme=rel&org1=syl&org2=l"},
        {kRhymeSite, "x=y&z", "https://www.rhymezone.com/r/rhyme.cgi?Word=x%3Dy%26z&typeofrhyme=rel&org1=syl&org2=l"},
        {kMeaningSources[0], "CAT", "https://en.wiktionary.org/wiki/cat"},
        {kMeaningSources[1], "CAT", "https://www.thefreedictionary.com/CAT"},
        {kMeaningSources[1], "A/B?C", "https://www.thefreedictionary.com/A%2FB%3FC"},
        {kMeaningSources[2], "CAT", "https://www.merriam-webster.com/dictionary/cat"},
        {kMeaningSources[3], "X+Y", "https://foldoc.org/x%2By"},
        {kDictionarySite, "", "https://en.wiktionary.org/wiki/"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(encoded(DictionaryForm::pageOf("Anyprogram", c.site, QString::fromUtf8(c.word))), c.url)
            << c.site.setting << " " << c.word;
}

TEST(LookUpAddress, ABaseTakesTheProgramsTailAndTheWordAsTyped)
{
    struct Case { const char* site; const char* tail; const char* word; const char* url; };
    // The {word} marker tells two kinds of site apart: without it the text is a base that gets the
    // tail and the word, with it the text is the full address. Blanks around a base are dropped,
    // and a single slash joins base and tail, so look// gives look/CAT.
    const Case kCases[] = {
        {"https://dict.example.org", kDictionarySite.tail, "Cat", "https://dict.example.org/cgi-bin/dict.pl?term=Cat"},
        // Text that would end or extend the query stays inside the value.
        {"https://dict.example.org/", kDictionarySite.tail, "a&b=c d+e#f",
         "https://dict.example.org/cgi-bin/dict.pl?term=a%26b%3Dc%20d%2Be%23f"},
        {"  https://dict.example.org  ", kDictionarySite.tail, "", "https://dict.example.org/cgi-bin/dict.pl?term="},
        // A base's own path stays; its query and fragment go.
        {"https://words.example.org/look//?old=1#top", kMeaningSources[1].tail, "CAT", "https://words.example.org/look/CAT"},
        {"http://rhymes.example.org:8080", kRhymeSite.tail, "Moon",
         "http://rhymes.example.org:8080/r/rhyme.cgi?Word=Moon&typeofrhyme=rel&org1=syl&org2=l"},
        // A whole address ignores the tail and takes the word lower-cased, wherever it is marked.
        {"https://dict.example.org/entry?w={word}&lang=en", kDictionarySite.tail, "Tree",
         "https://dict.example.org/entry?w=tree&lang=en"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(encoded(DictionaryForm::lookUpAddress(c.site, QString::fromUtf8(c.word), c.tail)), c.url) << c.site;
}

TEST(LookUpAddress, ASiteThatIsNoWebAddressGivesNone)
{
    // Three of these have no scheme, one has no host and three name a scheme other than http or
    // https. The javascript entry carries {word} to show that the marker does not excuse a site
    // from the scheme check.
    for (const char* site : {"not an address", "", "https:", "file:///etc/passwd", "javascript:alert(1)//{word}",
                             "ftp://dict.example.org", "/cgi-bin/{word}"})
        EXPECT_TRUE(DictionaryForm::lookUpAddress(site, QStringLiteral("x")).isEmpty()) << site;
}

TEST(LookUpAddress, TheProgramsIniOverridesItsSiteOnly)
{
    ProgramFolder folder;
    folder.writeIni("Gridler1", "[Settings]\r\nDictionarySite=https://dict.example.org\r\n");
    folder.writeIni("Versewright", "[Settings]\r\nRhymeSite=https://poems.example.org/find/{word}/all\r\n");
    // Meaning sources count from 1 in the .ini and from 0 in the array, so MeaningSource3 is
    // kMeaningSources[2]. Set as a base, it keeps CAT as typed, where its default gives cat.
    folder.writeIni("Lettrove", "[Settings]\r\nMeaningSource3=https://college.example.org\r\n");
    EXPECT_EQ(encoded(DictionaryForm::pageOf("Gridler1", kDictionarySite, "Cat")),
              "https://dict.example.org/cgi-bin/dict.pl?term=Cat");
    EXPECT_EQ(encoded(DictionaryForm::pageOf("Versewright", kRhymeSite, "Moon")), "https://poems.example.org/find/moon/all");
    EXPECT_EQ(encoded(DictionaryForm::pageOf("Lettrove", kMeaningSources[2], "CAT")),
              "https://college.example.org/cgi-bin/dictionary?book=Dictionary&va=CAT");
    // Other programs and other keys keep their defaults.
    EXPECT_EQ(encoded(DictionaryForm::pageOf("Linkweave", kDictionarySite, "Cat")), "https://en.wiktionary.org/wiki/cat");
    EXPECT_EQ(encoded(DictionaryForm::pageOf("Lettrove", kMeaningSources[0], "CAT")), "https://en.wiktionary.org/wiki/cat");
}

TEST(DictionaryForm, ShowOpensTheAddressInTheBrowserAndTakesTheWordAsCaption)
{
    platform::RecordingShell shell;
    platform::ScopedShell scoped(shell);
    DictionaryForm form(QStringLiteral("https://dict.example.org"));
    EXPECT_EQ(form.Caption(), QStringLiteral("Dictionary"));
    form.SetTag(QStringLiteral("Cat"));
    EXPECT_TRUE(form.Show());
    EXPECT_EQ(form.Caption(), QStringLiteral("Cat"));
    // ASSERT ends the test here if nothing was recorded, before calls()[0] is read.
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].kind, platform::RecordingShell::Call::Open);
    EXPECT_EQ(shell.calls()[0].url.query(), QStringLiteral("term=Cat"));

    // No browser: the failure is reported, with the page the user can open by hand.
    shell.setResult(false);
    // The recorder notes a refused call too, so the count rises to 2; that it is still 2 after the
    // broken form shows that no call was made there.
    EXPECT_FALSE(form.Show());
    EXPECT_EQ(shell.calls().size(), 2u);
    EXPECT_EQ(DictionaryForm::failureText(form.address(), "Gridler1"),
              "No web browser could be started to show the page\nhttps://dict.example.org/cgi-bin/dict.pl?term=Cat");

    // A site that is no address never reaches the browser.
    DictionaryForm broken(QStringLiteral("nowhere"));
    broken.SetTag(QStringLiteral("Cat"));
    EXPECT_FALSE(broken.Show());
    EXPECT_EQ(shell.calls().size(), 2u);
    // The program name is the same as above, so the address alone selects this other text.
    EXPECT_EQ(DictionaryForm::failureText(broken.address(), "Gridler1"),
              "The look-up site set in Gridler1.ini is not a web address.");
}
