// DictionaryForm: the dictionary look-up. Given a word (its Tag, as typed),
// it builds the site's look-up address - the site base (scheme and host, a
// program setting), the path, and the word as a percent-encoded query value -
// and opens it in the user's own browser through platform::shell(), so no
// remote page runs inside the program. Its caption becomes the word.
#pragma once

#include <QString>
#include <QUrl>

class DictionaryForm {
public:
    static constexpr const char* kDefaultPath = "/cgi-bin/dict.pl";
    static constexpr const char* kDefaultQueryName = "term";

    explicit DictionaryForm(QString siteBase, QString path = QString::fromLatin1(kDefaultPath),
                            QString queryName = QString::fromLatin1(kDefaultQueryName));

    QString Tag() const { return tag_; }
    void SetTag(const QString& word) { tag_ = word; }
    // "Dictionary" until a word is shown, then the word.
    QString Caption() const { return caption_; }

    // The address for `word`; an empty word gives an empty term.
    static QUrl lookUpAddress(const QString& siteBase, const QString& word,
                              const QString& path = QString::fromLatin1(kDefaultPath),
                              const QString& queryName = QString::fromLatin1(kDefaultQueryName));
    QUrl address() const { return lookUpAddress(base_, tag_, path_, query_); }

    // Opens the address of the Tag; false when the desktop could not open it
    // or the site base is no valid address.
    bool Show();

private:
    QString base_;
    QString path_;
    QString query_;
    QString tag_;
    QString caption_ = QStringLiteral("Dictionary");
};
