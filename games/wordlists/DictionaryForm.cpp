/*
 * Turns a site setting and a word into a web address and hands it to the desktop's browser.
 * lookUpAddress does the work and yields an empty QUrl for whatever it cannot use; open and
 * failureText both read that empty value as a bad site.
 */
#include "games/wordlists/DictionaryForm.h"

#include "platform/program_ini.h"
#include "platform/shell.h"

namespace {

const QString kWordMark = QStringLiteral("{word}");

} // namespace

DictionaryForm::DictionaryForm(QString site, QString tail) : site_(std::move(site)), tail_(std::move(tail))
{
}

QString DictionaryForm::siteSetting(const QString& program, const LookUpSite& site)
{
    return QString::fromStdString(platform::programSetting(program.toStdString(), site.setting, site.defaultSite));
}

QUrl DictionaryForm::lookUpAddress(const QString& site, const QString& word, const QString& tail)
{
    QString pattern = site.trimmed();
    QString shown = word;
    if (pattern.contains(kWordMark)) {
        shown = word.toLower();
    } else {
        QUrl base(pattern, QUrl::TolerantMode);
        if (!base.isValid())
            return {};
        // A null string removes the query together with its "?"; the fragment goes the same way.
        base.setQuery(QString());
        base.setFragment(QString());
        pattern = base.toString(QUrl::FullyEncoded);
        // The tails begin with "/", so a base ending in "/" would otherwise give a double slash.
        while (pattern.endsWith(QLatin1Char('/')))
            pattern.chop(1);
        pattern += tail;
    }
    // Encoded before it goes in, so "&", "=", "+", "#", "/" and "?" in a word
    // stay inside its value or segment.
    pattern.replace(kWordMark, QString::fromLatin1(QUrl::toPercentEncoding(shown)));
    QUrl url(pattern, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    // Checked on the finished address, so both kinds of site pass the same test. A site typed
    // without its scheme parses as a bare path and is turned down here.
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) ||
        url.host().isEmpty())
        return {};
    return url;
}

bool DictionaryForm::Show()
{
    // Set before the page is opened, so the caption changes even when Show returns false.
    caption_ = tag_;
    return open(address());
}

bool DictionaryForm::open(const QUrl& address)
{
    return !address.isEmpty() && platform::shell().openUrl(address);
}

QString DictionaryForm::failureText(const QUrl& address, const QString& program)
{
    // Needs the same address that was given to open, or the two failures cannot be told apart.
    if (address.isEmpty())
        return QStringLiteral("The look-up site set in %1.ini is not a web address.").arg(program);
    return QStringLiteral("No web browser could be started to show the page\n%1")
        .arg(address.toString(QUrl::FullyEncoded));
}
