// DictionaryForm: the dictionary look-up. Given a word (its Tag, as typed),
// it builds the address of the word's page and opens it in the user's own
// browser through platform::shell(), so no remote page runs inside the
// program. Its caption becomes the word.
//
// Every look-up of the suite (dictionary, meaning sources, rhymes) builds its
// address through lookUpAddress from a site setting and the program's own
// tail, "{word}" marking where the word goes:
//  - a site without "{word}" is a base (scheme and host, perhaps a path): its
//    query and fragment are dropped and the tail is added, the word as typed;
//  - a site holding "{word}" is a whole address and the tail is not used; the
//    word goes in lower case there, as dictionary pages are named.
// The word is always percent-encoded (all but letters, digits and "-._~"), so
// it can neither end a path segment nor add a query key.
#pragma once

#include <QString>
#include <QUrl>

// A look-up's site: the key of the program's .ini that overrides it, its
// default (a real public page) and the tail the program adds to a base.
struct LookUpSite {
    const char* setting;
    const char* defaultSite;
    const char* tail;
};

// The dictionary look-up of the word programs.
inline constexpr LookUpSite kDictionarySite{"DictionarySite", "https://en.wiktionary.org/wiki/{word}",
                                            "/cgi-bin/dict.pl?term={word}"};
// The poem compiler's rhyme look-up; the default takes the program's own tail.
inline constexpr LookUpSite kRhymeSite{"RhymeSite", "https://www.rhymezone.com",
                                       "/r/rhyme.cgi?Word={word}&typeofrhyme=rel&org1=syl&org2=l"};
// The letter-tile games' four meaning sources, in their options' order: a
// general dictionary, a second one, a collegiate one and a computing one.
inline constexpr LookUpSite kMeaningSources[] = {
    {"MeaningSource1", "https://en.wiktionary.org/wiki/{word}", "/cgi-bin/dict.pl?term={word}"},
    {"MeaningSource2", "https://www.thefreedictionary.com", "/{word}"},
    {"MeaningSource3", "https://www.merriam-webster.com/dictionary/{word}",
     "/cgi-bin/dictionary?book=Dictionary&va={word}"},
    {"MeaningSource4", "https://foldoc.org/{word}", "/foldoc/foldoc.cgi?query={word}&action=Search"},
};

class DictionaryForm {
public:
    explicit DictionaryForm(QString site, QString tail = QString::fromLatin1(kDictionarySite.tail));

    // The site's setting in "<program>.ini", else its default.
    static QString siteSetting(const QString& program, const LookUpSite& site = kDictionarySite);

    QString Tag() const { return tag_; }
    void SetTag(const QString& word) { tag_ = word; }
    // "Dictionary" until a word is shown, then the word.
    QString Caption() const { return caption_; }

    // The address of `word`'s page (see above); empty when the site gives no
    // http or https address with a host. An empty word gives an empty value.
    static QUrl lookUpAddress(const QString& site, const QString& word,
                              const QString& tail = QString::fromLatin1(kDictionarySite.tail));
    // The page of `word` at `program`'s setting of `site`.
    static QUrl pageOf(const QString& program, const LookUpSite& site, const QString& word)
    {
        return lookUpAddress(siteSetting(program, site), word, QString::fromLatin1(site.tail));
    }
    QUrl address() const { return lookUpAddress(site_, tag_, tail_); }

    // Opens the address of the Tag; false when the site gives no address or
    // no browser could be started.
    bool Show();
    // Opens `address` in the user's browser; false when it is empty or no
    // browser could be started.
    static bool open(const QUrl& address);

    // What the user is told when a look-up of `program` failed at `address`
    // (empty: the site in its .ini is no web address).
    static QString failureText(const QUrl& address, const QString& program);

private:
    QString site_;
    QString tail_;
    QString tag_;
    QString caption_ = QStringLiteral("Dictionary");
};
