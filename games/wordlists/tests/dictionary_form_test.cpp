#include "games/wordlists/DictionaryForm.h"

#include "platform/shell.h"

#include <gtest/gtest.h>

TEST(DictionaryForm, AddressCarriesTheWordEncoded)
{
    const QString base = QStringLiteral("https://dict.example.org");
    EXPECT_EQ(DictionaryForm::lookUpAddress(base, QStringLiteral("Cat")).toString().toStdString(),
              "https://dict.example.org/cgi-bin/dict.pl?term=Cat");
    // Text that would end or extend the query stays inside the value.
    EXPECT_EQ(DictionaryForm::lookUpAddress(base + "/", QStringLiteral("a&b=c d+e#f")).toString(QUrl::FullyEncoded).toStdString(),
              "https://dict.example.org/cgi-bin/dict.pl?term=a%26b%3Dc%20d%2Be%23f");
    EXPECT_EQ(DictionaryForm::lookUpAddress(base, QString()).toString().toStdString(),
              "https://dict.example.org/cgi-bin/dict.pl?term=");
    EXPECT_TRUE(DictionaryForm::lookUpAddress(QStringLiteral("not an address"), QStringLiteral("x")).isEmpty());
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
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].kind, platform::RecordingShell::Call::Open);
    EXPECT_EQ(shell.calls()[0].url.query(), QStringLiteral("term=Cat"));

    DictionaryForm broken(QStringLiteral("nowhere"));
    broken.SetTag(QStringLiteral("Cat"));
    EXPECT_FALSE(broken.Show());
    EXPECT_EQ(shell.calls().size(), 1u);
}
